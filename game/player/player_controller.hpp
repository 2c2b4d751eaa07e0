#pragma once
#include <array>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/layer_mask.hpp"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class ParticleSystem;
class Rigidbody2D;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// The hero: reads the joystick and buttons, runs and turns on the physics, jumps, strikes the
// three-step sword combo and in the air, throws shurikens, takes the knocked state after hits,
// and drives its animation parameters. One per level scene.
class PlayerController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PlayerController>& type);
  static inline engine::Ref<PlayerController> i;
  static inline engine::Ref<engine::Rigidbody2D> rb;
  static inline engine::Ref<engine::Animator> anim;

  engine::Ref<engine::Object> slash, slash2, slash3;
  int comboCount = 0;
  float maxComboDelay = 0.9f;
  double lastClickedTime = 0;
  int knockUpForce = 15;
  bool knock = false;
  engine::Ref<engine::Object> mata_laser;
  engine::Ref<engine::Object> skin;
  std::vector<engine::Ref<engine::ParticleSystem>> particle_power_up;
  int healthPoint = 0;
  int damageShuriken = 0;
  int damageSword = 0;
  float speed = 0;
  bool facingRight = true;
  bool grounded = false;
  engine::Ref<engine::Object> groundCheck;
  float groundRadius = 1;
  engine::LayerMask whatIsGround;
  engine::Ref<engine::Collider> SwordCollider;
  float jumpForce = 20;
  float jumpCount = 0;
  float JumpValue = 1;
  engine::Ref<engine::Object> ShurikenApi;
  std::array<engine::Ref<engine::Object>, 4>
      Shuriken;  // the ordinary kinds; scene keys Shuriken_0 .. Shuriken_3
  bool shurikenAttack = false, runShuriken = false, jumpShuriken = false;
  bool jumpsword = false;
  bool jump = false;
  bool dead = false;
  bool isMove = false;
  const engine::AudioClip* jumpSound = nullptr;
  const engine::AudioClip* pedang = nullptr;
  const engine::AudioClip* hiya = nullptr;
  const engine::AudioClip* shuriken = nullptr;
  const engine::AudioClip* kena_enemy = nullptr;
  const engine::AudioClip* kena_rintangan = nullptr;
  const engine::AudioClip* run_sound = nullptr;
  engine::Vec2 SenjataPos;
  double delay = 0;
  float horizontal = 0;
  engine::Ref<engine::AudioSource> SuaraRun;

  void onCreate() override;
  void onStart() override;
  void update() override;
  void fixedUpdate() override;
  void onDisable() override;

  static void PlayKnockedAnim();
  static void SetSpeed(float speed);
  void Set_Attribute();

  // Animation events.
  void return1();
  void return2();
  void return3();
  void SwordAttack();
  void slashparticle();
  void slashparticleV2();
  void slashparticleV3();
  void DisableHurt();

  // What a throw press does now, by ammunition, the fire power-up and the hero's motion.
  enum class Throw { Ordinary, Fire, None, Unchanged };
  struct ThrowChoice {
    Throw projectile;
    bool shurikenAttack, runShuriken, jumpShuriken;
  };
  static ThrowChoice chooseThrow(int ammunition, bool fire, engine::Vec2 velocity, bool jumping);

 private:
  void Input();
  void AnimationFlags();
  void makeThrow();
  void spawnProjectile(const engine::Object* templ);
  engine::Routine dropIn(engine::Ref<engine::Rigidbody2D> body);
  engine::Routine knocked();
  engine::Routine swordWindow();
  engine::Routine slashEffect(engine::Ref<engine::Object> effect);
  void setBool(const char* name, bool v);
  void setFloat(const char* name, float v);
};

}  // namespace Velbrin
