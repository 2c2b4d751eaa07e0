/*
 * Checks the rules of level play: health, damage, time limit, death and pause. Apart from the
 * colour test, which needs no level, each test builds one and sets a state directly on the hero or
 * the manager, or through the manager's static calls. It then steps a counted number of frames, at
 * 60 per second, to land just before or just after a time limit.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/level/pause.hpp"
#include "tests/game/level_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

using LevelPlay = LevelTest;

TEST_F(LevelPlay, HeroDropsInTakesItsStatsAndTheDisplayComesOnAfterTheIntro) {
  buildLevel();
  frames(1);
  EXPECT_EQ(hero->healthPoint, 100);
  EXPECT_FLOAT_EQ(hero->speed, 7);
  EXPECT_FALSE(canvasGame->enabled()) << "the display is hidden during the intro";
  EXPECT_EQ(timer->getComponent<engine::Text>()->text, "");
  playIntro();
  EXPECT_TRUE(canvasGame->enabled());
  EXPECT_TRUE(hero->grounded);
  // The box is 2 high, so its centre rests one unit above the ground's top at y = 0.
  EXPECT_NEAR(hero->object().position().y, 1, 0.1) << "standing on the ground";
  EXPECT_FLOAT_EQ(healthBar->maxValue, 100);
}

TEST_F(LevelPlay, TimerStartsAt300Or500OnTheLastLevelAndTimeOutFailsWithoutDeath) {
  for (bool last : {false, true}) {
    buildLevel(last);
    frames(1);
    EXPECT_FLOAT_EQ(manager->TimeLimit, last ? 500 : 300);
    // Removed at once, so the next round does not start with two managers and two heroes.
    eng().destroyNow(levelRoot);
    frames(1);
  }
  buildLevel();
  playIntro();
  EXPECT_EQ(timer->getComponent<engine::Text>()->text, "300") << "timer runs once the display is on";
  manager->TimeLimit = 0.5f;
  // One second, well past the half second left on the clock.
  frames(60);
  EXPECT_TRUE(canvasFailed->object().activeSelf());
  EXPECT_FALSE(canvasGame->enabled());
  EXPECT_FALSE(hero->dead);
  EXPECT_EQ(eng().time().timeScale, 0);
}

// The fourth hit falls 34 frames, about 0.57 s, after the first and sounds again. It is only 13
// frames after the silent third, so a silent hit must not restart the half-second wait. Health
// still drops each time: 100 - 10 - 10 - 5 - 5 = 70.
TEST_F(LevelPlay, DamageLowersHealthEveryCallButSoundsAtMostTwicePerSecond) {
  buildLevel();
  playIntro();
  GameManager::GiveDamageToPlayer(10, hitSound());
  GameManager::GiveDamageToPlayer(10, hitSound());
  EXPECT_EQ(hero->healthPoint, 80);
  frames(1);
  EXPECT_EQ(plays(hitSound()), 1);
  frames(20);  // 0.35 s
  GameManager::GiveDamageToPlayer(5, hitSound());
  frames(1);
  EXPECT_EQ(plays(hitSound()), 1);
  frames(12);
  GameManager::GiveDamageToPlayer(5, hitSound());
  frames(1);
  EXPECT_EQ(plays(hitSound()), 2);
  EXPECT_EQ(hero->healthPoint, 70);
  EXPECT_FLOAT_EQ(healthBar->value(), 70);
}

TEST_F(LevelPlay, KnockUpIsHeldBackForHalfASecond) {
  buildLevel();
  playIntro();
  GameManager::PlayerKnockUpAndGiveDamage(10, 17, hitSound());
  EXPECT_EQ(hero->healthPoint, 90);
  // Read with no frame in between: the call itself sets the velocity, before gravity can change
  // it.
  EXPECT_FLOAT_EQ(PlayerController::rb->velocity().y, 17);
  EXPECT_FLOAT_EQ(PlayerController::rb->velocity().x, 0);
  GameManager::PlayerKnockUpAndGiveDamage(10, 17, hitSound());
  EXPECT_EQ(hero->healthPoint, 90) << "a second knock-up within 0.5 s does nothing";
  // 31 frames are about 0.52 s, just over the limit.
  frames(31);
  GameManager::PlayerKnockUpAndGiveDamage(10, 17, hitSound());
  EXPECT_EQ(hero->healthPoint, 80);
}

// The boundary values belong to the outer colours: exactly 50 is green and exactly 25 is red, with
// yellow strictly between them.
TEST_F(LevelPlay, HealthBarColourAtItsBoundaries) {
  struct Case {
    float v;
    engine::Color c;
  };
  const engine::Color green{0, 1, 0, 1}, yellow{1, 235 / 255.0f, 4 / 255.0f, 1}, red{1, 0, 0, 1};
  for (const Case& c : {Case{100, green}, Case{50, green}, Case{49.9f, yellow}, Case{25.1f, yellow}, Case{25, red},
                        Case{0, red}})
    EXPECT_EQ(GameManager::healthColour(eng(), c.v, 100), c.c) << c.v;
}

TEST_F(LevelPlay, DeathRemovesTheHeroAndShowsTheFailedPanelAboutTwoSecondsLater) {
  buildLevel();
  playIntro();
  // Kept apart from the hero component's reference, to observe the whole object's removal.
  engine::Ref<engine::Object> heroObject(&hero->object());
  hero->healthPoint = -5;
  frames(2);  // the bar catches up, then game over
  ASSERT_TRUE(PlayerController::i == nullptr || PlayerController::i->dead);
  frames(2);
  EXPECT_FALSE(heroObject) << "the death effect removes the hero";
  EXPECT_FALSE(canvasFailed->object().activeSelf());
  frames(100);  // about 1.7 s
  EXPECT_FALSE(canvasFailed->object().activeSelf());
  // 134 frames, about 2.2 s, since the health was set; the check before came at 104 frames, about
  // 1.7 s.
  frames(30);
  EXPECT_TRUE(canvasFailed->object().activeSelf());
  EXPECT_EQ(eng().time().timeScale, 0);
}

TEST_F(LevelPlay, WhilePausedTheTimeScaleStaysZeroAgainstTheManagersReset) {
  // Made before the level, so only its execution order puts it after the level play manager.
  auto* pause = eng().createObject("PauseMenu")->addComponent<Pause>();
  pause->setEnabled(false);
  buildLevel();
  playIntro();
  pause->PauseGame();
  pause->setEnabled(true);
  const double before = eng().time().time;
  frames(30);
  EXPECT_EQ(eng().time().timeScale, 0);
  // Allows one frame of game time to pass before the pause takes hold.
  EXPECT_NEAR(eng().time().time, before, 1.0 / 60 + 1e-6) << "game time stands still";
  EXPECT_TRUE(engine::AudioListener::paused(eng()));
  // Disabled before resuming, so the component cannot hold the scale at zero in the frames that
  // follow.
  pause->setEnabled(false);
  pause->Lanjut();
  frames(2);
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_FALSE(engine::AudioListener::paused(eng()));
}

}  // namespace
}  // namespace Velbrin::testing
