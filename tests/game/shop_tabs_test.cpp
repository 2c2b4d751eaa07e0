#include <gtest/gtest.h>

#include <string>

#include "tests/game/as_played_fixture.hpp"

// The shop's three tabs, tapped in turn: each shows its own list and is the one tab marked.
namespace Velbrin::testing {
namespace {

TEST_F(AsPlayedTest, EachShopTabShowsItsListAndIsTheOneMarked) {
  start(2);
  idle(5);
  tapInto("Canvas/ButtonShop", "Shop");
  const std::string items = "Shop/Canvas/Items/";
  for (const char* tab : {"Sword", "Shuriken", "Skin", "Sword"}) {
    SCOPED_TRACE(tab);
    tapNow(items + "Tab" + tab);
    for (const char* other : {"Sword", "Shuriken", "Skin"}) {
      const bool chosen = std::string(other) == tab;
      EXPECT_EQ(shown(items + "List" + other), chosen) << "list " << other;
      EXPECT_EQ(shown(items + "Tab" + other + "/Selected"), chosen) << "mark of " << other;
    }
  }
}

}  // namespace
}  // namespace Velbrin::testing
