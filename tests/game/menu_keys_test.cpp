/*
 * Drives the menus by keys in two ways. The first tests run the game through runVelbrin with a
 * recording and judge it by the JSON report it returns: final scene, error count and game time.
 * The later ones play inside the test process, because they look at stored settings and at the
 * state of single controls, which those report fields do not give.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/settings_store.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/dropdown.hpp"
#include "tests/game/as_played_fixture.hpp"
#include "tests/game/run_report.hpp"

// The menus walked as played, from recorded keyboard / gamepad input (tests/game/inputs): the
// recordings hold the named controls, which the keys and the pad produce alike.
namespace {

// The path is built relative to the content directory, so it does not depend on where the test is
// started.
std::string recording(const char* name) { return std::string(VELBRIN_CONTENT_DIR) + "/../tests/game/inputs/" + name; }
// A file that cannot be opened gives an empty string, not an error here; the test then fails on
// its later expectations.
std::string recordingText(const char* name) {
  std::ifstream in(recording(name));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MenuKeys, HomeIsWalkedDownToTheShopAndEnterOpensIt) {
  auto r = Velbrin::testing::runVelbrin("--scene Home --frames 600 --input " + recording("home_walk_to_shop.input"),
                                        "menukeys");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "Shop") << "PLAY was focused first, one step down is SHOP";
  EXPECT_EQ(r["errors"], 0);
}

TEST(MenuKeys, EscapePausesALevelAndThePausePanelIsWalkedToHome) {
  auto r = Velbrin::testing::runVelbrin("--level 9 --frames 600 --input " + recording("pause_walk_to_home.input"),
                                        "menukeys");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "Home");
  EXPECT_EQ(r["errors"], 0);
}

// The expected 330 frames come to 5.5 s. Without any pause the game time would be near 6.7 s, and
// without the resume near 4.2 s, so the tolerance of 0.05 s tells all three apart.
TEST(MenuKeys, EscapeAgainResumesTheLevel) {
  auto run = [](const std::string& input) {
    return Velbrin::testing::runVelbrin("--level 9 --frames 400 --input " + recording(input.c_str()), "menukeys");
  };
  auto paused = run("pause_and_resume.input");
  ASSERT_TRUE(paused.is_object());
  EXPECT_EQ(paused["scene"], "Map1_Level1");
  // Paused from frame 250 to 320 of 400: 70 frames of game time are missing.
  EXPECT_NEAR(paused["game_time"].get<double>(), (400 - 70) / 60.0, 0.05);
}

using MenuKeysPlayed = Velbrin::testing::AsPlayedTest;

TEST_F(MenuKeysPlayed, TheOptionsSlidersAndDropDownsAreWalkedAndSetByKeys) {
  start(2);
  play(recordingText("options_walk.input"));
  EXPECT_TRUE(shown("Canvas/OptionsPanel"));
  // Each step is a tenth: 1.0 - 3 * 0.1 = 0.7.
  EXPECT_NEAR(store().getFloat("VOLUME"), 0.7f, 0.01f) << "three steps left from full volume";
  EXPECT_EQ(store().getInt("LEVEL_TYPE"), 2) << "right picked NORMAL, the open list's down HARD";
  engine::Object* difficulty = eng().findObject("Canvas/OptionsPanel/DropdownDifficulty");
  ASSERT_NE(difficulty, nullptr);
  EXPECT_FALSE(difficulty->getComponent<engine::Dropdown>()->isExpanded()) << "Enter closed the list";
}

}  // namespace

namespace {
TEST_F(MenuKeysPlayed, AnOpenListIsOpaqueAndEscapeClosesItLeavingThePanelUp) {
  startReturning(2, {});
  idle(3);
  tapNow("Canvas/ButtonOptions");
  tapNow("Canvas/OptionsPanel/DropdownLanguage");
  auto* list = eng().findObject("Canvas/OptionsPanel/DropdownLanguage")->getComponent<engine::Dropdown>();
  ASSERT_TRUE(list->isExpanded());
  EXPECT_EQ(list->listColor.a, 1) << "nothing under the list shows through";
  // The replay is dropped first, so that the Escape below comes from the direct key events.
  session->input().setReplay(nullptr);
  session->input().keyDown(engine::Key::Escape);
  // The press and the release each get their own frame, so the key is seen held and then let go.
  eng().runFrame(1.0f / 60);
  session->input().keyUp(engine::Key::Escape);
  eng().runFrame(1.0f / 60);
  EXPECT_FALSE(list->isExpanded());
  EXPECT_TRUE(shown("Canvas/OptionsPanel")) << "Escape closed the list only";
  // Closing by Escape makes no choice: the first entry, selected before, stays.
  EXPECT_EQ(list->value(), 0);
}
}  // namespace
