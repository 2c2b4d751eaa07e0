/*
 * Tests the timed chest reward against a clock that stands still. A test saves the stamp of the
 * last opening, builds a chest with a wait in milliseconds, then moves the clock override and runs
 * a frame so that the chest notices. Ticks are 100 ns, so a millisecond is 10,000 of them.
 */
#include <gtest/gtest.h>

#include "engine/anim/simple_animation.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shop/rewards/chest_reward.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {

class Chest : public GameTest {
 protected:
  static constexpr uint64_t kNow = 638000000000000000ull;  // a tick count in 2022
  Chest() {
    load("sample");
    engine::Device::setClockOverride(kNow);
  }
  // The override is static and would otherwise carry over into later tests of the same process.
  ~Chest() override { engine::Device::setClockOverride(0); }
  // The stamp is saved before the chest exists, and the batch stays open until the wait and the
  // timer text are set. The ready test reads the button and text without running a frame, so the
  // chest must have set itself up by endCreationBatch.
  ChestReward* chest(const std::string& stamp, float waitMs) {
    store->setString(PlayerPrefs_TAG::TAG_LASTCHESTOPEN, stamp);
    eng().beginCreationBatch();
    engine::Object* o = eng().createObject("Chest");
    o->addComponent<engine::Button>();
    auto* c = o->addComponent<ChestReward>();
    c->time_wait = waitMs;
    c->txt_timer = eng().createObject("Timer", o)->addComponent<engine::Text>();
    eng().endCreationBatch();
    return c;
  }
};

TEST_F(Chest, ReadyWhenNeverOpenedOrWhenTheClockWentBack) {
  for (const std::string& stamp : {std::string("0"), std::to_string(kNow + 10'000'000)}) {
    ChestReward* c = chest(stamp, 3600 * 1000.0f);
    EXPECT_TRUE(c->chestButton->interactable) << stamp;
    EXPECT_EQ(c->txt_timer->text, "REWARD READY!");
  }
}

TEST_F(Chest, WaitsUntilTheElapsedTimeExceedsTheWaitAndCountsDown) {
  const float waitMs = 60'000;
  ChestReward* c = chest(std::to_string(kNow - 1'000 * 10'000ull), waitMs);  // opened 1 s ago
  EXPECT_FALSE(c->chestButton->interactable);
  frames(1);
  EXPECT_EQ(c->txt_timer->text, "0h 00m 59s");
  engine::Device::setClockOverride(kNow - 1'000 * 10'000ull + 60'000 * 10'000ull);  // exactly the wait
  frames(1);
  EXPECT_FALSE(c->chestButton->interactable) << "0 seconds left still waits";
  // 61 s after the opening, since the stamp lies 1 s before kNow.
  engine::Device::setClockOverride(kNow + 60'000 * 10'000ull);
  frames(1);
  EXPECT_TRUE(c->chestButton->interactable);
  EXPECT_EQ(c->txt_timer->text, "REWARD READY!");
}

TEST_F(Chest, CountdownTextInBothLanguages) {
  std::string text;
  // 3909 s = 3600 + 5 * 60 + 9.
  ASSERT_TRUE(ChestReward::countdownText(3909, 0, text));
  EXPECT_EQ(text, "1h 05m 09s");
  ASSERT_TRUE(ChestReward::countdownText(3909, 1, text));
  EXPECT_EQ(text, "1j 05m 09d");
  ASSERT_TRUE(ChestReward::countdownText(30 * 3600, 0, text));
  EXPECT_EQ(text, "30h 00m 00s") << "hours are not limited to a day";
  EXPECT_FALSE(ChestReward::countdownText(10, 2, text));
}

}  // namespace
}  // namespace Velbrin::testing
