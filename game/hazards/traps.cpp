/*
 * Runs the level's traps: the travelling blade, the ledge saw, the swinging axe and its chain.
 * Movement happens in update(), while hits come from onTriggerStay, which repeats during contact,
 * so the damaging traps keep a game-clock stamp that holds back the next hit for half a second.
 * Blade and saw share knockUpHit and humTowards; axe and chain share pushHeroAway. The hero is
 * reached through PlayerController::i, and its absence is tolerated.
 */
#include "game/hazards/traps.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/slider.hpp"
#include "game/hazards/platforms.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/damage_number.hpp"
#include "game/level/pause.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now(const engine::Engine& e) { return e.time().time; }

void showNumber(const Ref<Object>& templ, int damage, Vec2 at) {
  if (!templ) return;
  // The number is written into the template first, so that the instance made from it already shows
  // this hit's damage.
  writeDamageText(*templ, damage, 20);
  templ->engine().instantiate(*templ, at, 0);
}

// The blade's and the saw's hit: a throw upwards with damage, the number, and the knocked state.
void knockUpHit(const Engine& e, const Ref<Object>& textDamage, int damage, int force, double& delay) {
  PlayerController* hero = PlayerController::i.get();
  GameManager::PlayerKnockUpAndGiveDamage(damage, force, hero ? hero->kena_rintangan : nullptr);
  if (hero) showNumber(textDamage, damage, hero->object().position());
  if (hero && hero->grounded) PlayerController::PlayKnockedAnim();
  // `delay` is the caller's own stamp. A hit at 12.0 s allows the next one only after 12.5 s,
  // since callers compare strictly.
  delay = now(e) + 0.5;
}

// Pushes the hero away from x, while the health bar is above 0.
void pushHeroAway(Collider& heroCollider, float fromX, float strength) {
  GameManager* gm = GameManager::i.get();
  if (!gm || !gm->healthBar || gm->healthBar->value() <= 0) return;
  Rigidbody2D* body = heroCollider.object().getComponentInParent<Rigidbody2D>();
  PlayerController* hero = PlayerController::i.get();
  if (!body || !hero) return;
  // A hero exactly at fromX is pushed to the left.
  body->addForce({hero->object().position().x > fromX ? strength : -strength, 0});
}
}  // namespace

// Once the hero is dead the main camera takes its place as the listener. `target` is the trap's
// own reference, so the change lasts beyond this call.
void humTowards(AudioSource* hum, const Object& trap, Ref<Object>& target) {
  if (PlayerController::i && PlayerController::i->dead)
    if (Camera* main = Camera::main()) target = &main->object();
  if (!hum || !target) return;
  const float d = Vec2::distance(trap.position(), target->position());
  // The step of 1 is as wide as the whole volume range, so one call switches the hum fully on or
  // off; at exactly 27 units it is on.
  hum->volume = std::clamp(hum->volume + (d > 27 ? -1.0f : 1.0f), 0.0f, 1.0f);
}

void blade::onCreate() {
  chooseMode();
  speed = 6;
  damage = 10;
}

void blade::onStart() {
  // A template cannot point at the scene's pause panel: take the one of the level's pause screen.
  if (!panel_pause)
    if (Pause* pause = engine().findObjectOfType<Pause>()) panel_pause = pause->panelPause;
  suara = getComponent<AudioSource>();
  // Silent until the first update has measured the distance to the hero.
  if (suara) suara->volume = 0;
  if (PlayerController::i) target = &PlayerController::i->object();
}

void blade::update() {
  // The turn is a fixed amount per frame and does not scale with deltaTime, so it has to be
  // stopped explicitly during a pause; the travel below does scale with it.
  if (!(panel_pause && panel_pause->activeSelf()) && gameTime().timeScale > 0) object().rotate(6);
  step(object(), speed, gameTime().deltaTime);
  humTowards(suara.get(), object(), target);
}

void blade::onTriggerStay(Collider& other) {
  if (isHeroCollider(other) && now(engine()) > delay) knockUpHit(engine(), textDamage, damage, 17, delay);
}

void saw::onStart() {
  damage = 10;
  localScaleX = object().localScale().x;
  suara = getComponent<AudioSource>();
  if (suara) suara->volume = 0;
  if (PlayerController::i) target = &PlayerController::i->object();
}

void saw::update() {
  // The ray looks along the direction set in the previous update. A miss flips moveRight before
  // the move, so the saw turns and already steps back from the edge in the same frame.
  if (PhysicsWorld* world = engine().get<PhysicsWorld>(); world && castPoint)
    if (!world->raycast(castPoint->position(), dir, range, ground)) moveRight = !moveRight;
  const float dt = gameTime().deltaTime;
  const Vec2 s = object().localScale();
  const Vec2 p = object().position();
  if (moveRight) {
    dir = {1, 0};
    // The width kept from onStart gives the size and the branch gives the sign, so repeating this
    // every frame does not flip the sprite back and forth.
    object().setLocalScale({localScaleX, s.y});
    object().setPosition({p.x + 5 * dt, p.y});
  } else {
    dir = {-1, 0};
    object().setLocalScale({-localScaleX, s.y});
    object().setPosition({p.x - 5 * dt, p.y});
  }
  humTowards(suara.get(), object(), target);
}

void saw::onTriggerStay(Collider& other) {
  if (isHeroCollider(other) && now(engine()) > delay) knockUpHit(engine(), textDamage, damage, 15, delay);
}

void swingAxe::onStart() { rb = getComponent<Rigidbody2D>(); }

void swingAxe::update() {
  // The stamp starts at 0, so the first kick comes as soon as the game clock has passed 0, and
  // later ones more than 8 s apart.
  if (delay < now(engine())) {
    if (rb) rb->addForce({force, 0});
    delay = now(engine()) + 8;
  }
}

void swingAxe::onTriggerStay(Collider& other) {
  // Hits have their own stamp, delay2, because `delay` times the kicks.
  if (!isHeroCollider(other) || now(engine()) <= delay2) return;
  PlayerController* hero = PlayerController::i.get();
  if (hero && hero->grounded) PlayerController::PlayKnockedAnim();
  // Pushing before the damage means the health bar is judged as it stood before this hit.
  pushHeroAway(other, object().position().x, 3000);
  GameManager::GiveDamageToPlayer(damage, hero ? hero->kena_rintangan : nullptr);
  if (hero) {
    Vec2 h = hero->object().position();
    // The number appears one unit beyond the hero on the side away from the axe: with the axe at x
    // = 10, a hero at 9 gets it at 8 and a hero at 11 gets it at 12.
    showNumber(textDamage, damage, {h.x < object().position().x ? h.x - 1 : h.x + 1, h.y});
  }
  delay2 = now(engine()) + 0.5;
}

void Chain::onTriggerStay(Collider& other) {
  // There is no stamp here, so the push repeats for as long as contact lasts and the health bar is
  // above 0.
  if (isHeroCollider(other)) pushHeroAway(other, object().position().x, 5000);
}

void saw::describe(engine::TypeBuilder<saw>& type) {
  ENGINE_FIELDS(type, textDamage, moveRight, ground, range, castPoint);
}

void swingAxe::describe(engine::TypeBuilder<swingAxe>& type) {
  // Damage and force are described here and not overwritten in onStart, unlike the saw's damage,
  // which is reset to 10 there.
  ENGINE_FIELDS(type, damage, force, textDamage);
}

void blade::describe(engine::TypeBuilder<blade>& type) {
  TravelBetweenBounds::describeTravel(type);
  ENGINE_FIELDS(type, panel_pause, textDamage);
}
}  // namespace Velbrin
