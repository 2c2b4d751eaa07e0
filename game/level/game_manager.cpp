/*
 * Runs the state of one level: its clock, gold, bonus and ammunition, the health display, and the
 * change from play to the failed or win panel. Each update counts the clock down, refreshes the
 * labels and then sets the time scale from whichever panel is shown, so SetTimeOver has to come
 * before SetBGSound_And_TimeScale for time to freeze in the same frame. Other code reaches the
 * level through static methods that go through the scene instance i.
 */
#include "game/level/game_manager.hpp"

#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/simple_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/labels.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/stats_manager.hpp"
#include "game/level/level_for_hero.hpp"
#include "game/ui/accessibility.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now(const engine::Engine& e) { return e.time().time; }
bool shown(const Ref<Canvas>& c) { return c && c->object().activeSelf(); }
void show(const Ref<Canvas>& c) {
  if (c) c->object().setActive(true);
}
void setCanvasEnabled(const Ref<Canvas>& c, bool on) {
  if (c) c->setEnabled(on);
}
}  // namespace

// Without a play manager these getters read 0 and the setters drop the value.
int GameManager::Gold() { return i ? i->gold : 0; }
void GameManager::setGold(int v) {
  if (i) i->gold = v;
}
int GameManager::Bonus() { return i ? i->bonus : 0; }
void GameManager::setBonus(int v) {
  if (i) i->bonus = v;
}
int GameManager::Peluru() { return i ? i->peluru : 0; }
void GameManager::setPeluru(int v) {
  if (i) i->peluru = v;
}

void GameManager::onCreate() {
  claimSceneInstance(this, i);
  provideLevelToHero(engine());
  if (panel_anim) panel_anim->setActive(true);
  TimeLimit = LastLevel ? 500.0f : 300.0f;
  peluru = 0;
  gold = 0;
  bonus = 0;
  // update runs the clock only while this canvas is enabled, so the time limit stays untouched
  // until something enables it, as showPlayDisplay(true) does.
  setCanvasEnabled(CanvasGame, false);
}

void GameManager::onStart() {
  if (!CanvasGame) return;
  if (!kunai_btn)
    if (Object* b = CanvasGame->object().find("ButtonAttack2")) kunai_btn = b->getComponent<Button>();
  // textMeshScore is looked up only together with Score_text, so a scene that sets Score_text
  // itself has to set both.
  if (!Score_text) {
    Score_text = CanvasGame->object().find("TextScore");
    if (Score_text) textMeshScore = Score_text->getComponentInChildren<TextMesh>(true);
  }
}

void GameManager::update() {
  if (CanvasGame && CanvasGame->enabled()) {
    if (Score_text) Score_text->setActive(true);
    SetTimerOn20second();
    UpdateScoreText();
    bool loading = CanvasLoading && CanvasLoading->object().activeInHierarchy();
    // Stopping the clock at the finish keeps SetTimeOver from failing a level already won while
    // the win panel is still to come.
    if (!FinishlineController::finished() && !loading) TimeLimit -= gameTime().deltaTime;
    // Rounds to the nearest second, so 0.4 already reads 0 although play goes on until the clock
    // itself gets there.
    setLabel(textTimer.get(), std::to_string(static_cast<long>(std::nearbyint(TimeLimit))));
  } else if (Score_text) {
    Score_text->setActive(false);
  }
  SetTimeOver();
  setLabel(TextPeluru.get(), std::to_string(peluru));
  setLabel(TextScore.get(), std::to_string(gold));
  SetBGSound_And_TimeScale();
  Set_Kunai_Button();
}

void GameManager::SetTimerOn20second() {
  // The panel's animation is a state machine or a simple motion, whichever the scene gave it.
  Behaviour* anim = nullptr;
  if (TimePanel) {
    anim = TimePanel->getComponent<Animator>();
    if (!anim) anim = TimePanel->getComponent<SimpleAnimation>();
  }
  // The warning begins at exactly 20; above that the animation is held off.
  if (TimeLimit > 20) {
    if (anim) anim->setEnabled(false);
    return;
  }
  if (anim) anim->setEnabled(true);
  setLabelColour(textTimer.get(), Color{1, 0, 0, 1});
  if (delay < now(engine()) && !FinishlineController::finished()) delay = now(engine()) + 1;
}

