/*
 * Ties string names to C++ types, members and methods so that the registry can find them by name.
 * Enums are entered first, then each behaviour in a chain where field() pairs a name with a data
 * member and op() pairs one with a method. The strings are separate from the identifiers, so
 * renaming a member in C++ leaves its registered name as it was. State that monsters work out
 * while running, such as GetReward or Hurt, is not entered.
 */
#include "game/enemies/register_combat_types.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/enemies/head_enemy.hpp"
#include "game/enemies/laser_controller.hpp"
#include "game/enemies/lock_batas.hpp"
#include "game/enemies/melee_enemy.hpp"
#include "game/enemies/unlock_locked_manager.hpp"
#include "game/player/color_slash_controller.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/ground_check.hpp"
#include "game/player/sword_change.hpp"
#include "game/player/sword_controller.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerCombatTypes() {
  // The numbers are written out by hand, so renumbering Sesion in its header does not change this
  // table; the two have to be kept equal. A section added to the enum has no name here until it
  // gets its own pair.
  engine::registerEnum<Sesion>({{"sesion_0", 0}, {"sesion_1", 1}, {"sesion_2", 2},
                                {"sesion_3", 3}, {"sesion_4", 4}, {"sesion_5", 5}});
  // This is the namespace-level EnemyName of the walking monsters, not the enum of the same name
  // inside BirdAI.
  engine::registerEnum<EnemyName>({{"monster_helmet", 0}, {"monster_hairy", 1}, {"monster_one_eye", 2},
                                   {"monster_spider", 3}, {"monster_turtle", 4}, {"monster_hedgehog", 5}});
  engine::registerEnum<Animasi>({{"ada_stun", 0}, {"gada_stun", 1}});
  engine::registerEnum<AttackType>({{"normal", 0}, {"can_shoot", 1}});
  // Both EnemyName enums count from 0, so 1 means monster_hairy for a walking monster but
  // skull_bird for a flyer. The qualified type keeps the two tables apart.
  engine::registerEnum<BirdAI::EnemyName>({{"horn_bird", 0}, {"skull_bird", 1}, {"blue_bat", 2}});
  using E = EnemyAI;
  // Members that come from Monster, such as sesion, HealthPoint and slider, are listed here beside
  // EnemyAI's own, because a chain names its members one by one. Melee and DisableHurtAnim are
  // entered as operations, so they are reachable by name as well as by a C++ call, and a change to
  // their signatures touches this entry too.
  TypeRegistry::add<EnemyAI>("EnemyAI")
      .field("sesion", &E::sesion)
      .field("AIName", &E::AIName)
      .field("animasiType", &E::animasiType)
      .field("attackType", &E::attackType)
      .field("range", &E::range)
      .field("range2", &E::range2)
      .field("range_enemy", &E::range_enemy)
      .field("CastPoint", &E::CastPoint)
      .field("CastPoint2", &E::CastPoint2)
      .field("CastPoint3", &E::CastPoint3)
      .field("ground", &E::ground)
      .field("player", &E::player)
      .field("enemy", &E::enemy)
      .field("speed", &E::speed)
      .field("damageOnHead", &E::damageOnHead)
      .field("HealthPoint", &E::HealthPoint)
      .field("min_dmg", &E::min_dmg)
      .field("max_dmg", &E::max_dmg)
      .field("Fill", &E::Fill)
      .field("slider", &E::slider)
      .field("darah", &E::darah)
      .field("DeadEffect", &E::DeadEffect)
      .field("moveRight", &E::moveRight)
      .field("kena_pedang", &E::kena_pedang)
      .field("kena_kunai", &E::kena_kunai)
      .field("dead", &E::dead)
      .field("GoldReward", &E::GoldReward)
      .field("laser_point", &E::laser_point)
      .field("bullet", &E::bullet)
      .field("laser_eye", &E::laser_eye)
      .field("laser_sound", &E::laser_sound)
      .field("laser_range", &E::laser_range)
      .field("attack_range", &E::attack_range)
      .op("Melee", &E::Melee)
      .op("DisableHurtAnim", &E::DisableHurtAnim);
  using F = BirdAI;
  // Nothing carries over from the EnemyAI chain: a member added to Monster gets a registered name
  // for both kinds only with a line in each chain.
  TypeRegistry::add<BirdAI>("BirdAI")
      .field("sesion", &F::sesion)
      .field("AIName", &F::AIName)
      .field("follow_range", &F::follow_range)
      .field("attack_range", &F::attack_range)
      .field("HealthPoint", &F::HealthPoint)
      .field("speed", &F::speed)
      .field("Fill", &F::Fill)
      .field("slider", &F::slider)
      .field("darah", &F::darah)
      .field("moveRight", &F::moveRight)
      .field("DeadEffect", &F::DeadEffect)
      .field("bullet", &F::bullet)
      .field("laser_eye", &F::laser_eye)
      .field("laser_eye2", &F::laser_eye2)
      .field("bird_sound", &F::bird_sound)
      .field("laser_sound", &F::laser_sound)
      .field("kena_pedang", &F::kena_pedang)
      .field("kena_kunai", &F::kena_kunai)
      .field("dead", &F::dead)
      .field("GoldReward", &F::GoldReward)
      .op("DisableHurt", &F::DisableHurt);
  using L = LaserController;
  // `damage` has a name here, yet onCreate replaces its value whenever damageFor knows the map and
  // level; a registered value lasts only for indices outside its table. The target, body,
  // direction and angle are left out because onCreate and onStart work them out.
  // LaserController::describe lists the same six fields, and neither list follows a change in the
  // other.
  TypeRegistry::add<LaserController>("LaserController")
      .field("textDamage", &L::textDamage)
      .field("damage", &L::damage)
      .field("speed", &L::speed)
      .field("tambahan_angle", &L::tambahan_angle)
      .field("laser_particle", &L::laser_particle)
      .field("kena_objek", &L::kena_objek);
  using U = UnlockLockedManager;
  // The managers and the two numbered groups of operations run from 0 to 5, the same range as the
  // Sesion values above. A further section would need a manager field and one operation in each
  // group, besides its enum pair.
  TypeRegistry::add<UnlockLockedManager>("UnlockLockedManager")
      .field("lockedManager0", &U::lockedManager0)
      .field("lockedManager1", &U::lockedManager1)
      .field("lockedManager2", &U::lockedManager2)
      .field("lockedManager3", &U::lockedManager3)
      .field("lockedManager4", &U::lockedManager4)
      .field("lockedManager5", &U::lockedManager5)
      .op("min_unlock_count_0", &U::min_unlock_count_0)
      .op("min_unlock_count_1", &U::min_unlock_count_1)
      .op("min_unlock_count_2", &U::min_unlock_count_2)
      .op("min_unlock_count_3", &U::min_unlock_count_3)
      .op("min_unlock_count_4", &U::min_unlock_count_4)
      .op("min_unlock_count_5", &U::min_unlock_count_5)
      .op("Destroy_batas_trigger_0", &U::Destroy_batas_trigger_0)
      .op("Destroy_batas_trigger_1", &U::Destroy_batas_trigger_1)
      .op("Destroy_batas_trigger_2", &U::Destroy_batas_trigger_2)
      .op("Destroy_batas_trigger_3", &U::Destroy_batas_trigger_3)
      .op("Destroy_batas_trigger_4", &U::Destroy_batas_trigger_4)
      .op("Destroy_batas_trigger_5", &U::Destroy_batas_trigger_5)
      .op("ShowTextGotoNext", &U::ShowTextGotoNext);
  TypeRegistry::add<LockBatas>("LockBatas").field("sesion", &LockBatas::sesion);
  using M = MeleeEnemy;
  // These three members are declared in StrikeCollider and reached through the derived class.
  // `delay` is left out: it is a running time stamp that starts at 0 and is rewritten by each
  // strike.
  TypeRegistry::add<MeleeEnemy>("MeleeEnemy")
      .field("playerCanKnockedUp", &M::playerCanKnockedUp)
      .field("knockBackForce", &M::knockBackForce)
      .field("textDamage", &M::textDamage);
  // No fields to enter: the only data member, PlayerOnHead, is static and belongs to the whole
  // scene, not to one object.
  TypeRegistry::add<HeadEnemy>("HeadEnemy");
  // Here textDamage is a behaviour class, while in the chains above the same word names a field
  // that refers to an object.
  TypeRegistry::add<textDamage>("textDamage").field("speed", &textDamage::speed);
  TypeRegistry::add<groundCheck>("groundCheck")
      .field("landing_sound", &groundCheck::landing_sound)
      .field("SmokeEffect", &groundCheck::SmokeEffect);
  TypeRegistry::add<swordController>("swordController").field("textDamage", &swordController::textDamage);
  using S = SwordChange;
  // The swords and the particles do not pair up by index: there are seven numbered sword fields
  // but five particle fields, with the single particleSword_012 in place of separate entries for
  // 0, 1 and 2.
  TypeRegistry::add<SwordChange>("SwordChange")
      .field("Sword_0", &S::Sword_0)
      .field("Sword_1", &S::Sword_1)
      .field("Sword_2", &S::Sword_2)
      .field("Sword_3", &S::Sword_3)
      .field("Sword_4", &S::Sword_4)
      .field("Sword_5", &S::Sword_5)
      .field("Sword_6", &S::Sword_6)
      .field("SwordPick", &S::SwordPick)
      .field("particleSword_012", &S::particleSword_012)
      .field("particleSword_3", &S::particleSword_3)
      .field("particleSword_4", &S::particleSword_4)
      .field("particleSword_5", &S::particleSword_5)
      .field("particleSword_6", &S::particleSword_6);
  TypeRegistry::add<ColorSlashController>("ColorSlashController").field("slash", &ColorSlashController::slash);
}

}  // namespace Velbrin
