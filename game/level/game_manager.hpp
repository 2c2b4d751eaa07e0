#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Button;
class Canvas;
class Slider;
class Text;
class TextMesh;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

enum class Map : int { Map1 = 0, Map2 = 1, Map3 = 2, Map4 = 3 };

// Runs one level: gold, bonus and ammunition counters, the countdown, the play display, the damage
// entry points for enemies and traps, game over and time-over, and the time scale while a result
// panel shows. One per level scene.
class GameManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<GameManager>& type);
  static inline engine::Ref<GameManager> i;

  Map map = Map::Map1;
  engine::Ref<engine::Object> Score_text;
  engine::Ref<engine::TextMesh> textMeshScore;
  engine::Ref<engine::Button> kunai_btn;
  engine::Ref<engine::Object> panel_anim;
  engine::Ref<engine::Text> health_txt;
  engine::Ref<engine::Object> Fill_darah;
  engine::Ref<engine::Object> TextPeluru;
  engine::Ref<engine::Object> TextScore;
  engine::Ref<engine::Slider> healthBar;
  engine::Ref<engine::Canvas> CanvasLoading;
  engine::Ref<engine::Canvas> CanvasGame;
  engine::Ref<engine::Canvas> CanvasWin;
  engine::Ref<engine::Canvas> CanvasFailed;
  bool LastLevel = false;
  engine::Ref<engine::Object> TimePanel;
  engine::Ref<engine::Object> textTimer;
  float TimeLimit = 300;
  double delay = 0;
  int gold = 0;
  int bonus = 0;
  int peluru = 0;

  static int Gold();
  static void setGold(int v);
  static int Bonus();
  static void setBonus(int v);
  static int Peluru();
  static void setPeluru(int v);
  static Map Map_() { return i ? i->map : Map::Map1; }

  void onCreate() override;
  void onStart() override;
  void update() override;

  static void GiveDamageToPlayer(int damage, const engine::AudioClip* collision_sound);
  static void PlayerKnockUpAndGiveDamage(int damageToPlayer, int knockUpForce, const engine::AudioClip* collision_sound);
  static void SetDarahAtAwake(int healtpoint);
  static void RefreshCurrentHealth(int healthPoint);
  static void SetWarnaDarah();
  static void gameOver();
  static void UpdateDamage();
  static void AddScore(int ScoreToAdd);
  static void HandlePlayerBlinkAnim();
  // The play display (buttons, counters, health bar) shown or hidden.
  static void showPlayDisplay(bool shown);
  static void set_Time_Scale(int value);
  static void pause_audio_rintangan(bool value);

  void SetTimerOn20second();
  void UpdateScoreText();
  void SetTimeOver();
  void SetBGSound_And_TimeScale();
  bool Set_Kunai_Button();
  engine::Routine SetPanelGameOver(float seconds);

  // The fill colour of the health bar for value v of maximum m.
  static engine::Color healthColour(const engine::Engine& e, float v, float m);
};

}  // namespace Velbrin
