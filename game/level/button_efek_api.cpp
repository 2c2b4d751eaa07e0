/*
 * Runs the fire power-up from button press to expiry. PlayEfek starts the clock, update counts it
 * down and shows the seconds left, and endEfek clears the state and hides the button. Others read
 * the state through the static instance, which onCreate sets before onStart hides the object.
 */
#include "game/level/button_efek_api.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/labels.hpp"
#include "game/player/player_controller.hpp"
#include "game/level/level_for_hero.hpp"

namespace Velbrin {
using namespace engine;

void ButtonEfekApi::onCreate() {
  instance = this;
  provideLevelToHero(engine());
}

void ButtonEfekApi::onStart() {
  timeLeft = 0;
  jumlahEfek = 0;
  object().setActive(false);
  if (!player) player = PlayerController::i;
}

void ButtonEfekApi::PlayEfek() {
  SfxManager::PlaySfx(sound_efek);
  playEfekApi = true;
  if (jumlahEfek <= 0) return;
  // The time is set, not added, so a press during a running power-up starts again from 15 s.
  timeLeft = kDuration;
  // Each power-up gets its own end; otherwise a second one in the same level would never stop.
  reset = false;
  if (!TextPowerUp) return;
  if (Object* canvas = findObject("Canvas"))
    instantiate(*TextPowerUp, canvas->position() + Vec2{0, 3.5f}, 0, canvas);
}

void ButtonEfekApi::update() {
  if (player && player->dead) {
    setEnabled(false);
    return;
  }
  // The countdown stands still once the level is finished.
  if (FinishlineController::finished()) return;
  if (playEfekApi) {
    showPictures(false);
    timeLeft -= gameTime().deltaTime;
    // Rounded to the nearest whole second, so 14.6 shows as 15 and the label reaches 0 during the
    // last half second.
    setLabel(WaktuEfek.get(), std::to_string(static_cast<long>(std::nearbyint(timeLeft))));
  }
  if (timeLeft <= 0 && playEfekApi && !reset) {
    endEfek();
    reset = true;
  }
}

void ButtonEfekApi::endEfek() {
  // One run uses up the whole stock: three collected items still give a single run.
  jumlahEfek = 0;
  playEfekApi = false;
  showPictures(true);
  object().setActive(false);
}

void ButtonEfekApi::showPictures(bool on) {
  for (const auto* picture : {&btnefek, &image})
    if (*picture)
      if (auto* img = (*picture)->getComponent<Image>()) img->setEnabled(on);
}

void ButtonEfekApi::describe(engine::TypeBuilder<ButtonEfekApi>& type) {
  ENGINE_FIELDS(type, sound_efek, btnefek, image, WaktuEfek, player, TextPowerUp);
  ENGINE_OPS(type, PlayEfek);
}

}  // namespace Velbrin
