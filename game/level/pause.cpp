/*
 * Switches the level between its paused and running states by changing interface objects, sound
 * and time scale together. Each update reapplies one of the two states, so a direct call to
 * PauseGame or Lanjut that disagrees with GamePause lasts only until the next update. The flag
 * reads backwards: true picks Lanjut, false picks PauseGame. PauseOnFocusLoss leaves this state
 * alone and goes through the pause button instead.
 */
#include "game/level/pause.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/game_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
void setActive(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}
void showScore(bool on) {
  if (GameManager::i) setActive(GameManager::i->Score_text, on);
}
}  // namespace

void Pause::update() {
  if (GamePause) Lanjut();
  else PauseGame();
}

// A level left while paused (HOME, retry) must not carry its stopped clock and silenced sound
// into the next scene.
void Pause::onDestroy() {
  // Only an enabled component with GamePause false undoes the pause here; otherwise the clock and
  // sound stay as they were set elsewhere.
  if (!enabled() || GamePause) return;
  AudioListener::setPaused(engine(), false);
  gameTime().timeScale = 1;
}

void Pause::PauseGame() {
  for (auto& o : UI) setActive(o, false);
  setActive(btnEfek, false);
  setActive(panelPause, true);
  setActive(panel, true);
  AudioListener::setPaused(engine(), true);
  GameManager::set_Time_Scale(0);
  showScore(false);
}

void Pause::Lanjut() {
  // Comes back only with at least one use left: a jumlahEfek of 0, or no button instance, keeps it
  // hidden.
  setActive(btnEfek, ButtonEfekApi::instance && ButtonEfekApi::instance->jumlahEfek > 0);
  for (auto& o : UI) setActive(o, true);
  setActive(panelPause, false);
  setActive(panel, false);
  AudioListener::setPaused(engine(), false);
  GameManager::set_Time_Scale(1);
  showScore(true);
}

void Pause::restart() {
  scenes().loadScene(scenes().activeScene().name);
  gameTime().timeScale = 1;
}

void PauseOnFocusLoss::update() {
  const Input* in = engine().get<Input>();
  if (in && in->focusLost() && pauseButton && pauseButton->isInteractable()) pauseButton->press();
}

void PauseOnFocusLoss::describe(engine::TypeBuilder<PauseOnFocusLoss>& type) {
  type.order(Pause::kExecutionOrder);  // after the level manager, as the pause itself
  ENGINE_FIELDS(type, pauseButton);
}

void Pause::describe(engine::TypeBuilder<Pause>& type) {
  type.order(Pause::kExecutionOrder);
  ENGINE_FIELDS(type, UI, GamePause, panelPause, panel, btnEfek);
  ENGINE_OPS(type, PauseGame, Lanjut, restart);
}

}  // namespace Velbrin
