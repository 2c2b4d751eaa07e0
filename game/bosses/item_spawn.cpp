/*
 * Drops waves of randomly picked items at the set points on a game-clock timer, and destroys its
 * own object once the boss bar is empty.
 */
#include "game/bosses/item_spawn.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/slider.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"

namespace Velbrin {
using namespace engine;

// Waits, hidden, for the boss to start the fight.
void ItemSpawn::onCreate() { object().setActive(false); }

void ItemSpawn::update() {
  // delay starts at 0, so the first wave falls on the first update with a clock above 0; a wave at
  // 12 allows the next after 42.
  if (delay < gameTime().time) {
    for (const Ref<Object>* at : {&spawn_transfrom, &spawn_transfrom2, &spawn_transfrom3, &spawn_transfrom4})
      drop(*at);
    delay = gameTime().time + 30;
  }
  CanvasHealthBossController* bar = CanvasHealthBossController::i.get();
  if (bar && bar->HpSlider && bar->HpSlider->value() <= 0) destroy(&object());
}

void ItemSpawn::drop(const Ref<Object>& at) {
  if (!at || spawn_obj.empty()) return;
  // Drawn anew for each point; the upper bound is left out, so the index stays inside the list.
  const Ref<Object>& item =
      spawn_obj[static_cast<size_t>(Random::range(0, static_cast<int>(spawn_obj.size())))];
  if (item) instantiate(*item, at->position(), 0);
}

void ItemSpawn::describe(TypeBuilder<ItemSpawn>& type) {
  ENGINE_FIELDS(type, spawn_obj, spawn_transfrom, spawn_transfrom2, spawn_transfrom3, spawn_transfrom4);
}

}  // namespace Velbrin
