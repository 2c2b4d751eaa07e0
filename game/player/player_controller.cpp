/*
 * Turns buttons and the axis into the hero's motion, attacks, sounds and animation parameters.
 * Each frame update() runs Input(), which publishes the flags left by the frame before and then
 * sets new ones from the presses; fixedUpdate() senses the ground and sets the running speed.
 * Animation events carry the combo on and start the timed sword and slash routines. The flags
 * knock, jump, grounded and dead link these paths and decide which presses count. A death disables
 * the component, and onDisable() passes control to PlayerDeadController.
 */
#include "game/player/player_controller.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/player/hero_level.hpp"
#include "game/player/player_dead_controller.hpp"
#include "game/player/skin_colours.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/stats_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now(const engine::Engine& e) { return e.time().time; }
}  // namespace

void PlayerController::setBool(const char* name, bool v) {
  if (anim) anim->setBool(name, v);
}
void PlayerController::setFloat(const char* name, float v) {
  if (anim) anim->setFloat(name, v);
}

void PlayerController::onCreate() {
  claimSceneInstance(this, i);
  rb = getComponent<Rigidbody2D>();
  anim = getComponent<Animator>();
  auto* run = object().addComponent<AudioSource>();
  run->clip = run_sound;
  run->playOnAwake = false;
  run->loop = true;
  // A sound effect: half volume, through the effects group of the effects slider.
  run->volume = 0.5f;
  run->output = AudioManager::effectsGroup();
  SuaraRun = run;
  // The hero drops into the level from above its start.
  object().setLocalPosition({-10.204f, 20});
  startRoutine(dropIn(rb));
}

void PlayerController::onStart() {
  for (auto& p : particle_power_up)
    if (p) p->object().setActive(false);
  if (rb) rb->gravityScale = 5;
  Set_Attribute();
}

void PlayerController::Set_Attribute() {
  // Without a stats manager the fields keep the values they have, and the health bar starts from
  // that healthPoint.
  if (Stats_Manager* stats = Stats_Manager::instance()) {
    healthPoint = stats->current_hp;
    speed = stats->current_speed;
    damageShuriken = stats->current_shurikenDamage;
    damageSword = stats->current_swordDamage;
  }
  HeroLevel::of(engine()).startHealthBar(healthPoint);
}

void PlayerController::update() {
  Input();
  HeroLevel::of(engine()).showHealth(healthPoint);
  // This follows Input(), so a jump from the ground is paid back while grounded is still true.
  // With JumpValue 1 the press takes the count to 0, this line returns it to 1, and one more jump
  // is left for the air.
  if (grounded) jumpCount = JumpValue;

  const bool finished = HeroLevel::of(engine()).finished();
  // A time scale other than 1 counts as not moving, so a pause or slow motion silences the running
  // sound too.
  if (horizontal == 0 || dead || gameTime().timeScale != 1 || knock || jump || finished) {
    isMove = false;
    if (SuaraRun && SuaraRun->isPlaying()) SuaraRun->stop();
  } else {
    isMove = true;
    if (SuaraRun && !SuaraRun->isPlaying()) SuaraRun->play();
  }

  const Vec2 slashScale{facingRight ? 1.0f : -1.0f, 1};
  for (auto* s : {&slash, &slash2, &slash3})
    if (*s) (*s)->setLocalScale(slashScale);

  // Clears only the count; the SwordAtk parameters are left to return1(), return2() and return3().
  if (now(engine()) - lastClickedTime > maxComboDelay) comboCount = 0;
  // After the finish the power-up visuals below keep their last state, while the input and the
  // running sound above are still handled.
  if (finished) return;

  const bool fire = HeroLevel::of(engine()).firePowerUp();
  if (skin) skin->setActive(!fire);
  if (mata_laser) mata_laser->setActive(fire);
  for (auto& p : particle_power_up)
    if (p) p->object().setActive(fire);

  if (ShopManager* shop = ShopManager::Instance()) {
    int equipped = shop->equippedSkin();
    // A negative index leaves the particles their own start colour; passing it to skinColour()
    // would turn them white.
    if (equipped >= 0)
      for (auto& p : particle_power_up)
        if (p) p->startColor = skinColour(equipped);
  }
}

