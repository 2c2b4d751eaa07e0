#include "game/level/checkpoint_run.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/store/settings_store.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/gates/lock_batas.hpp"
#include "game/level/pickups/setting_coin.hpp"
#include "game/level/pickups/setting_efek_api.hpp"
#include "game/level/pickups/setting_item_hp.hpp"
#include "game/level/pickups/setting_item_shuriken.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using namespace engine;

namespace {
bool pending = false;       // CONTINUE asked for: the next load of the level resumes at the flag
bool resumeDue = false;     // this load resumes, on its first frame
bool scoreSettled = false;  // a kill past the flag started counting: the flag's score is fixed
std::vector<RoutineId> countsSinceFlag;

// The level's engine: the one its play manager runs on (none outside a level).
Engine* levelEngine() { return GameManager::i ? &GameManager::i->engine() : nullptr; }
int activeScene() { return levelEngine() ? levelEngine()->scenes().activeScene().buildIndex : -1; }

// Everything of the kinds a run uses up, standing behind the flag, leaves the resumed run.
template <class T>
void removeBehind(Engine& e, float x) {
  for (T* b : e.findObjectsOfType<T>())
    if (b->object().position().x < x) b->object().setActive(false);
}

// Monsters and flyers: the placed copies on the layers "Enemy" and "Bird" (their parts share the
// layer, so a copy is taken whole and its parts are not looked at).
void removeFoesBehind(Object& o, float x, int enemy, int bird) {
  if (o.layer() == enemy || o.layer() == bird) {
    if (o.position().x < x) o.setActive(false);
    return;
  }
  for (Object* c : o.children())
    if (c->activeSelf()) removeFoesBehind(*c, x, enemy, bird);
}
}  // namespace

CheckpointRun::AtFlag& CheckpointRun::state() {
  static AtFlag s;
  return s;
}
const CheckpointRun::AtFlag& CheckpointRun::atFlag() { return state(); }

void CheckpointRun::levelLoaded(int buildIndex) {
  resumeDue = pending && state().scene == buildIndex;
  pending = false;
  countsSinceFlag.clear();
  scoreSettled = resumeDue;
  if (!resumeDue) state() = AtFlag{};
}

void CheckpointRun::reach(Vec2 flag) {
  PlayerController* hero = PlayerController::i.get();
  GameManager* gm = GameManager::i.get();
  const int scene = activeScene();
  if (!hero || hero->dead || !gm) return;
  if (state().scene == scene && flag.x <= state().flag.x) return;
  AtFlag& s = state();
  s.scene = scene;
  s.flag = flag;
  s.health = hero->healthPoint;
  s.gold = gm->gold;
  s.bonus = gm->bonus;
  s.peluru = gm->peluru;
  s.coinsTaken = gm->coinsTaken;
  s.hit = gm->hit;
  s.timeLeft = gm->TimeLimit;
  s.score = ScoreManager::instance() ? ScoreManager::instance()->Score : 0;
  scoreSettled = false;
  countsSinceFlag.clear();
  log("checkpoint reached at x " + std::to_string(static_cast<int>(flag.x)) + " with " +
      std::to_string(s.health) + " health");
}

void CheckpointRun::followScore() {
  if (state().scene < 0 || scoreSettled || !ScoreManager::instance()) return;
  state().score = ScoreManager::instance()->Score;
}

void CheckpointRun::scoreCounting(RoutineId count) {
  if (state().scene < 0) return;
  followScore();
  scoreSettled = true;
  countsSinceFlag.push_back(count);
}

bool CheckpointRun::canContinue() {
  const GameManager* gm = GameManager::i.get();
  return state().scene >= 0 && state().scene == activeScene() && gm && gm->TimeLimit > 0;
}

void CheckpointRun::continueFromFlag() {
  if (!canContinue()) return;
  if (ScoreManager* score = ScoreManager::instance()) {
    for (RoutineId id : countsSinceFlag) score->stopRoutine(id);
    score->Score = state().score;
    settings(*levelEngine()).setInt(PlayerPrefs_TAG::TAG_SCORE, score->Score);
  }
  countsSinceFlag.clear();
  pending = true;
  log("continue from the checkpoint at x " + std::to_string(static_cast<int>(state().flag.x)));
  Engine& e = *levelEngine();
  e.scenes().loadScene(e.scenes().activeScene().name);
  e.time().timeScale = 1;
}

bool CheckpointRun::resuming() { return resumeDue; }

void CheckpointRun::resumeAtFlag() {
  if (!resumeDue) return;
  resumeDue = false;
  const AtFlag& s = state();
  if (GameManager* gm = GameManager::i.get()) {
    gm->gold = s.gold;
    gm->bonus = s.bonus;
    gm->peluru = s.peluru;
    gm->coinsTaken = s.coinsTaken;
    gm->hit = s.hit;
    gm->TimeLimit = s.timeLeft;
  }
  if (PlayerController* hero = PlayerController::i.get()) {
    hero->object().setPosition({s.flag.x, s.flag.y + 3});
    if (PlayerController::rb) PlayerController::rb->setVelocity({0, 0});
    hero->healthPoint = s.health;
    GameManager::RefreshCurrentHealth(s.health);
  }
  Engine* e = levelEngine();
  if (!e) return;
  const float x = s.flag.x;
  const int enemy = Layers::index("Enemy"), bird = Layers::index("Bird");
  for (Object* root : e->roots()) removeFoesBehind(*root, x, enemy, bird);
  removeBehind<SettingCoin>(*e, x);
  removeBehind<SettingItemHp>(*e, x);
  removeBehind<SettingItemShuriken>(*e, x);
  removeBehind<SettingEfekApi>(*e, x);
  removeBehind<LockBatas>(*e, x);
}

}  // namespace Velbrin
