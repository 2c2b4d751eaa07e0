/*
 * Runs the splash title, the scrolling credits and the version label. The title is a timed routine
 * while update watches for a key press; both end in next(), which lets only the first of them load
 * a scene.
 */
#include "game/ui/splash_and_credits.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/input/input.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void splash_controller::onCreate() {
  textMesh = getComponent<TextMesh>();
  anim = getComponent<Animator>();
  // Kept off until the outline steps are done; the routine switches it on for four seconds only.
  if (anim) anim->setEnabled(false);
  startRoutine(title());
}

Routine splash_controller::title() {
  co_await seconds(0);
  // Eleven steps from 1.0 down to 0, 0.05 s apart, take 0.55 s.
  for (int step = 10; step >= 0; --step) {
    if (textMesh) textMesh->outlineSoftness = step / 10.0f;
    co_await seconds(0.05);
  }
  if (anim) anim->setEnabled(true);
  co_await seconds(4);
  if (anim) anim->setEnabled(false);
  // The dilation skips -0.6 and -0.7 on its way to -0.8.
  for (float dilate : {0.0f, -0.1f, -0.2f, -0.3f, -0.4f, -0.5f, -0.8f}) {
    if (textMesh) textMesh->faceDilate = dilate;
    co_await seconds(0.05);
  }
  if (textMesh) textMesh->faceDilate = -1;
  co_await seconds(1);
  // Stored before leaving, so a splash cut short by closing the game does not count as seen.
  settings(engine()).setInt(kSeenKey, 1);
  next();
}

void splash_controller::update() {
  const Input* in = engine().get<Input>();
  if (in && in->anyPressed() && settings(engine()).getInt(kSeenKey) == 1) next();
}

// The guard matters because the routine and a key press can both arrive here before the scene
// changes.
void splash_controller::next() {
  if (std::exchange(leaving_, true)) return;
  scenes().loadScene(scenes().activeScene().buildIndex + 1);
}

void Credits::onCreate() { transformAwal = object().position(); }

void Credits::update() {
  // The limit is tested on the local position, while the reset restores the world position saved
  // at creation.
  if (object().localPosition().y >= 3000) resetTransform();
  // Along its own up direction.
  const Vec2 up = object().localToWorld().applyVector({0, 1}).normalized();
  // The direction has length 1, so scaling does not alter the pace: speed 100 over 0.02 s moves 2
  // units.
  object().translate(up * (speed * gameTime().deltaTime));
}

void Credits::resetTransform() { object().setPosition(transformAwal); }

void GetAppVersion::onCreate() {
  text_version = getComponent<Text>();
  const int language = GameLanguageManager::language(engine());
  if (!text_version || (language != 0 && language != 1)) return;
  text_version->text = (language == 0 ? "Version : " : "Versi : ") + Device::appVersion();
}

void Credits::describe(engine::TypeBuilder<Credits>& type) {
  ENGINE_FIELDS(type, speed);
  ENGINE_OPS(type, resetTransform);
}

}  // namespace Velbrin
