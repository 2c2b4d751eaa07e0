/*
 * Enters the boss fights' behaviours and their dialogue enum in the type registry, each under a
 * fixed name. The helper first describes what a type shares with its sibling, then what the type
 * describes for itself.
 */
#include "game/bosses/register_boss_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/bosses/dialogue_trigger.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/bosses/item_spawn.hpp"
#include "game/bosses/melee_boss.hpp"
#include "game/bosses/shooting_area.hpp"

namespace Velbrin {
using engine::TypeBuilder;
using engine::TypeRegistry;

namespace {
// A type that describes itself, after the base it shares with its sibling.
template <class T, class Base = T>
void add(const char* name) {
  TypeBuilder<T> type = TypeRegistry::add<T>(name);
  if constexpr (!std::is_same_v<T, Base>) {
    // The base writes its description into T's own type info, so both sibling types carry the
    // shared fields.
    TypeBuilder<Base> base(engine::typeInfoOf<T>());
    Base::describe(base);
  }
  if constexpr (requires { &T::describe; }) {
    // A describe that T merely inherits takes the base's builder, so the signatures differ and the
    // base is not described a second time. ShootingArea declares none and is registered by name
    // alone.
    if constexpr (std::is_same_v<decltype(&T::describe), void (*)(TypeBuilder<T>&)>) T::describe(type);
  }
}
}  // namespace

void registerBossTypes() {
  engine::registerEnum<DialogType>({{"OnAwake", 0}, {"OnDead", 1}});
  add<BossBattle1, BossBattle>("BossBattle1");
  add<BossBattle2, BossBattle>("BossBattle2");
  add<meleeBoss>("meleeBoss");
  add<CanvasHealthBossController>("CanvasHealthBossController");
  add<DialogueTrigger>("DialogueTrigger");
  add<DialogueWithBoss1, DialogueWithBoss>("DialogueWithBoss1");
  add<DialogueWithBoss2, DialogueWithBoss>("DialogueWithBoss2");
  add<ItemSpawn>("ItemSpawn");
  add<ShootingArea>("ShootingArea");
}

}  // namespace Velbrin
