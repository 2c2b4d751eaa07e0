/*
 * Plays the boss dialogues and turns their end into the next stage of the level. A Play call hides
 * the game display, moves the camera and hands the chosen lines to the dialogue box; the box's
 * onLineClosed hook then counts each closed line. Certain totals bring the display back and either
 * start the boss or show the hint to move on. The count runs on from the opening dialogue into the
 * defeat one, so the opening has to be closed first for the totals to match.
 */
#include "game/bosses/dialogue_with_boss.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

// Returns a reference to static storage, so it stays valid after the call. The indices are boss
// minus 1, defeat and language: boss 2, defeat, Indonesian reads table[1][1][1].
const std::vector<std::string>& DialogueWithBoss::lines(int boss, bool defeat, int language) {
  static const std::vector<std::string> none;
  // [boss][defeat][language]
  static const std::vector<std::string> table[2][2][2] = {
      {{{"Scorpion : Hey kid, what are you doing here ?", "Oru : I want to kill u.",
         "Scorpion : HAHAHA, are you kidding ?", "Oru : Oke, Let's see."},
        {"Scorpion : Hey bocah, apa yang kau lakukan disini ?", "Oru : Aku ingin menghabisimu.",
         "Scorpion : HAHAHA, apa kau bercanda ?", "Oru : Oke, mari kita lihat."}},
       {{"Scorpion : Ww..what, It's impossible!!!", "Oru : my mission was done.",
         "Scorpion : i will revenge!!!", "Oru : i wait for it!"},
        {"Scorpion : Aaa..aapa, Ini tidak mungkin!!!", "Oru : misiku selesai disini.",
         "Scorpion : aku akan membalasmu!!!", "Oru : aku tunggu itu!"}}},
      {{{"T-REX SKELETON : roarrrrrr.....", "T-REX SKELETON : arghhhhh.. who are you ?",
         "Oru : i'm Oru, i came to kill u.", "T-REX SKELETON : roarrr....you will be my dinner!"},
        {"T-REX SKELETON : roarrrrrr.....", "T-REX SKELETON : arghhhhh.. siapa yang berani datang kesini ?",
         "Oru : aku Oru, aku datang kesini untuk menghabisimu.",
         "T-REX SKELETON : roarrr....kau akan jadi makan malamku!"}},
       {{"T-REX SKELETON : roarrrr...im not die. I will rise again.",
         "Oru : If it happens, i will kill u you again!"},
        {"T-REX SKELETON : roarrrr...aku tidak mati. aku akan bangkit kembali.",
         "Oru : Jika itu terjadi, aku hanya perlu menghabisimu lagi!"}}}};
  // An index outside the table would read past it, so such a boss or language gets the empty list.
  if (boss < 1 || boss > 2 || language < 0 || language > 1) return none;
  return table[boss - 1][defeat ? 1 : 0][language];
}

void DialogueWithBoss1::onCreate() {
  if (!i) i = this;
  DialogueWithBoss::onCreate();
}

void DialogueWithBoss2::onCreate() {
  if (!i) i = this;
  DialogueWithBoss::onCreate();
}

void DialogueWithBoss::onCreate() {
  if (!DialogManager) return;
  canvasDialog = DialogManager->object().getComponent<Canvas>();
  if (canvasDialog) canvasDialog->setEnabled(false);
  // The box may outlive this object, so the hook holds a Ref and tests it instead of capturing a
  // bare this.
  Ref<DialogueWithBoss> self(this);
  DialogManager->onLineClosed = [self] {
    if (self) self->onLineClosed();
  };
}

void DialogueWithBoss::onStart() {
  if (!hide_obj && GameManager::i && GameManager::i->CanvasGame)
    hide_obj = &GameManager::i->CanvasGame->object();
}

void DialogueWithBoss::update() {
  // Keyboard players close lines with Space or Enter, as a tap on the box would.
  if (DialogManager && DialogManager->isOpen() && Input::getButtonDown(engine(), "Submit"))
    DialogManager->tap();
}

void DialogueWithBoss::PlayDialogStateAwake() { show(false); }
void DialogueWithBoss::PlayDialogStateOnDead() { show(true); }

void DialogueWithBoss::show(bool defeat) {
  HideUI();
  // Without a language manager the lines are English.
  const int language = GameLanguageManager::Instance ? GameLanguageManager::Instance->Language : 0;
  std::vector<DialogueLine> out;
  for (const std::string& text : lines(bossNumber(), defeat, language))
    out.push_back({text, "", nullptr, true, {}});
  if (DialogManager) DialogManager->show(std::move(out));
}

void DialogueWithBoss::HideUI() {
  if (canvasDialog) canvasDialog->setEnabled(true);
  if (hide_obj) hide_obj->setActive(false);
  // The level's title would sit on the box. The camera frames both speakers above the box, so
  // it may look lower than the level's bounds let it.
  if (Object* title = findObject("Judul")) title->setActive(false);
  if (LevelCamera::i && dialogueView) {
    LevelCamera::useBoundRestrictions(false);
    LevelCamera::i->SetTarget(dialogueView.get());
  }
}

// Undoes HideUI except for the title, which stays hidden. The camera goes back to the hero only if
// both a dialogueView and a hero exist.
void DialogueWithBoss::ShowUI() {
  if (canvasDialog) canvasDialog->setEnabled(false);
  if (hide_obj) hide_obj->setActive(true);
  if (LevelCamera::i && dialogueView && PlayerController::i) {
    LevelCamera::useBoundRestrictions(true);
    LevelCamera::i->SetTarget(&PlayerController::i->object());
  }
}

// The totals follow the line counts in lines(): both openings have 4 lines, boss 1's defeat 4 more
// (8) and boss 2's defeat 2 more (6). Adding or removing a line there means changing them here, or
// the fight or the hint comes at the wrong line.
void DialogueWithBoss::onLineClosed() {
  ++dialog_count;
  const Map map = GameManager::Map_();
  if (map != Map::Map1 && map != Map::Map2) return;
  // Undoes the stop made by DialogueTrigger, and does so from the first closed line on, not at the
  // dialogue's end.
  if (Stats_Manager* stats = Stats_Manager::instance()) PlayerController::SetSpeed(stats->current_speed);
  if (map == Map::Map1) {
    DialogueWithBoss1* holder = DialogueWithBoss1::i.get();
    if (dialog_count == 4) {
      if (holder) holder->ShowUI();
      if (BossBattle1::i) BossBattle1::i->SetAtrribute();
    } else if (dialog_count == 8) {
      if (holder) holder->ShowUI();
      if (UnlockLockedManager::i) UnlockLockedManager::i->ShowTextGotoNext();
    }
    return;
  }
  DialogueWithBoss2* holder = DialogueWithBoss2::i.get();
  if (dialog_count == 4) {
    if (holder) holder->ShowUI();
    if (BossBattle2::i) BossBattle2::i->SetAtrribute();
  } else if (dialog_count == 6) {
    if (holder) holder->ShowUI();
    // ShowUI skips the bounds when there is no dialogueView or hero; this call does not.
    LevelCamera::useBoundRestrictions(true);
    if (UnlockLockedManager::i) UnlockLockedManager::i->ShowTextGotoNext();
  }
}

void DialogueWithBoss::describe(TypeBuilder<DialogueWithBoss>& type) {
  ENGINE_FIELDS(type, DialogManager, hide_obj, dialogueView);
  ENGINE_OPS(type, PlayDialogStateAwake, PlayDialogStateOnDead, HideUI, ShowUI);
}

}  // namespace Velbrin
