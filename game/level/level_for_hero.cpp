/*
 * Connects the hero to the level: calls the hero makes on the HeroLevel interface are passed on to
 * the game manager, finish line, power-up button and camera shake.
 */
#include "game/level/level_for_hero.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/hero_level.hpp"

namespace Velbrin {

namespace {

// Holds no state and no pointer to a level object; each call goes through static functions, so one
// instance can serve scene after scene.
class LevelForHero final : public HeroLevel {
 public:
  void showPlayDisplay(bool shown) override { GameManager::showPlayDisplay(shown); }
  void startHealthBar(int healthPoint) override { GameManager::SetDarahAtAwake(healthPoint); }
  void showHealth(int healthPoint) override {
    GameManager::gameOver();
    GameManager::SetWarnaDarah();
    GameManager::RefreshCurrentHealth(healthPoint);
  }
  int ammunition() const override { return GameManager::Peluru(); }
  void setAmmunition(int count) override { GameManager::setPeluru(count); }
  void heroRemoved() override { GameManager::HandlePlayerBlinkAnim(); }
  bool finished() const override { return FinishlineController::finished(); }
  bool firePowerUp() const override { return ButtonEfekApi::running(); }
  void shakeCamera() override { CameraShake::playShake(); }
};

}  // namespace

// Several level objects call this, in no required order; the first call registers the adapter and
// later ones find it and leave it in place.
void provideLevelToHero(engine::Engine& engine) {
  if (!engine.get<HeroLevel>()) engine.add<HeroLevel>(std::make_unique<LevelForHero>());
}

}  // namespace Velbrin
