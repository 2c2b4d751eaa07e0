#include <gtest/gtest.h>

#include <string>

#include "engine/ui/dialogue_box.hpp"
#include "engine/ui/text.hpp"
#include "game/bosses/ending_scene.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// The end of the game as played: the last level won by its shipped run, NEXT on the win panel,
// the closing lines, the credits with the player's totals, and the close button back to Home.
namespace Velbrin::testing {
namespace {

constexpr const char* kPanel = "Level/CanvasWin/Panel/";

class Ending : public AsPlayedTest {
 protected:
  // Wins the last level in the language and taps NEXT once the count has ended.
  void winTheLastLevelAndGoOn(int language) {
    startReturning(48, {{PlayerPrefs_TAG::TAG_LANGUAGE, language}, {PlayerPrefs_TAG::TAG_LEVEL_REACHED, 48}});
    play(proofRun("Map4_Level10"));
    ASSERT_TRUE(FinishlineController::finished()) << "the shipped run reaches the finish line";
    idleUntil([&] { return shown(std::string(kPanel) + "ButtonNext"); }, 900);
    ASSERT_TRUE(shown(std::string(kPanel) + "ButtonNext")) << "the count ended";
    tapNow(std::string(kPanel) + "ButtonNext");
    idleUntil([&] { return sceneName() == "Ending"; }, 600);
    ASSERT_EQ(sceneName(), "Ending");
    idle(2);
  }
  EndingScene* ending() { return eng().findObjectOfType<EndingScene>(); }
  std::string line() {
    EndingScene* e = ending();
    return e && e->DialogManager && e->DialogManager->isOpen() ? e->DialogManager->currentLine()->text : "";
  }
};

TEST_F(Ending, TheLastLevelsNextLeadsThroughTheClosingLinesAndCreditsToHome) {
  winTheLastLevelAndGoOn(0);
  ASSERT_TRUE(ending());
  EXPECT_EQ(line(), "Oru : The fortress has fallen. The four lands are free again.");
  EXPECT_FALSE(shown("Canvas/CreditsPanel")) << "the credits wait for the last line";
  for (size_t k = 0; k < EndingScene::lines(0).size(); ++k)
    play("velbrin-input 1\n1 Submit\n2\n4 Submit\n5\nend 8\n");  // print the line whole, then close it
  ASSERT_TRUE(shown("Canvas/CreditsPanel")) << "the credits roll";
  const std::string totals =
      eng().findObject("Canvas/CreditsPanel/Totals")->getComponent<engine::Text>()->text;
  EXPECT_NE(totals.find("LEVELS WON 40 / 40"), std::string::npos) << totals;
  EXPECT_NE(totals.find("GOLD " + std::to_string(store().getInt(PlayerPrefs_TAG::TAG_CURRENT_GOLD))),
            std::string::npos)
      << totals;
  const float rollAt = eng().findObject("Canvas/CreditsPanel/Roll")->localPosition().y;
  idle(60);
  EXPECT_GT(eng().findObject("Canvas/CreditsPanel/Roll")->localPosition().y, rollAt) << "the roll scrolls";
  tapInto("Canvas/CreditsPanel/ButtonClose", "Home");
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(Ending, SpeaksIndonesian) {
  winTheLastLevelAndGoOn(1);
  EXPECT_EQ(line(), "Oru : Benteng telah runtuh. Keempat negeri bebas kembali.");
  EXPECT_EQ(EndingScene::totalsText(1, 40, 5, 7), "LEVEL DIMENANGKAN 40 / 40\nEMAS 5\nSKOR 7");
}

}  // namespace
}  // namespace Velbrin::testing