void GameManager::UpdateScoreText() {
  if (!Score_text || !Score_text->activeSelf() || !textMeshScore || !ScoreManager::instance()) return;
  std::string text;
  if (ScoreManager::scoreText(engine(), ScoreManager::instance()->Score, text)) textMeshScore->text = text;
}

// Repeats every frame once the clock has run out, so what it calls has to bear repetition.
// Disabling CanvasGame also stops the countdown in update.
void GameManager::SetTimeOver() {
  if (TimeLimit > 0) return;
  show(CanvasFailed);
  setCanvasEnabled(CanvasGame, false);
  SfxManager::StopBGMSound();
}

void GameManager::SetBGSound_And_TimeScale() {
  // The panels themselves are the state: there is no separate flag, so whoever shows one of them
  // freezes the game at the next pass here.
  if (shown(CanvasFailed) || shown(CanvasWin)) {
    gameTime().timeScale = 0;
    pause_audio_rintangan(true);
    SfxManager::StopBGMSound();
  } else {
    // The pause screen runs later in the frame (its execution order) and sets 0 again while it
    // is open, so the pause wins.
    gameTime().timeScale = 1;
  }
}

bool GameManager::Set_Kunai_Button() {
  // With peluru at 0 the button stays usable while ButtonEfekApi is running.
  bool usable = peluru > 0 || ButtonEfekApi::running();
  if (kunai_btn) kunai_btn->interactable = usable;
  return usable;
}

// Damage and shake apply on each call; delay limits only the sound to one per half second. After a
// hit at 10.0 s that sounds, one at 10.3 s hurts in silence and one at 10.6 s is heard again.
void GameManager::GiveDamageToPlayer(int damage, const AudioClip* collision_sound) {
  CameraShake::playShake();
  if (PlayerController::i) PlayerController::i->healthPoint -= damage;
  if (!i) return;
  if (now(i->engine()) > i->delay) {
    SfxManager::PlaySfx(collision_sound);
    i->delay = now(i->engine()) + 0.5;
  }
}

void GameManager::PlayerKnockUpAndGiveDamage(int damageToPlayer, int knockUpForce, const AudioClip* collision_sound) {
  // Here delay guards the whole hit: until it has passed there is no damage, push or sound. The
  // mark is shared with GiveDamageToPlayer, so a hit through either method holds this one off.
  if (!i || now(i->engine()) <= i->delay) return;
  if (PlayerController* hero = PlayerController::i.get()) {
    hero->healthPoint -= damageToPlayer;
    RefreshCurrentHealth(hero->healthPoint);
    // Replaces the velocity instead of adding to it, so the push is equally strong however fast
    // the hero was falling, and sideways motion stops.
    if (PlayerController::rb) PlayerController::rb->setVelocity({0, static_cast<float>(knockUpForce)});
  }
  SfxManager::PlaySfx(collision_sound);
  i->delay = now(i->engine()) + 0.5;
}

// Starts the bar full: the given health becomes both its range and its value, and healthColour
// later measures against that range.
void GameManager::SetDarahAtAwake(int healtpoint) {
  if (!i) return;
  if (i->healthBar) {
    i->healthBar->maxValue = static_cast<float>(healtpoint);
    i->healthBar->setValue(static_cast<float>(healtpoint));
  }
  if (i->health_txt) i->health_txt->text = std::to_string(healtpoint);
}

void GameManager::RefreshCurrentHealth(int healthPoint) {
  if (!i) return;
  if (i->healthBar) i->healthBar->setValue(static_cast<float>(healthPoint));
  if (i->health_txt) i->health_txt->text = std::to_string(healthPoint);
}

