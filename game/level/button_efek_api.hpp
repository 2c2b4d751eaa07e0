#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
struct AudioClip;
}

namespace Velbrin {

class PlayerController;

// The fire power-up's button and state: shown once a fire item is collected; pressed, it runs a
// 15-second power-up (doubled damage, free fire shurikens, the hero's fire look). Its object
// starts active and hides itself before the first frame, so it is found by its tag "btnEfek".
class ButtonEfekApi : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ButtonEfekApi>& type);
  static inline engine::Ref<ButtonEfekApi> instance;  // every new button replaces the previous

  const engine::AudioClip* sound_efek = nullptr;
  engine::Ref<engine::Object> btnefek, image;  // pictures hidden while the power-up runs
  float timeLeft = 0;                          // seconds of the running power-up
  float jumlahEfek = 0;                        // fire items collected and not used yet
  engine::Ref<engine::Object> WaktuEfek;       // remaining seconds
  bool playEfekApi = false;                    // the power-up is running
  bool reset = false;                          // the running power-up's end has been started
  engine::Ref<PlayerController> player;
  engine::Ref<engine::Object> TextPowerUp;  // announcement, under the object named "Canvas"

  static constexpr float kDuration = 15;

  void onCreate() override;
  void onStart() override;
  void update() override;

  void PlayEfek();
  static bool running() { return instance && instance->playEfekApi; }

 private:
  void endEfek();
  void showPictures(bool on);
};

}  // namespace Velbrin
