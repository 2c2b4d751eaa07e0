#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text_mesh.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// The front screens in the player's language. The map and level choice as a player meets them
// from Home: the world names and the padlock captions follow the language, and a map once open
// shows its name instead.
namespace Velbrin::testing {
namespace {

struct Case {
  int language;
  int levelReached;
  std::vector<std::string> onMaps, notOnMaps;
  std::string levelTitle;
};

class MenuLanguageTest : public AsPlayedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MenuLanguageTest, MapAndLevelChoiceSpeakThePlayersLanguage) {
  const Case& c = GetParam();
  startReturning(
      2, {{PlayerPrefs_TAG::TAG_LANGUAGE, c.language}, {PlayerPrefs_TAG::TAG_LEVEL_REACHED, c.levelReached}});
  idle(10);
  tapInto("Canvas/ButtonPlay", "Menu");
  const std::vector<std::string> texts = textsOnScreen();
  for (const std::string& word : c.onMaps)
    EXPECT_NE(std::find(texts.begin(), texts.end(), word), texts.end()) << word << " is not shown";
  for (const std::string& word : c.notOnMaps)
    EXPECT_EQ(std::find(texts.begin(), texts.end(), word), texts.end()) << word << " is shown";
  tapInto("Canvas/Map1", "Map1");
  const std::vector<std::string> level = textsOnScreen();
  EXPECT_NE(std::find(level.begin(), level.end(), c.levelTitle), level.end()) << "the level choice's title";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuLanguageTest,
    ::testing::Values(
        Case{0, 9, {"GREEN VALLEY", "LOCKED"}, {"MISTY WOODS", "TERKUNCI"}, "GREEN VALLEY"},
        Case{
            1, 9, {"LEMBAH HIJAU", "TERKUNCI"}, {"GREEN VALLEY", "LOCKED", "HUTAN BERKABUT"}, "LEMBAH HIJAU"},
        Case{1,
             19,
             {"LEMBAH HIJAU", "HUTAN BERKABUT", "TERKUNCI"},
             {"MISTY WOODS", "GUA BATU"},
             "LEMBAH HIJAU"},
        Case{0,
             39,
             {"GREEN VALLEY", "MISTY WOODS", "STONE CAVES", "SKY FORTRESS"},
             {"LOCKED"},
             "GREEN VALLEY"}),
    [](const auto& info) {
      return std::string(info.param.language == 0 ? "English" : "Indonesian") + "_Reached" +
             std::to_string(info.param.levelReached);
    });

// The splash comes before the language manager: its tagline follows the stored language.
TEST_F(AsPlayedTest, TheSplashTaglineFollowsTheStoredLanguage) {
  startReturning(0, {{PlayerPrefs_TAG::TAG_LANGUAGE, 1}});
  idle(2);
  engine::Object* tagline = eng().findObject("Subtitle");
  ASSERT_NE(tagline, nullptr);
  EXPECT_EQ(tagline->getComponent<engine::TextMesh>()->text, "sebilah pedang dalam angin");
}

}  // namespace
}  // namespace Velbrin::testing
