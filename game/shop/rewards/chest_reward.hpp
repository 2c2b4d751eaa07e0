#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {
class Button;
class SimpleAnimation;
class Text;
}  // namespace engine

namespace Velbrin {

// The timed chest of the menu: waits `time_wait` milliseconds after its last opening (a stored
// tick count), counting down, then shows itself ready.
class ChestReward : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ChestReward>& type);
  static inline uint64_t LastChestOpen = 0;

  float time_wait = 0;  // milliseconds
  std::vector<engine::Ref<engine::Object>> go_setAlpa;
  engine::Ref<engine::Text> txt_timer;
  engine::Ref<engine::Button> chestButton;
  engine::Ref<engine::SimpleAnimation> anim;
  uint64_t diff = 0;
  uint64_t m = 0;
  float secondLeft = 0;

  void onCreate() override;
  void update() override;
  bool isChestReady();

  // "1h 05m 09s" / "1j 05m 09d" for whole seconds left; false for a language with no text.
  static bool countdownText(int secondsLeft, int language, std::string& out);

 private:
  void draw(bool opaque);
};

}  // namespace Velbrin