void PlayerController::fixedUpdate() {
  // Without a physics world or a groundCheck object, grounded keeps its last value.
  if (PhysicsWorld* world = engine().get<PhysicsWorld>(); world && groundCheck)
    grounded = world->overlapCircle(groundCheck->position(), groundRadius, whatIsGround) != nullptr;
  setBool("Ground", grounded);
  horizontal = engine::Input::getAxis(engine(), "Horizontal");
  // The ground state and the axis are refreshed before this return because update() reads them
  // even when the hero is dead or in a standing throw. Speed and facing then stay as they are.
  if (dead || shurikenAttack) return;
  setFloat("Speed", std::fabs(horizontal));
  // Only the horizontal part is replaced; the vertical part belongs to gravity and the jump.
  if (rb) rb->setVelocity({speed * horizontal, rb->velocity().y});
  // With the axis at 0 neither side holds, so a standing hero keeps its facing. Negating x mirrors
  // the object at its own size: 0.5 becomes -0.5.
  if ((horizontal > 0 && !facingRight) || (horizontal < 0 && facingRight)) {
    facingRight = !facingRight;
    Vec2 s = object().localScale();
    object().setLocalScale({-s.x, s.y});
  }
}

void PlayerController::AnimationFlags() {
  if (dead) {
    // Hands over to the death effect (onDisable).
    setEnabled(false);
  } else if (!knock) {
    // The throw flags are settled in order: a standing throw clears the other two and a running
    // throw clears the jumping one, so at most one of the three parameters is set.
    if (shurikenAttack) {
      jumpShuriken = false;
      runShuriken = false;
      setBool("ShurikenAtk", true);
      setFloat("Speed", 0);
    } else {
      setBool("ShurikenAtk", false);
    }
    setBool("runShuriken", runShuriken);
    if (runShuriken) {
      shurikenAttack = false;
      jumpShuriken = false;
    }
    if (jumpShuriken) {
      shurikenAttack = false;
      runShuriken = false;
      setBool("jumpShuriken", true);
      setFloat("Speed", 0);
    } else {
      setBool("jumpShuriken", false);
    }
    if (jumpsword) {
      setBool("jumpSword", true);
      setFloat("Speed", 0);
    } else {
      setBool("jumpSword", false);
    }
    // Follows the ground sensor, not the button, so walking off an edge also counts as a jump and
    // allows the air strike.
    jump = !grounded;
  }
  if (knock && !dead) {
    setBool("Knock", true);
    shurikenAttack = jumpShuriken = runShuriken = jumpsword = false;
  } else {
    knock = false;
    setBool("Knock", false);
  }
}

void PlayerController::Input() {
  // Publishes the old flags before the presses below replace them. A throw pressed in frame 10
  // reaches the animator in frame 11, where its flag is then cleared, and the parameter returns to
  // false in frame 12.
  AnimationFlags();
  if (knock) return;

  if (engine::Input::getButtonDown(engine(), "kunai") && !dead && now(engine()) > delay) {
    // A throw at 10.0 s blocks the next until after 10.3 s. The wait starts even when makeThrow()
    // finds nothing to throw.
    delay = now(engine()) + 0.3;
    makeThrow();
  } else {
    shurikenAttack = jumpShuriken = runShuriken = false;
  }

  if (engine::Input::getButtonDown(engine(), "Jump") && !dead && jumpCount > 0) {
    jump = true;
    setBool("Ground", !grounded);
    SfxManager::PlaySfx(jumpSound);
    // Sets the velocity instead of adding to it, so a jump during a fall rises as fast as one from
    // the ground. fixedUpdate() sets the horizontal part again from the axis.
    if (rb) rb->setVelocity({0, jumpForce});
    jumpCount -= 1;
  }

  const bool sword = engine::Input::getButtonDown(engine(), "sword");
  if (sword && !dead && grounded) {
    lastClickedTime = now(engine());
    // Only the first press starts an animation. Later ones are just counted, up to 3, and
    // return1() and return2() read the count to decide whether the next strike follows.
    if (comboCount++ == 0) {
      setBool("SwordAtk1", true);
      setFloat("Speed", 0);
    }
    comboCount = std::clamp(comboCount, 0, 3);
    jumpsword = false;
    jump = false;
  } else if (sword && !dead && jump) {
    jumpsword = true;
  } else {
    jumpsword = false;
  }
}

