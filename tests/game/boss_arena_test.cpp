#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/bosses/item_spawn.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/level/pickups/reward_coin.hpp"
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
  DialogueWithBoss* holder() {
    if (DialogueWithBoss1::i) return DialogueWithBoss1::i.get();
    return DialogueWithBoss2::i.get();
  }
  bool dialogueOpen() { return holder() && holder()->DialogManager && holder()->DialogManager->isOpen(); }
  std::string line() { return dialogueOpen() ? holder()->DialogManager->currentLine()->text : ""; }
  bool barShown() {
    auto* bar = CanvasHealthBossController::i.get();
    return bar && bar->object().getComponentInParent<engine::Canvas>()->enabled();
  }
  // Items the spawner dropped that are still lying about.
  size_t itemsOut() {
    size_t n = 0;
    auto count = [&](auto items) {
      for (auto* item : items) n += item->object().name().find("(Clone)") != std::string::npos;
    };
    count(eng().findObjectsOfType<SettingItemHp>());
    count(eng().findObjectsOfType<SettingItemShuriken>());
    count(eng().findObjectsOfType<SettingEfekApi>());
    return n;
  }
  size_t hintsShown() {
    size_t n = 0;
    for (auto* t : eng().findObjectsOfType<engine::TextMesh>())
      n += t->object().name() == "TextGoToNext(Clone)";
    return n;
  }
  // The share of the main camera's view covered by the level's ground colliders.
  float groundShareOfView() {
    engine::Camera* camera = LevelCamera::i ? LevelCamera::i->Camera() : nullptr;
    if (!camera) return 1;
    const engine::Vec2 c = camera->object().position(), half = camera->halfExtents();
    float covered = 0;
    for (auto* box : eng().findObjectsOfType<engine::BoxCollider2D>()) {
      const engine::Object& o = box->object();
      if (o.layer() != engine::Layers::index("Ground") || box->isTrigger) continue;
      const engine::Vec2 at = o.position() + box->offset, size = box->size;
      const float w = std::min(at.x + size.x / 2, c.x + half.x) - std::max(at.x - size.x / 2, c.x - half.x);
      const float h = std::min(at.y + size.y / 2, c.y + half.y) - std::max(at.y - size.y / 2, c.y - half.y);
      if (w > 0 && h > 0) covered += w * h;
    }
    return covered / (4 * half.x * half.y);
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

// The sword, too, does nothing to a boss whose fight has not started: it cannot be beaten while its
// lines are still being read.
TEST_F(BossArena, TheSwordDoesNotHurtTheWaitingBoss) {
  for (int level : {18, 28}) {
    start(level);
    play(kWalkUp);
    play(kCloseALine);
    play(kCloseALine);  // two lines closed: the hero may move, the boss still waits
    engine::Ref<BossBattle> boss = eng().findObjectOfType<BossBattle>();
    ASSERT_TRUE(boss) << level;
    std::string swings = "velbrin-input 1\n1 Horizontal=1\n";
    for (int f = 10; f < 600; f += 6)
      swings += std::to_string(f) + " Horizontal=1 sword\n" + std::to_string(f + 1) + " Horizontal=1\n";
    play(swings + "end 600\n");
    ASSERT_TRUE(boss) << level;
    EXPECT_EQ(boss->HealthPoint, 1000) << level << ": the scene's value, untouched";
    EXPECT_FALSE(boss->dead) << level;
    EXPECT_EQ(eng().findObject("DamageText(Clone)"), nullptr) << level << ": no number either";
    openTheFight();
    EXPECT_TRUE(boss->isReadyToBattle) << level;
    EXPECT_GT(boss->HealthPoint, 1000) << level << ": the fight starts at the difficulty's health";
  }
}

// A strike that starts plays to its end, wherever the hero goes: with the hero stepping in and out
// of reach, every strike the boss winds up reaches its striking frame.
TEST_F(BossArena, NoStrikeIsCutShort) {
  for (int level : {18, 28}) {
    start(level);
    play(kWalkUp);
    openTheFight();
    BossBattle* boss = eng().findObjectOfType<BossBattle>();
    ASSERT_TRUE(boss && boss->isReadyToBattle) << level;
    engine::Object& hero = PlayerController::i->object();
    const float reach = level == 18 ? 3.7f : 5.9f;  // just inside the distance that starts a strike
    int started = 0, cut = 0;
    std::string last;
    double lastProgress = 0;
    for (int f = 0; f < 20 * 60; ++f) {
      // In reach for a while, then well out of it.
      const float away = (f / 50) % 2 == 0 ? reach : reach + 4;
      hero.setPosition({boss->object().position().x - away, boss->object().position().y + 0.05f});
      play("velbrin-input 1\nend 1\n");
      const std::string state = boss->anim->stateName();
      if (state != last) {
        if (last.rfind("attack", 0) == 0 && lastProgress < 0.97) ++cut;
        if (state.rfind("attack", 0) == 0) ++started;
        last = state;
      }
      lastProgress = boss->anim->normalizedTime();
    }
    EXPECT_GT(started, 5) << level;
    EXPECT_EQ(cut, 0) << level << ": of " << started << " strikes";
  }
}

// Mid-fight the arena is open: of the camera's view at most a fifth is solid ground (the floor's
// band and the gate's wall), and the hero, jumping on to the right as he may, never passes the
// gate before the boss is beaten.
TEST_F(BossArena, TheArenaIsOpenAndItsGateHoldsTheHeroIn) {
  for (int level : {18, 28}) {
    start(level);
    play(kWalkUp);
    openTheFight();
    engine::Object* gate = nullptr;
    for (engine::Object* o : eng().findObjectsWithTag("ground"))
      if (o->name().rfind("GateBarrier", 0) == 0) gate = o;
    ASSERT_TRUE(gate) << level;
    float furthest = -1e9f, worstShare = 0;
    std::string hops = "velbrin-input 1\n";
    for (int f = 1; f < 1200; f += 30)
      hops += std::to_string(f) + " Horizontal=1 Jump\n" + std::to_string(f + 1) + " Horizontal=1\n";
    ASSERT_TRUE(replay.parse(hops + "end 1200\n", "hops"));
    session->input().setReplay(&replay);
    for (int f = 0; f < 1200 && PlayerController::i; ++f) {
      eng().runFrame(1.0f / 60);
      furthest =
          std::max(furthest, PlayerController::i ? PlayerController::i->object().position().x : furthest);
      if (f % 60 == 0) worstShare = std::max(worstShare, groundShareOfView());
    }
    EXPECT_LT(furthest, gate->position().x) << level;
    EXPECT_LE(worstShare, 0.2f) << level;
  }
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
  const double next = spawners[0]->delay;
  EXPECT_GT(next, eng().time().time + 29.8);
  EXPECT_LE(next, eng().time().time + 30);
  // Away from the drop points until just before the next wave, which adds four more.
  play("velbrin-input 1\n1 Horizontal=-1\nend " + std::to_string(int((next - eng().time().time) * 60) - 3) +
       "\n");
  const size_t before = itemsOut();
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
  BossBattle2::i->HealthPoint = 1;  // the last blow is still the hero's
  engine::Ref<BossBattle2> boss = BossBattle2::i;
  const int coins = static_cast<int>(eng().findObjectsOfType<RewardCoin>().size());
  int lowest = 1, droppedCoins = 0;
  std::string fight = "velbrin-input 1\n1 Horizontal=1\n";
  for (int f = 60; f < 600; f += 10)
    fight += std::to_string(f) + " Horizontal=1 sword\n" + std::to_string(f + 1) + " Horizontal=1\n";
  ASSERT_TRUE(replay.parse(fight + "end 600\n", "fight"));
  session->input().setReplay(&replay);
  for (int f = 0; f < 600; ++f) {
    eng().runFrame(1.0f / 60);
    if (boss) lowest = std::min(lowest, boss->HealthPoint);
    droppedCoins =
        std::max(droppedCoins, static_cast<int>(eng().findObjectsOfType<RewardCoin>().size()) - coins);
  }
  EXPECT_EQ(lowest, 0) << "health stops at 0";
  EXPECT_EQ(droppedCoins, 10) << "one death, one pay-out";
  EXPECT_FALSE(BossBattle2::i) << "killed and removed";
  EXPECT_EQ(eng().findObjectsOfType<ItemSpawn>().size(), 0u) << "the spawner went with the bar at 0";
  EXPECT_EQ(CanvasHealthBossController::i.get(), nullptr) << "the bar and its holder are gone";
  play("velbrin-input 1\n1 Horizontal=1\nend 240\n");
  ASSERT_TRUE(dialogueOpen()) << "the defeat trigger was reached";
  EXPECT_EQ(line(), "T-REX SKELETON : roarrrr...im not die. I will rise again.");
  play(kCloseALine);
  play(kCloseALine);
  EXPECT_EQ(holder()->dialog_count, 6);
  EXPECT_FALSE(dialogueOpen());
  play("velbrin-input 1\nend 2\n");
  EXPECT_EQ(hintsShown(), 1u);
  EXPECT_GT(GameManager::Bonus(), 0) << "the boss paid out";
}

}  // namespace
}  // namespace Velbrin::testing
