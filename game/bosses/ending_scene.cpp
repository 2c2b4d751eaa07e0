/*
 * Plays the closing dialogue, then opens the credits with the player's totals filled in. onStart
 * hands the lines to the dialogue box together with a callback, and the callback calls ShowCredits
 * once a closed line leaves the box shut. update feeds the Submit button into the same box, so key
 * presses take that path too. With no box, or one that does not open, onStart goes straight to the
 * credits.
 */
#include "game/bosses/ending_scene.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/game_language_manager.hpp"
#include "game/ui/splash_and_credits.hpp"

namespace Velbrin {
using namespace engine;

namespace {
// Falls back to 0, English, when no language manager exists.
int language() { return GameLanguageManager::Instance ? GameLanguageManager::Instance->Language : 0; }
constexpr int kFirstLevel = 9, kLevels = 40;
}  // namespace

const std::vector<std::string>& EndingScene::lines(int lang) {
  static const std::vector<std::string> none;
  static const std::vector<std::string> table[2] = {
      {"Oru : The fortress has fallen. The four lands are free again.",
       "Oru : The scorpion, the skeleton... none of them could stop me.",
       "Oru : Time to go home. Thank you for walking this road with me."},
      {"Oru : Benteng telah runtuh. Keempat negeri bebas kembali.",
       "Oru : Kalajengking, tengkorak... tak satu pun bisa menghentikanku.",
       "Oru : Saatnya pulang. Terima kasih sudah menempuh jalan ini bersamaku."}};
  // The test guards the two-row table; both results are statics, so the returned reference stays
  // valid.
  return lang == 0 || lang == 1 ? table[lang] : none;
}

std::string EndingScene::totalsText(int lang, int levelsWon, int gold, int score) {
  const bool indo = lang == 1;
  return std::string(indo ? "LEVEL DIMENANGKAN " : "LEVELS WON ") + std::to_string(levelsWon) + " / " +
         std::to_string(kLevels) + "\n" + (indo ? "EMAS " : "GOLD ") + std::to_string(gold) + "\n" +
         (indo ? "SKOR " : "SCORE ") + std::to_string(score);
}

void EndingScene::onCreate() {
  if (creditsPanel) creditsPanel->setActive(false);
}

void EndingScene::onStart() {
  if (!DialogManager) {
    ShowCredits();
    return;
  }
  std::vector<DialogueLine> out;
  for (const std::string& text : lines(language())) out.push_back({text, "", nullptr, true, {}});
  Ref<EndingScene> self(this);
  // Set before show, so it is in place before a line can close. It runs after each closed line,
  // hence the isOpen test: with three lines, the first two closes normally find the box still
  // open.
  DialogManager->onLineClosed = [self] {
    if (self && self->DialogManager && !self->DialogManager->isOpen()) self->ShowCredits();
  };
  DialogManager->show(std::move(out));
  // If the box is not open now, there is no line left to close and the callback cannot be counted
  // on.
  if (!DialogManager->isOpen()) ShowCredits();
}

void EndingScene::update() {
  // Keyboard players close lines with Space or Enter, as a tap on the box would.
  if (DialogManager && DialogManager->isOpen() && Input::getButtonDown(engine(), "Submit"))
    DialogManager->tap();
}

void EndingScene::ShowCredits() {
  if (creditsPanel) creditsPanel->setActive(true);
  if (creditsRoll) creditsRoll->resetTransform();
  if (!totals) return;
  SettingsStore& store = settings(engine());
  // A stored level of 9 means none won and 12 means 3; the clamp holds lower values at 0 and
  // anything above 49 at 40.
  const int won = std::clamp(store.getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED) - kFirstLevel, 0, kLevels);
  const ScoreManager* score = ScoreManager::instance();
  totals->text = totalsText(language(), won, score ? score->CurrentGold : 0, score ? score->Score : 0);
}

void EndingScene::GoHome() {
  if (loading) loading->PindahScene("Home");
}

void EndingScene::describe(TypeBuilder<EndingScene>& type) {
  ENGINE_FIELDS(type, DialogManager, creditsPanel, creditsRoll, totals, loading);
  ENGINE_OPS(type, ShowCredits, GoHome);
}

}  // namespace Velbrin
