#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"
#include "tests/game/label_measure.hpp"

// Every label on the screens a player walks through, in English and in Indonesian, stays inside
// its box as the renderer draws it (wrapped or shrunk where the label allows it), runs into no
// other label read with it, and is in the player's language.
namespace Velbrin::testing {
namespace {

// Words, and beginnings of lines, that belong to one language only: a screen in the other
// language shows none of them.
struct LanguageWords {
  std::set<std::string> words;
  std::vector<std::string> beginnings;
};
const LanguageWords kEnglish{
    {"PLAY", "SHOP", "OPTIONS", "SIGN IN", "SOUND", "RANKING", "CREDITS", "RATE", "QUIT", "PRIVACY POLICY",
     "REWARD READY!", "FREE", "LANGUAGE", "DIFFICULTY", "ENGLISH", "EASY", "MUSIC VOLUME", "BUTTON SIZE",
     "TRANSPARENCY", "SAVE", "CLOSE", "SWORD", "SKIN", "UPGRADE", "IN USE", "BUY", "APPLY", "CHOOSE A MAP",
     "LOCKED", "GREEN VALLEY", "PAUSED", "RESUME", "RETRY", "HOME", "LEVEL CLEAR", "GOLD", "2X GOLD", "NEXT",
     "LEVEL FAILED", "CONTROLS", "ACCESSIBILITY", "EFFECTS VOLUME", "SCREEN SHAKE", "TEXT SIZE"},
    {"USERNAME", "Version :", "SCORE :", "HEALTH", "SPEED"}};
const LanguageWords kIndonesian{
    {"MAIN", "TOKO", "PENGATURAN", "MASUK", "SUARA", "PERINGKAT", "KREDIT", "NILAI", "KELUAR",
     "KEBIJAKAN PRIVASI", "HADIAH SIAP!", "GRATIS", "BAHASA", "KESULITAN", "INDONESIA", "MUDAH", "VOLUME MUSIK",
     "UKURAN TOMBOL", "TRANSPARANSI", "SIMPAN", "TUTUP", "PEDANG", "KOSTUM", "TINGKATKAN", "DIPAKAI", "BELI",
     "PAKAI", "PILIH PETA", "TERKUNCI", "LEMBAH HIJAU", "JEDA", "LANJUT", "ULANG", "MENU", "LEVEL SELESAI",
     "EMAS", "2X EMAS", "LEVEL GAGAL", "KONTROL", "AKSESIBILITAS", "VOLUME EFEK", "GETARAN LAYAR",
     "UKURAN TEKS"},
    {"NAMA PENGGUNA", "Versi :", "SKOR :", "DARAH", "KECEPATAN"}};

class LabelFitTest : public AsPlayedTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(measure.ok()) << "the fonts cannot be opened"; }
  // Starts at `buildIndex` with the language of the test stored, as the options panel stores it.
  void startIn(int buildIndex) {
    startReturning(buildIndex, {{PlayerPrefs_TAG::TAG_LANGUAGE, GetParam()}});
    idle(5);
  }
  void expectLabelsFit(const std::string& screen) {
    SCOPED_TRACE(screen);
    engine::UiDrawList list;
    eng().get<engine::UiSystem>()->buildDrawList(1280, 720, list);
    int labels = 0;
    // The words above the last full-screen image (a backdrop or a panel's shade) are the ones
    // read together: no two of them may run into each other.
    std::vector<std::pair<std::string, engine::UiRect>> above;
    for (const auto& c : list.commands) {
      // An opaque image drawn over the whole of a label hides it (a padlock over a buy label).
      if (c.kind == engine::UiDrawCommand::Kind::Image && c.color.a > 0.9f)
        std::erase_if(above, [&](const auto& word) { return contains(c.rect, word.second); });
      if (c.kind == engine::UiDrawCommand::Kind::Image && c.rect.x <= 0 && c.rect.y <= 0 && c.rect.w >= 1280 && c.rect.h >= 720)
        above.clear();
      if (c.kind != engine::UiDrawCommand::Kind::Text || c.text.empty()) continue;
      ++labels;
      const LanguageWords& other = GetParam() == 0 ? kIndonesian : kEnglish;
      EXPECT_FALSE(other.words.contains(c.text)) << "\"" << c.text << "\" is in the other language";
      for (const std::string& b : other.beginnings)
        EXPECT_FALSE(c.text.starts_with(b)) << "\"" << c.text << "\" is in the other language";
      const SDL_Point size = measure.drawnSize(c);
      EXPECT_TRUE(size.x <= c.rect.w + 1 && size.y <= c.rect.h + 1)
          << "\"" << c.text << "\" is " << size.x << " x " << size.y << " px in a box of " << c.rect.w << " x " << c.rect.h;
      const engine::UiRect drawn = measure.drawnRect(c);
      for (const auto& [text, rect] : above)
        EXPECT_FALSE(overlap(rect, drawn)) << "\"" << c.text << "\" runs into \"" << text << "\"";
      above.emplace_back(c.text, drawn);
    }
    EXPECT_GT(labels, 0) << "nothing to read on " << screen;
  }
  LabelMeasure measure;
};

