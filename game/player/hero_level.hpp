#pragma once

namespace engine {
class Engine;
}

namespace Velbrin {

// What the hero asks of the level it plays in: the play display and its health bar, the
// ammunition, whether the run is finished or the fire power-up runs, the camera's shake. The level
// provides its own to the engine as its objects come up (game/level/level_for_hero); until then the
// hero plays in no level: nothing to show, no ammunition, never finished.
class HeroLevel {
 public:
  virtual ~HeroLevel() = default;

  // The engine's level, or no level.
  static HeroLevel& of(engine::Engine& engine);

  virtual void showPlayDisplay(bool /*shown*/) {}
  virtual void startHealthBar(int /*healthPoint*/) {}
  // Each frame: game over once the bar is empty, then the bar's colour and value.
  virtual void showHealth(int /*healthPoint*/) {}
  virtual int ammunition() const { return 0; }
  virtual void setAmmunition(int /*count*/) {}
  // The hero's removal after its death ends the level's pending routines.
  virtual void heroRemoved() {}
  virtual bool finished() const { return false; }
  virtual bool firePowerUp() const { return false; }
  virtual void shakeCamera() {}
};

}  // namespace Velbrin
