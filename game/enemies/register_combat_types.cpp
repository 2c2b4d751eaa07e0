#include "game/enemies/register_combat_types.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/enemies/head_enemy.hpp"
#include "game/enemies/melee_enemy.hpp"
#include "game/player/color_slash_controller.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/ground_check.hpp"
#include "game/player/sword_change.hpp"
#include "game/player/sword_controller.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerCombatTypes() {
  engine::registerEnum<Sesion>({{"sesion_0", 0}, {"sesion_1", 1}, {"sesion_2", 2},
                                {"sesion_3", 3}, {"sesion_4", 4}, {"sesion_5", 5}});
  engine::registerEnum<EnemyName>({{"monster_helmet", 0}, {"monster_hairy", 1}, {"monster_one_eye", 2},
                                   {"monster_spider", 3}, {"monster_turtle", 4}, {"monster_hedgehog", 5}});
  engine::registerEnum<Animasi>({{"ada_stun", 0}, {"gada_stun", 1}});
  using E = EnemyAI;
  TypeRegistry::add<EnemyAI>("EnemyAI")
      .field("sesion", &E::sesion)
      .field("AIName", &E::AIName)
      .field("animasiType", &E::animasiType)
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
      .op("Melee", &E::Melee)
      .op("DisableHurtAnim", &E::DisableHurtAnim);
  using M = MeleeEnemy;
  TypeRegistry::add<MeleeEnemy>("MeleeEnemy")
      .field("playerCanKnockedUp", &M::playerCanKnockedUp)
      .field("knockBackForce", &M::knockBackForce)
      .field("textDamage", &M::textDamage);
  TypeRegistry::add<HeadEnemy>("HeadEnemy");
  TypeRegistry::add<textDamage>("textDamage").field("speed", &textDamage::speed);
  TypeRegistry::add<groundCheck>("groundCheck")
      .field("landing_sound", &groundCheck::landing_sound)
      .field("SmokeEffect", &groundCheck::SmokeEffect);
  TypeRegistry::add<swordController>("swordController").field("textDamage", &swordController::textDamage);
  using S = SwordChange;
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
