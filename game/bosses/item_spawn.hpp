#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {

// During a boss fight: a random item at each of its two to four drop points every 30 seconds,
// the first wave as soon as the boss activates it, until the boss bar reaches 0.
class ItemSpawn : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Object>> spawn_obj;              // the item templates
  engine::Ref<engine::Object> spawn_transfrom, spawn_transfrom2;   // always used
  engine::Ref<engine::Object> spawn_transfrom3, spawn_transfrom4;  // used where set
  double delay = 0;                                                // game-clock time of the next wave

  static void describe(engine::TypeBuilder<ItemSpawn>& type);

  void onCreate() override;
  void update() override;

 private:
  void drop(const engine::Ref<engine::Object>& at);
};

}  // namespace Velbrin