// With m = 100, a value of 50 or more is Full, 26 to 49 is Half, and 25 or less is Low.
Color GameManager::healthColour(const engine::Engine& e, float v, float m) {
  using Accessibility::HealthBand;
  if (v >= 0.5f * m) return Accessibility::healthColour(e, HealthBand::Full);
  if (v > 0.25f * m) return Accessibility::healthColour(e, HealthBand::Half);
  return Accessibility::healthColour(e, HealthBand::Low);
}

void GameManager::SetWarnaDarah() {
  if (!i || !i->healthBar || !i->Fill_darah) return;
  // Reads the bar, not the hero, so the colour matches the health last written by SetDarahAtAwake
  // or RefreshCurrentHealth.
  if (Image* fill = i->Fill_darah->getComponent<Image>())
    fill->color = healthColour(i->engine(), i->healthBar->value(), i->healthBar->maxValue);
}

// Death is judged by the bar's value, so new health has to reach the bar through
// RefreshCurrentHealth first. The hero is marked dead and the play display goes off at once; the
// failed panel follows 2 seconds later.
void GameManager::gameOver() {
  if (!i || !i->healthBar || i->healthBar->value() > 0) return;
  if (PlayerController::i) PlayerController::i->dead = true;
  setCanvasEnabled(i->CanvasGame, false);
  i->startRoutine(i->SetPanelGameOver(2));
}

Routine GameManager::SetPanelGameOver(float seconds) {
  // The namespace is needed because the parameter hides the engine's function of the same name.
  co_await engine::seconds(seconds);
  show(CanvasFailed);
  SfxManager::StopBGMSound();
}

void GameManager::UpdateDamage() {
  Stats_Manager* stats = Stats_Manager::instance();
  PlayerController* hero = PlayerController::i.get();
  if (!stats || !hero) return;
  // Has to run before the stats are read, so that the hero gets the values it leaves. Both are
  // doubled while ButtonEfekApi is running: 15 becomes 30.
  stats->AcakDamage();
  int factor = ButtonEfekApi::running() ? 2 : 1;
  hero->damageSword = stats->current_swordDamage * factor;
  hero->damageShuriken = stats->current_shurikenDamage * factor;
}

void GameManager::AddScore(int ScoreToAdd) {
  ScoreManager* score = ScoreManager::instance();
  if (!score || !i) return;
  // The routine belongs to the score manager, so stopAllRoutines on the play manager does not cut
  // a count short.
  score->startRoutine(score->ScoreUpdater(i->textMeshScore, ScoreToAdd));
}

void GameManager::HandlePlayerBlinkAnim() {
  // Stops every routine started on the play manager, including a SetPanelGameOver still waiting.
  if (i) i->stopAllRoutines();
}

void GameManager::showPlayDisplay(bool shown) {
  if (i) setCanvasEnabled(i->CanvasGame, shown);
}

// Holds only until the next update, where SetBGSound_And_TimeScale writes 0 or 1 over it.
void GameManager::set_Time_Scale(int value) {
  if (i) i->gameTime().timeScale = static_cast<float>(value);
}

void GameManager::pause_audio_rintangan(bool value) {
  // Looked up on each call, so sources added under the object since the last one are included;
  // without the object nothing happens.
  Object* obstacles = i ? i->findObject("Rintangan") : nullptr;
  if (!obstacles) return;
  for (AudioSource* s : obstacles->getComponentsInChildren<AudioSource>(true)) {
    if (value) s->pause();
    else s->unpause();
  }
}

void GameManager::describe(engine::TypeBuilder<GameManager>& type) {
  ENGINE_FIELDS(type,
      map, Score_text, textMeshScore, kunai_btn, panel_anim, health_txt, Fill_darah, TextPeluru, TextScore,
      healthBar, CanvasLoading, CanvasGame, CanvasWin, CanvasFailed, LastLevel, TimePanel, textTimer);
  ENGINE_OPS(type, set_Time_Scale, pause_audio_rintangan);
}

}  // namespace Velbrin
