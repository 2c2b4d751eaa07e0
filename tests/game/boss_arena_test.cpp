/*
 * Plays both boss scenes and checks that the fight waits for the dialogue, then how the boss, the
 * health bar and the item spawner behave. kWalkUp must come first, since it ends with the hero at
 * the opening trigger and the box open. openTheFight() then closes the four opening lines, and the
 * fourth one makes the boss ready and brings out the bar and the spawner. The static i of a boss
 * and of the health bar turns null once the object is gone, so a defeat can be checked through it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "engine/ui/slider.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/bosses/item_spawn.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/setting_efek_api.hpp"
#include "game/level/pickups/setting_item_hp.hpp"
#include "game/level/pickups/setting_item_shuriken.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// The shipped boss arenas (build indices 18 and 28) played from recorded input: the walk up, the
// dialogue lines closed by Space / Enter ("Submit") or a tap on the box, and the fight.
namespace Velbrin::testing {
namespace {

constexpr const char* kWalkUp = "velbrin-input 1\n1 Horizontal=1\nend 700\n";
// Two separate presses with a release between them: one completes a line still being printed, the
// next closes it, and dialog_count goes up by one for each playback.
constexpr const char* kCloseALine = "velbrin-input 1\n1 Submit\n2\n4 Submit\n5\nend 8\n";

class BossArena : public AsPlayedTest {
 protected:
  // The two arenas have different dialogue holders. The result is null when neither exists, so
  // dialogueOpen() tests it before use.
  DialogueWithBoss* holder() {
    if (DialogueWithBoss1::i) return DialogueWithBoss1::i.get();
    return DialogueWithBoss2::i.get();
  }
  bool dialogueOpen() { return holder() && holder()->DialogManager && holder()->DialogManager->isOpen(); }
  // The current line is read only while the box is open; a closed box gives an empty text, so a
  // comparison with an expected line fails without a crash.
  std::string line() { return dialogueOpen() ? holder()->DialogManager->currentLine()->text : ""; }
  bool barShown() {
    auto* bar = CanvasHealthBossController::i.get();
    return bar && bar->object().getComponentInParent<engine::Canvas>()->enabled();
  }
  // Items the spawner dropped that are still lying about.
  size_t itemsOut() {
    size_t n = 0;
    auto count = [&](auto items) {
      // Spawned copies carry (Clone) in their names; items without it, such as those placed in the
      // scene, are left out.
      for (auto* item : items) n += item->object().name().find("(Clone)") != std::string::npos;
    };
    count(eng().findObjectsOfType<SettingItemHp>());
    count(eng().findObjectsOfType<SettingItemShuriken>());
    count(eng().findObjectsOfType<SettingEfekApi>());
    return n;
  }
  size_t hintsShown() {
    size_t n = 0;
    for (auto* t : eng().findObjectsOfType<engine::TextMesh>()) n += t->object().name() == "TextGoToNext(Clone)";
    return n;
  }
  void openTheFight() {
    for (int k = 0; k < 4; ++k) play(kCloseALine);
  }
};

TEST_F(BossArena, ScorpionFightStartsOnTheFourthClosedLineAndTheTriggerWorksOnce) {
  start(18);
  play(kWalkUp);
  BossBattle1* boss = BossBattle1::i.get();
  ASSERT_TRUE(boss && dialogueOpen()) << "the opening trigger was reached";
  EXPECT_EQ(line(), "Scorpion : Hey kid, what are you doing here ?");
  EXPECT_EQ(eng().findObject("OpeningTrigger"), nullptr) << "walking in again cannot restart it";
  EXPECT_FALSE(GameManager::i->CanvasGame->object().activeSelf()) << "the game display is hidden";
  // The fight must wait through three closed lines. The fourth is closed by tapping instead of the
  // key, so both ways of closing are covered.
  for (int closed = 1; closed <= 3; ++closed) {
    play(kCloseALine);
    EXPECT_EQ(holder()->dialog_count, closed);
    EXPECT_FALSE(boss->isReadyToBattle) << "after line " << closed;
    EXPECT_FALSE(barShown());
  }
  EXPECT_EQ(line(), "Oru : Oke, Let's see.");
  // The last line with a tap on the box: print it whole, then close it.
  play("velbrin-input 1\n2 press@960,950\n3 release@960,950\n6 press@960,950\n7 release@960,950\nend 10\n");
  EXPECT_EQ(holder()->dialog_count, 4);
  EXPECT_TRUE(boss->isReadyToBattle);
  EXPECT_TRUE(barShown());
  EXPECT_TRUE(GameManager::i->CanvasGame->object().activeSelf());
  EXPECT_EQ(boss->HealthPoint, 6000) << "easy";
  EXPECT_EQ(CanvasHealthBossController::i->HpSlider->value(), 6000);
  EXPECT_EQ(boss->follow_range, 30);
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(BossArena, IndonesianLinesAndHardStats) {
  start(18);
  store().setInt(PlayerPrefs_TAG::TAG_LANGUAGE, 1);
  store().setInt(PlayerPrefs_TAG::TAG_LEVEL_TYPE, 2);
  start(18);  // the stored choices are read as the game starts
  play(kWalkUp);
  EXPECT_EQ(line(), "Scorpion : Hey bocah, apa yang kau lakukan disini ?");
  openTheFight();
  ASSERT_TRUE(BossBattle1::i);
  EXPECT_EQ(BossBattle1::i->HealthPoint, 10000);
  EXPECT_EQ(BossBattle1::i->min_dmg, 6);
  EXPECT_EQ(BossBattle1::i->max_dmg, 9);
}

TEST_F(BossArena, AShurikenPassesThroughTheWaitingBossAndHurtsItOnceTheFightIsOn) {
  start(18);
  play(kWalkUp);  // the ammunition pack on the way gives ten
  ASSERT_TRUE(BossBattle1::i && dialogueOpen());
  ASSERT_GE(GameManager::Peluru(), 1);
  play("velbrin-input 1\n1 kunai\n2\nend 80\n");
  EXPECT_EQ(BossBattle1::i->HealthPoint, 1000) << "the scene's value: untouched";
  openTheFight();
  // Read again after the dialogue, because the start of the fight replaces the scene's 1000 by the
  // stats of the chosen difficulty, 6000 on easy.
  const int before = BossBattle1::i->HealthPoint;
  play("velbrin-input 1\n1 kunai\n2\nend 50\n");
  EXPECT_LT(BossBattle1::i->HealthPoint, before);
  EXPECT_EQ(CanvasHealthBossController::i->HpSlider->value(), BossBattle1::i->HealthPoint);
}

TEST_F(BossArena, TheSpawnerDropsAtItsFourPointsEveryThirtySecondsFromTheStart) {
  start(18);
  play(kWalkUp);
  ASSERT_EQ(eng().findObjectsOfType<ItemSpawn>().size(), 0u) << "hidden until the fight";
  openTheFight();
  play("velbrin-input 1\nend 2\n");
  std::vector<ItemSpawn*> spawners = eng().findObjectsOfType<ItemSpawn>();
  ASSERT_EQ(spawners.size(), 1u);
  EXPECT_EQ(itemsOut(), 4u) << "one item at each drop point";
  // delay holds the game time of the next wave, not a length. The lower bound below allows 0.2 s,
  // or 12 frames, to have passed since the first wave.
  const double next = spawners[0]->delay;
  EXPECT_GT(next, eng().time().time + 29.8);
  EXPECT_LE(next, eng().time().time + 30);
  // Away from the drop points until just before the next wave, which adds four more.
  play("velbrin-input 1\n1 Horizontal=-1\nend " + std::to_string(int((next - eng().time().time) * 60) - 3) + "\n");
  const size_t before = itemsOut();
  // The walk above stops about three frames before the wave, so these six cross it: with 29.9 s
  // left it lasts 1794 - 3 = 1791 frames. The items are counted right before, so any picked up
  // earlier do not matter.
  play("velbrin-input 1\nend 6\n");
  EXPECT_EQ(itemsOut(), before + 4);
  EXPECT_NEAR(spawners[0]->delay, next + 30, 0.05);
}

TEST_F(BossArena, SkeletonShootsFromThirteenToTwentyUnitsInsideItsArea) {
  start(28);
  play(kWalkUp);
  ASSERT_TRUE(BossBattle2::i && dialogueOpen());
  EXPECT_FALSE(BossBattle2::i->shoot) << "not before the fight";
  openTheFight();
  BossBattle2* boss = BossBattle2::i.get();
  ASSERT_TRUE(boss->isReadyToBattle);
  engine::Object& hero = PlayerController::i->object();
  // The pairs sit just inside and just outside the range of 13 to 20 units, so a shifted limit
  // shows up at either end.
  for (auto [distance, shoots] : {std::pair{12.9f, false}, {13.05f, true}, {19.95f, true}, {20.1f, false}}) {
    hero.setPosition({boss->object().position().x - distance, boss->object().position().y});
    play("velbrin-input 1\nend 2\n");
    // Placed again from the boss's present position, so that any movement in the two frames before
    // does not change the distance tested in the last one.
    hero.setPosition({boss->object().position().x - distance, boss->object().position().y});
    play("velbrin-input 1\nend 1\n");
    EXPECT_EQ(boss->shoot, shoots) << distance;
  }
  // The loop ended beyond the range with shoot off, so 16 units, well inside, switches it on again
  // before the hero leaves the area.
  hero.setPosition({boss->object().position().x - 16, boss->object().position().y});
  play("velbrin-input 1\nend 3\n");
  ASSERT_TRUE(boss->shoot);
  hero.setPosition({boss->object().position().x - 40, boss->object().position().y});  // out of the area
  play("velbrin-input 1\nend 3\n");
  EXPECT_FALSE(boss->shoot) << "leaving the area stops it";
}

// A waiting boss is light enough to shove: the arena's gate keeps the way to the finish shut until
// the boss is beaten, so pushing it along never ends the level.
TEST_F(BossArena, PushingTheWaitingBossNeverReachesTheFinish) {
  for (int level : {18, 28}) {
    start(level);
    play(kWalkUp);
    play(kCloseALine);
    play(kCloseALine);  // two lines closed: the boss still waits
    play("velbrin-input 1\n1 Horizontal=1\nend 1800\n");
    auto finishes = eng().findObjectsOfType<FinishlineController>();
    ASSERT_EQ(finishes.size(), 1u) << level;
    ASSERT_TRUE(PlayerController::i) << level;
    EXPECT_LT(PlayerController::i->object().position().x, finishes[0]->object().position().x - 3) << level;
    EXPECT_FALSE(GameManager::i->CanvasWin->object().activeInHierarchy()) << level;
  }
}

TEST_F(BossArena, SkeletonDefeatEndsWithSixLinesAndOneHint) {
  start(28);
  play(kWalkUp);
  openTheFight();
  ASSERT_TRUE(BossBattle2::i);
  // Set only after the dialogue, because the start of a fight puts the boss's battle health in
  // place, as the Scorpion tests show, and would replace an earlier value.
  BossBattle2::i->HealthPoint = 1;  // the last blow is still the hero's
  std::string fight = "velbrin-input 1\n1 Horizontal=1\n";
  // One swing every ten frames from 60 to 590, 54 in all, with the sword key released after each
  // and the walk to the right kept up.
  for (int f = 60; f < 600; f += 10) fight += std::to_string(f) + " Horizontal=1 sword\n" + std::to_string(f + 1) + " Horizontal=1\n";
  play(fight + "end 600\n");
  EXPECT_FALSE(BossBattle2::i) << "killed and removed";
  EXPECT_EQ(eng().findObjectsOfType<ItemSpawn>().size(), 0u) << "the spawner went with the bar at 0";
  EXPECT_EQ(CanvasHealthBossController::i.get(), nullptr) << "the bar and its holder are gone";
  play("velbrin-input 1\n1 Horizontal=1\nend 240\n");
  ASSERT_TRUE(dialogueOpen()) << "the defeat trigger was reached";
  EXPECT_EQ(line(), "T-REX SKELETON : roarrrr...im not die. I will rise again.");
  play(kCloseALine);
  play(kCloseALine);
  // Four opening lines plus the two after the defeat: the same count goes on.
  EXPECT_EQ(holder()->dialog_count, 6);
  EXPECT_FALSE(dialogueOpen());
  play("velbrin-input 1\nend 2\n");
  // An exact count also catches a second hint spawned for the same defeat.
  EXPECT_EQ(hintsShown(), 1u);
  EXPECT_GT(GameManager::Bonus(), 0) << "the boss paid out";
}

}  // namespace
}  // namespace Velbrin::testing