TEST_P(LabelFitTest, MenusAndShop) {
  // Gold enough for a sword, so the shop asks before buying it.
  startReturning(2, {{PlayerPrefs_TAG::TAG_LANGUAGE, GetParam()}, {PlayerPrefs_TAG::TAG_CURRENT_GOLD, 5000}});
  idle(5);
  expectLabelsFit("Home");
  tapNow("Canvas/ButtonOptions");
  expectLabelsFit("options");
  tapNow("Canvas/OptionsPanel/ButtonControls");
  expectLabelsFit("controls");
  tapNow("Canvas/ControlsPanel/jump");
  expectLabelsFit("controls, listening");
  tapNow("Canvas/ControlsPanel/jump");
  tapNow("Canvas/ControlsPanel/ButtonClose");
  tapNow("Canvas/OptionsPanel/ButtonAccessibility");
  for (int step = 0; step < 2; ++step) {
    expectLabelsFit("accessibility");
    tapNow("Canvas/AccessibilityPanel/ButtonColours");
  }
  tapNow("Canvas/AccessibilityPanel/ButtonClose");
  tapNow("Canvas/OptionsPanel/ButtonClose");
  tapInto("Canvas/ButtonShop", "Shop");
  expectLabelsFit("shop, swords");
  tapNow("Shop/Canvas/Items/ListSword/Cell1/PadlockSword1/ButtonBuy");
  expectLabelsFit("shop, the purchase question");
  tapNow("Shop/Canvas/ConfirmItem/Panel/ButtonNo");
  tapNow("Shop/Canvas/Items/TabShuriken");
  expectLabelsFit("shop, shurikens");
  tapNow("Shop/Canvas/Items/TabSkin");
  expectLabelsFit("shop, skins");
  tapInto("Shop/Canvas/ButtonBack", "Menu");
  expectLabelsFit("map choice");
  tapInto("Canvas/Map1", "Map1");
  expectLabelsFit("level choice");
}

TEST_P(LabelFitTest, PlayPauseWinAndFail) {
  startIn(9);
  play(proofRun("Map1_Level1"), 240);
  expectLabelsFit("play");
  play("velbrin-input 1\n1 Pause\n2\nend 5\n");
  expectLabelsFit("pause");
  startIn(9);
  play(proofRun("Map1_Level1"));
  idleUntil([&] { return shown("Level/CanvasWin/Panel/ButtonNext"); }, 900);
  expectLabelsFit("win");
  startIn(10);
  play("velbrin-input 1\n1 Horizontal=1\nend 1200\n");
  ASSERT_TRUE(shown("Level/CanvasFailed/Panel"));
  expectLabelsFit("fail");
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "Indonesian"; });

}  // namespace
}  // namespace Velbrin::testing