// The first matching case wins, and with the fire power-up the ammunition is not looked at.
// Ammunition 3 at velocity (0, 0) gives a standing Ordinary throw, and ammunition 0 without fire
// gives None. Velocity (5, -2) without jumping fits no case and gives Unchanged. The motion tests
// come before the jumping ones, so a vertical speed of exactly 0 in mid-air counts as standing or
// running.
PlayerController::ThrowChoice PlayerController::chooseThrow(int p, bool f, Vec2 v, bool jumping) {
  const bool still = v.x == 0 && v.y == 0, running = v.x != 0 && v.y == 0;
  if (p > 0 && !f && still) return {Throw::Ordinary, true, false, false};
  if (f && still) return {Throw::Fire, true, false, false};
  if (p > 0 && !f && running) return {Throw::Ordinary, false, true, false};
  if (f && running) return {Throw::Fire, false, true, false};
  if (f && jumping) return {Throw::Fire, false, false, true};
  if (p > 0 && !f && jumping) return {Throw::Ordinary, false, false, true};
  if (p <= 0 && !f) return {Throw::None, false, false, false};
  return {Throw::Unchanged, false, false, false};
}

void PlayerController::makeThrow() {
  const Vec2 v = rb ? rb->velocity() : Vec2{};
  HeroLevel& level = HeroLevel::of(engine());
  ThrowChoice c = chooseThrow(level.ammunition(), level.firePowerUp(), v, jump);
  // Unchanged leaves the flags alone, whereas None goes on and clears all three.
  if (c.projectile == Throw::Unchanged) return;
  shurikenAttack = c.shurikenAttack;
  runShuriken = c.runShuriken;
  jumpShuriken = c.jumpShuriken;
  if (c.projectile == Throw::Ordinary) {
    level.setAmmunition(level.ammunition() - 1);
    int equipped = ShopManager::Instance() ? ShopManager::Instance()->equippedShuriken() : -1;
    // No shop, nothing equipped or an index outside the array falls back to the first kind: 2
    // picks Shuriken[2], 7 picks Shuriken[0].
    spawnProjectile(Shuriken[equipped >= 0 && equipped < static_cast<int>(Shuriken.size()) ? equipped : 0].get());
  } else if (c.projectile == Throw::Fire && ShurikenApi) {
    // The template is tinted before spawnProjectile() copies it, so the copy starts out red.
    if (auto* ps = ShurikenApi->getComponentInChildren<ParticleSystem>(true)) ps->startColor = {1, 0, 0, 1};
    spawnProjectile(ShurikenApi.get());
  }
}

void PlayerController::spawnProjectile(const Object* templ) {
  SfxManager::PlaySfx(shuriken);
  // The hero's origin is at its feet: throw from a quarter of the body's height below its middle,
  // clear of the floor (from the feet a standing throw would burst in the ground at once).
  float height = 0.5f;
  if (const auto* body = getComponent<BoxCollider2D>())
    height = (body->offset.y - 0.25f * body->size.y) * std::fabs(object().lossyScale().y);
  SenjataPos = object().position() + Vec2{facingRight ? 1.0f : -1.0f, height};
  if (templ) instantiate(*templ, SenjataPos, facingRight ? -90.0f : 90.0f);
}

void PlayerController::PlayKnockedAnim() {
  if (i && i->object().activeInHierarchy()) i->startRoutine(i->knocked());
}

