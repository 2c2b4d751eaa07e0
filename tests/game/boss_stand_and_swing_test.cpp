#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/dialogue_box.hpp"
#include "game/bosses/boss_battle.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// The player who never dodges: he walks up to the boss once its opening dialogue is read, stands
// at sword's length and only swings, walking up again when a blow has pushed him away. Every
// boss must beat him on normal and hard.
namespace Velbrin::testing {
namespace {

struct Fight {
  int buildIndex;
  int difficulty;  // 1 normal, 2 hard
};

class StandAndSwing : public AsPlayedTest, public ::testing::WithParamInterface<Fight> {
 protected:
  BossBattle* boss() {
    auto bosses = eng().findObjectsOfType<BossBattle>();
    return bosses.empty() ? nullptr : bosses[0];
  }
  bool dialogueOpen() {
    for (DialogueWithBoss* d : eng().findObjectsOfType<DialogueWithBoss>())
      if (d->DialogManager && d->DialogManager->isOpen()) return true;
    return false;
  }
  bool heroAlive() { return PlayerController::i && !PlayerController::i->dead; }
  void frame(const std::string& held) { play("velbrin-input 1\n1" + held + "\nend 1\n"); }
};

TEST_P(StandAndSwing, LosesToTheBoss) {
  const Fight fight = GetParam();
  startReturning(fight.buildIndex, {{PlayerPrefs_TAG::TAG_LEVEL_TYPE, fight.difficulty}});
  int f = 0;
  for (; f < 3000 && !dialogueOpen(); ++f) frame(" Horizontal=1");
  ASSERT_TRUE(dialogueOpen()) << "walked up to the opening trigger";
  for (; f < 4000 && boss() && !boss()->isReadyToBattle; ++f) frame(f % 12 == 0 ? " Submit" : "");
  ASSERT_TRUE(boss() && boss()->isReadyToBattle) << "the dialogue read, the fight is on";
  engine::Ref<BossBattle> b = boss();
  const int startHealth = b->HealthPoint;
  const double began = eng().time().time;
  // At most the level's clock: 500 seconds on a last level.
  for (int k = 0; k < 500 * 60 && b && !b->dead && heroAlive(); ++k) {
    const float dx = b->object().position().x - PlayerController::i->object().position().x;
    const std::string toward = dx > 0 ? " Horizontal=1" : " Horizontal=-1";
    if (std::fabs(dx) > 2.7f)
      frame(toward);
    else
      frame(k % 6 == 0 ? " sword" : "");
  }
  ASSERT_TRUE(b) << "the boss is still there";
  std::printf("[ figures  ] level %d difficulty %d: the hero fell after %.1f s, boss at %d of %d\n",
              fight.buildIndex, fight.difficulty, eng().time().time - began, b->HealthPoint, startHealth);
  EXPECT_FALSE(heroAlive()) << "the boss won";
  EXPECT_FALSE(b->dead);
}

std::string fightName(const ::testing::TestParamInfo<Fight>& info) {
  return "level" + std::to_string(info.param.buildIndex) + (info.param.difficulty == 1 ? "_normal" : "_hard");
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, StandAndSwing,
                         ::testing::Values(Fight{18, 1}, Fight{18, 2}, Fight{28, 1}, Fight{28, 2}),
                         fightName);

}  // namespace
}  // namespace Velbrin::testing
