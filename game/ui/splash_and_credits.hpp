#pragma once
#include "engine/core/engine.hpp"

namespace engine {
class Animator;
class Text;
class TextMesh;
}  // namespace engine

namespace Velbrin {

// The splash title: sharpens its outline, runs its animation, thins its face away, then opens the
// next scene of the build list (about 5.9 s of game time). Once the splash has been seen to its
// end on a start ("SPLASH_SEEN" is stored), a key, a gamepad button or a tap opens the next scene
// at once.
class splash_controller : public engine::Behaviour {
 public:
  static constexpr const char* kSeenKey = "SPLASH_SEEN";
  engine::Ref<engine::TextMesh> textMesh;
  engine::Ref<engine::Animator> anim;
  void onCreate() override;
  void update() override;

 private:
  engine::Routine title();
  void next();
  bool leaving_ = false;
};

// Scrolling credits: rise at `speed` and start again from the top after 3000 units.
class Credits : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<Credits>& type);
  float speed = 100;
  engine::Vec2 transformAwal;
  void onCreate() override;
  void update() override;
  void resetTransform();
};

// The version label: "Version : 1.0" / "Versi : 1.0".
class GetAppVersion : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text_version;
  void onCreate() override;
};

}  // namespace Velbrin
