/*
 * Runs the game's real scenes from scripted input and checks the state a player would end up in:
 * ammunition, pause, sound, difficulty, stored settings and the way between scenes. A test starts
 * a scene by its build index, advances frames with play or idle, then reads live objects, the
 * store or the log. A script is a header line, lines giving a frame and the controls held from it
 * on, and an end line with the length. Each play call counts its frames afresh but goes on from
 * the state the last one left; 60 frames make a second.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/hazards/traps.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/as_played_fixture.hpp"

// The shipped game played from recorded input: keyboard controls and pointer taps.
namespace Velbrin::testing {
namespace {

// Map 1, level 1 from the drop-in: over the first wall, onto the ammunition, over the gap and the
// second wall, then standing still before the first monster.
constexpr const char* kToTheAmmunition =
    "velbrin-input 1\n"
    "1 Horizontal=1\n100 Horizontal=1 Jump\n101 Horizontal=1\n128\n"
    "180 Horizontal=1\n205\n";
// This piece has no header or end line, so it must follow kToTheAmmunition, whose last line is
// frame 205. Its bare 445 lets go of all controls, which leaves the hero standing for throws from
// frame 500.
constexpr const char* kOnToTheMonster =
    "300 Horizontal=1\n315 Horizontal=1 Jump\n316 Horizontal=1\n"
    "405 Horizontal=1 Jump\n406 Horizontal=1\n445\n";

// Builds only the middle of a script, so the caller adds the header and the end. Each throw is
// pressed for one frame and let go on the next, so that the following one is a new press: from 500
// with a count of 4 the presses fall at 500, 520, 540 and 560, a third of a second apart.
std::string standingThrows(int from, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) {
    const int f = from + 20 * k;  // past the 0.3 s between throws
    out += std::to_string(f) + " kunai\n" + std::to_string(f + 1) + "\n";
  }
  return out;
}

// Gives the health of the worst hurt monster in whole percent, rounded down: 540 left of 600 gives
// 90. Monsters without a slider are passed over, and the answer stays 100 if none is hurt or none
// is found.
int lowestMonsterHealthShare(engine::Engine& e) {
  int lowest = 100;
  for (EnemyAI* m : e.findObjectsOfType<EnemyAI>())
    if (m->slider) lowest = std::min(lowest, int(100 * m->HealthPoint / m->slider->maxValue));
  return lowest;
}

TEST_F(AsPlayedTest, StandingThrowsFlyAndHitTheMonsterAhead) {
  start(9);
  // The frame numbers must keep rising across the joined pieces: 1 to 205, 300 to 445, then 500 to
  // 561. Ending at 590 leaves the last star about half a second to fly.
  play(std::string(kToTheAmmunition) + kOnToTheMonster + standingThrows(500, 4) + "end 590\n");
  ASSERT_TRUE(PlayerController::i);
  EXPECT_TRUE(PlayerController::i->grounded) << "standing throws";
  EXPECT_EQ(GameManager::Peluru(), 6) << "the pack's ten, four thrown";
  EXPECT_LT(lowestMonsterHealthShare(eng()), 90) << "the stars reached the monster";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(AsPlayedTest, TheOnScreenShurikenButtonThrowsOnceThereIsAmmunition) {
  start(9);
  play(std::string(kToTheAmmunition) + "end 300\n");  // the pack picked up, on the ground
  ASSERT_EQ(GameManager::Peluru(), 10);
  play("velbrin-input 1\n" + tap("Level/CanvasGame/Controls/ButtonAttack2", 2) + "end 30\n");
  EXPECT_EQ(GameManager::Peluru(), 9) << "one star thrown by the button";
}

TEST_F(AsPlayedTest, PauseStopsTheBladesAndResumeLetsThemSpin) {
  start(19);  // map 2, level 1 has a blade
  idle(300);
  std::vector<blade*> blades = eng().findObjectsOfType<blade>();
  ASSERT_FALSE(blades.empty());
  play("velbrin-input 1\n" + tap("Level/CanvasGame/ButtonPause", 2) + "end 10\n");
  ASSERT_TRUE(eng().findObject("Level/CanvasPause/Panel")) << "paused";
  const float paused = blades[0]->object().rotation();
  // Frames still pass during a pause, only game time stands still, so an unchanged angle after 30
  // of them shows that the blade follows the game clock.
  idle(30);
  EXPECT_FLOAT_EQ(blades[0]->object().rotation(), paused) << "the blade is still while paused";
  EXPECT_EQ(eng().time().timeScale, 0);
  play("velbrin-input 1\n" + tap("Level/CanvasPause/Panel/ButtonResume", 2) + "end 10\n");
  EXPECT_FALSE(eng().findObject("Level/CanvasPause/Panel"));
  EXPECT_NE(blades[0]->object().rotation(), paused);
}

// The window losing focus (or minimised, or the web page hidden) reaches the input as one event.
TEST_F(AsPlayedTest, LosingFocusPausesTheLevelUntilThePlayerResumes) {
  start(9);
  idle(300);
  ASSERT_TRUE(GameManager::i);
  session->input().windowFocusLost();
  idle(2);
  ASSERT_TRUE(shown("Level/CanvasPause/Panel")) << "the pause panel is up";
  // Taken once the panel is up, so that the few frames before the pause took hold do not count
  // against the clock.
  const float left = GameManager::i->TimeLimit;
  idle(180);  // focus back, three seconds on
  EXPECT_TRUE(shown("Level/CanvasPause/Panel")) << "it waits for the player";
  EXPECT_FLOAT_EQ(GameManager::i->TimeLimit, left) << "the level's time stands";
  session->input().windowFocusLost();  // lost again while paused: nothing changes
  idle(2);
  play("velbrin-input 1\n" + tap("Level/CanvasPause/Panel/ButtonResume", 2) + "end 60\n");
  EXPECT_FALSE(shown("Level/CanvasPause/Panel"));
  // The script lasts one second and the tap takes up its first frames, so only half a second of
  // running clock is asked for.
  EXPECT_LT(GameManager::i->TimeLimit, left - 0.5f) << "the clock runs again";
}

TEST_F(AsPlayedTest, RetryFromThePausePanelRestartsTheLevelWithClockAndSoundRunning) {
  start(9);
  play(std::string(kToTheAmmunition) + "end 300\n");
  // The ammunition has to be in hand before the retry; otherwise the count of 0 afterwards would
  // not tell a fresh level from the old one.
  ASSERT_EQ(GameManager::Peluru(), 10);
  play("velbrin-input 1\n" + tap("Level/CanvasGame/ButtonPause", 2) + "end 10\n");
  play("velbrin-input 1\n" + tap("Level/CanvasPause/Panel/ButtonRetry", 2) + "end 10\n");
  EXPECT_EQ(sceneName(), "Map1_Level1");
  EXPECT_EQ(GameManager::Peluru(), 0) << "a fresh level";
  EXPECT_FALSE(shown("Level/CanvasPause/Panel"));
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_FALSE(engine::AudioListener::paused(eng()));
}

TEST_F(AsPlayedTest, HomeFromThePausePanelGoesThroughTheLoadingScreenAndLeavesThePauseBehind) {
  start(9);
  idle(300);  // the drop-in over, the play display shows
  play("velbrin-input 1\n" + tap("Level/CanvasGame/ButtonPause", 2) + "end 10\n");
  // Only four frames are played here, so that the check below still meets the loading screen
  // before Home replaces it.
  play("velbrin-input 1\n" + tap("Level/CanvasPause/Panel/ButtonHome", 2) + "end 4\n");
  EXPECT_TRUE(shown("Level/CanvasLoading")) << "the loading screen shows";
  idleUntil([&] { return sceneName() == "Home"; }, 240);
  ASSERT_EQ(sceneName(), "Home");
  idle(2);
  EXPECT_EQ(eng().time().timeScale, 1) << "the game clock runs in Home";
  EXPECT_FALSE(engine::AudioListener::paused(eng())) << "and so does the sound";
}

// Map 1, level 4: running on and swinging at the first monster drives it back over the edge of
// the first pit at about four seconds (the bot's own run, recorded).
constexpr const char* kMonsterIntoThePit =
    "velbrin-input 1\n"
    "1 Horizontal=1\n"
    "130 Horizontal=1 sword\n"
    "131 Horizontal=1\n"
    "137 Horizontal=1 sword\n"
    "138 Horizontal=1\n"
    "144 Horizontal=1 sword\n"
    "145 Horizontal=1\n"
    "151 Horizontal=1 sword\n"
    "152 Horizontal=1\n"
    "158 Horizontal=1 sword\n"
    "159 Horizontal=1\n"
    "165 Horizontal=1 sword\n"
    "166 Horizontal=1\n"
    "172 Horizontal=1 sword\n"
    "173 Horizontal=1\n"
    "177 Horizontal=1 Jump\n"
    "178 Horizontal=1\n"
    "179 Horizontal=1 sword\n"
    "180 Horizontal=1\n"
    "186 Horizontal=1 sword\n"
    "187 Horizontal=1\n"
    "193 Horizontal=1 sword\n"
    "194 Horizontal=1\n"
    "198 Horizontal=1 Jump\n"
    "199 Horizontal=1\n"
    "200 Horizontal=1 sword\n"
    "201 Horizontal=1\n"
    "280 Horizontal=1 Jump\n"
    "281 Horizontal=1\n"
    "end 300\n";

TEST_F(AsPlayedTest, AMonsterThatFallsIntoThePitIsRemovedAndPaidFor) {
  start(12);
  idle(1);
  // Counted before any input, so the test does not depend on how many monsters the level holds,
  // only on exactly one of them being removed during the run.
  const size_t monsters = eng().findObjectsOfType<EnemyAI>().size();
  play(kMonsterIntoThePit);
  EXPECT_EQ(eng().findObjectsOfType<EnemyAI>().size(), monsters - 1) << "the fallen monster is gone";
  EXPECT_GT(GameManager::Bonus(), 0) << "its bonus is paid";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(AsPlayedTest, TheShopStoresNothingWhileNothingChanges) {
  start(4);  // Shop
  idle(60);
  // The count is read after a second in the shop, so that whatever is stored while it opens is
  // left out; the ten seconds that follow must add nothing.
  const int64_t before = store().commitCount();
  idle(600);
  EXPECT_EQ(store().commitCount(), before) << "no commit for a value the store already holds";
  EXPECT_EQ(sceneName(), "Shop");
}

TEST_F(AsPlayedTest, HomeReadsTheShippedRemoteSettingsWithoutAServer) {
  start(2);  // Home
  idle(30);
  // Both versions are part of the text looked for, so changing either the build's version or the
  // one in the settings file means changing this line too.
  EXPECT_TRUE(engine::Log::contains("current version : 1.0.0 - remote version : 1.0.0"))
      << "the build's own settings file answered";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(AsPlayedTest, TheStoredButtonSizeAndTransparencyReachTheLevelsControls) {
  // This start provides a store to write to. The settings are written while the level runs, and
  // the level is then started again to build its controls from them.
  start(9);
  idle(2);
  // As the options panel stores step 3 of the size and step 2 of the transparency.
  for (int n = 0; n < 6; ++n) {
    // Of the six flags for each setting exactly one is 1, and its number is the chosen step: here
    // BUTTON_SIZE_3 and TRANSPARENT_2, with the other ten keys at 0.
    store().setInt("BUTTON_SIZE_" + std::to_string(n), n == 3 ? 1 : 0);
    store().setInt("TRANSPARENT_" + std::to_string(n), n == 2 ? 1 : 0);
  }
  start(9);
  idle(2);
  // 230 is the size expected for step 3, and 235/255, about 0.92, the value expected for step 2 of
  // the transparency.
  expectLevelControls(230, 235.0f / 255);
}

TEST_F(AsPlayedTest, ALevelStartedDirectlyOnAFirstRunPlaysItsMusicAndEffects) {
  start(9);
  idle(2);
  // The manager and both of its sources are checked first because the lines below reach through
  // them. No sound setting is written in this test, so full volume has to come from the game's own
  // defaults.
  ASSERT_TRUE(SfxManager::i && SfxManager::i->bgm_source && SfxManager::i->source);
  EXPECT_TRUE(SfxManager::i->bgm_source->isPlaying());
  EXPECT_FLOAT_EQ(SfxManager::i->bgm_source->volume, 1);
  EXPECT_FLOAT_EQ(SfxManager::i->source->volume, 1);
  EXPECT_FLOAT_EQ(AudioManager::instance->Volume, 1) << "the music group is not at minus infinity";
}

TEST_F(AsPlayedTest, ALevelStartedDirectlyBuildsItsMonstersAtTheStoredDifficulty) {
  start(21);
  // Difficulty counts from 0, so 2 is hard. It must be stored before the second start, whose
  // monsters are the ones measured; those of the first start were built without it.
  store().setInt("LEVEL_TYPE", 2);
  start(21);  // map 2, level 3: helmet, hairy, spider and one-eyed monsters, no menu before it
  idle(1);
  // Hard health by kind: helmet, hairy, one-eyed, spider.
  const std::map<EnemyName, int> hard{{EnemyName::monster_helmet, 600},
                                      {EnemyName::monster_hairy, 700},
                                      {EnemyName::monster_one_eye, 700},
                                      {EnemyName::monster_spider, 800}};
  const std::vector<EnemyAI*> monsters = eng().findObjectsOfType<EnemyAI>();
  // Keeps the loop below from passing on an empty or nearly empty list.
  ASSERT_GE(monsters.size(), 4u);
  for (EnemyAI* m : monsters) {
    // Stops at a kind that is not in the table, since at() would throw for it. A new kind placed
    // in this level needs its hard health added above.
    ASSERT_TRUE(hard.count(m->AIName)) << static_cast<int>(m->AIName);
    EXPECT_EQ(m->HealthPoint, hard.at(m->AIName)) << m->object().name();
  }
}

TEST_F(AsPlayedTest, TrapHumsArePausedUnderTheResultPanel) {
  start(19);  // map 2, level 1: a blade; running right without jumping ends in the first pit
  // Ten seconds cover the run, the fall into the pit and the time until the failed panel is up.
  play("velbrin-input 1\n1 Horizontal=1\nend 600\n");
  ASSERT_TRUE(GameManager::i && GameManager::i->CanvasFailed);
  ASSERT_TRUE(GameManager::i->CanvasFailed->object().activeSelf()) << "the failed panel is shown";
  std::vector<blade*> blades = eng().findObjectsOfType<blade>();
  ASSERT_FALSE(blades.empty());
  for (blade* b : blades) {
    auto* hum = b->object().getComponent<engine::AudioSource>();
    ASSERT_TRUE(hum);
    EXPECT_TRUE(hum->isPaused()) << "the blade's hum under the result panel";
  }
}

TEST_F(AsPlayedTest, TheFailedPanelsHomeGoesThroughTheLoadingScreen) {
  start(14);  // map 1, level 6: running right without jumping ends in the first pit
  play("velbrin-input 1\n1 Horizontal=1\nend 600\n");
  // The button must be showing before it is tapped, so a run that did not end in the pit stops
  // here instead of failing later for a less clear reason.
  ASSERT_TRUE(shown("Level/CanvasFailed/Panel/ButtonHome"));
  tapNow("Level/CanvasFailed/Panel/ButtonHome");
  EXPECT_TRUE(shown("Level/CanvasLoading"));
  idleUntil([&] { return sceneName() == "Home"; }, 240);
  EXPECT_EQ(sceneName(), "Home");
  EXPECT_EQ(eng().time().timeScale, 1);
}

TEST_F(AsPlayedTest, TheStartUpScreenReachesHomeInSecondsOnceOnlineDataIsIn) {
  start(1, true);  // loadData, signed in and online
  int frames = 0;
  // Steps of ten frames round the time up, so reaching Home at frame 143 counts as 150. The cap of
  // 1200 frames, twenty seconds, ends the loop if Home never comes; the limit checked below is
  // four seconds.
  while (sceneName() != "Home" && frames < 1200) {
    idle(10);
    frames += 10;
  }
  EXPECT_EQ(sceneName(), "Home");
  EXPECT_LE(frames, 240) << "about two and a half seconds of bar, not twenty";
  EXPECT_TRUE(engine::Log::contains("Loading game progress from the cloud.")) << "the cloud load ran first";
}

}  // namespace
}  // namespace Velbrin::testing
