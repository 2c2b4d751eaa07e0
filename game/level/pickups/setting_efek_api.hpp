#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

class ButtonEfekApi;

// The fire item: collected, it reveals the fire power-up's button and adds one use to it.
// Placed from a level layout, an empty btnEfekApi is taken from the button's single instance.
class SettingEfekApi : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SettingEfekApi>& type);
  const engine::AudioClip* item_api_sound = nullptr;
  engine::Ref<engine::Object> btnEfekApi;  // the button object to reveal
  engine::Ref<ButtonEfekApi> btnefekapi;   // found by the tag "btnEfek" at collection

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool collected_ = false;
};

}  // namespace Velbrin