// The drop into the level: lighter gravity for two seconds, the play display hidden until the
// hero has landed, and the level's title taken away a few seconds later.
Routine PlayerController::dropIn(Ref<Rigidbody2D> body) {
  // Counted from the start, gravity returns to 5 after 2 s, the play display after 3.5 s, and the
  // title goes after 6.5 s.
  co_await seconds(0);
  HeroLevel::of(engine()).showPlayDisplay(false);
  if (body) body->gravityScale = 2;
  co_await seconds(2);
  if (body) body->gravityScale = 5;
  co_await seconds(1.5);
  HeroLevel::of(engine()).showPlayDisplay(true);
  co_await seconds(3);
  if (Object* title = findObject("Judul")) title->setActive(false);
}

Routine PlayerController::knocked() {
  // The knock lasts 0.3 s unless DisableHurt() or the hero's death ends it sooner; meanwhile
  // Input() ignores the buttons.
  co_await nextFrame();
  knock = true;
  co_await seconds(0.3);
  knock = false;
}

void PlayerController::SetSpeed(float s) {
  if (i) i->speed = s;
}

void PlayerController::return1() {
  // A count of 2 or 3 means another press came during the first strike; 1, or 0 after the timeout,
  // ends the combo.
  if (comboCount > 1) {
    setBool("SwordAtk2", true);
    setFloat("Speed", 0);
  } else {
    setBool("SwordAtk1", false);
    comboCount = 0;
  }
}

void PlayerController::return2() {
  if (comboCount > 2) {
    setBool("SwordAtk3", true);
    setFloat("Speed", 0);
  } else {
    setBool("SwordAtk2", false);
    comboCount = 0;
  }
}

void PlayerController::return3() {
  setBool("SwordAtk1", false);
  setBool("SwordAtk2", false);
  setBool("SwordAtk3", false);
  comboCount = 0;
}

void PlayerController::SwordAttack() { startRoutine(swordWindow()); }

Routine PlayerController::swordWindow() {
  co_await nextFrame();
  if (SwordCollider) SwordCollider->setEnabled(true);
  co_await seconds(0.1);
  if (SwordCollider) SwordCollider->setEnabled(false);
}

void PlayerController::slashparticle() {
  SfxManager::PlaySfx(pedang);
  SfxManager::PlaySfx(hiya);
  startRoutine(slashEffect(slash));
}
void PlayerController::slashparticleV2() {
  SfxManager::PlaySfx(pedang);
  SfxManager::PlaySfx(hiya);
  startRoutine(slashEffect(slash2));
}
void PlayerController::slashparticleV3() {
  SfxManager::PlaySfx(pedang);
  SfxManager::PlaySfx(hiya);
  startRoutine(slashEffect(slash3));
}

// The reference is taken by value, so the routine holds its own copy across the waits. It is
// tested again after each one because the effect may be gone by then.
Routine PlayerController::slashEffect(Ref<Object> effect) {
  co_await nextFrame();
  if (!effect) co_return;
  effect->setActive(true);
  for (ParticleSystem* ps : effect->getComponentsInChildren<ParticleSystem>()) ps->play();
  co_await seconds(0.2);
  if (!effect) co_return;
  for (ParticleSystem* ps : effect->getComponentsInChildren<ParticleSystem>()) ps->stop();
  effect->setActive(false);
}

void PlayerController::DisableHurt() { knock = false; }

void PlayerController::onDisable() {
  // Being disabled for another reason than death must not start the death effect.
  if (!dead) return;
  if (auto* death = getComponent<PlayerDeadController>()) death->setEnabled(true);
}

void PlayerController::describe(engine::TypeBuilder<PlayerController>& type) {
  ENGINE_FIELDS(type,
      slash, slash2, slash3, maxComboDelay, knockUpForce, mata_laser, skin, particle_power_up, groundCheck,
      groundRadius, whatIsGround, SwordCollider, jumpForce, JumpValue, ShurikenApi, jumpSound, pedang, hiya,
      shuriken, kena_enemy, kena_rintangan, run_sound);
  type.fieldList("Shuriken_", 0, &PlayerController::Shuriken);
  ENGINE_OPS(type,
      return1, return2, return3, SwordAttack, slashparticle, slashparticleV2, slashparticleV3, DisableHurt);
}

}  // namespace Velbrin
