#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/game/as_played_fixture.hpp"

// The splash plays whole on the first start; on later starts a tap or a key skips it.
namespace Velbrin::testing {
namespace {

using SplashPlayed = AsPlayedTest;

TEST_F(SplashPlayed, SkippedByATapOrAKeyOnlyOnceItHasBeenSeen) {
  start(0);
  play("velbrin-input 1\n20 press@960,540\n21 release@960,540\n40 Submit\n41\nend 120\n");
  EXPECT_EQ(sceneName(), "splash") << "the first start shows the whole splash";
  idleUntil([&] { return sceneName() != "splash"; }, 600);
  EXPECT_EQ(sceneName(), "loadData");

  start(0);
  play("velbrin-input 1\n20 press@960,540\n21 release@960,540\nend 24\n");
  EXPECT_EQ(sceneName(), "loadData") << "a tap skips it";

  start(0);
  play("velbrin-input 1\n30 Jump\n31\nend 34\n");
  EXPECT_EQ(sceneName(), "loadData") << "so does a key";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace Velbrin::testing
