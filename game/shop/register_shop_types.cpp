#include "game/shop/register_shop_types.hpp"

#include "engine/anim/simple_animation.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shop/chest_reward.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerShopTypes() {
  TypeRegistry::add<ChestReward>("ChestReward")
      .field("time_wait", &ChestReward::time_wait)
      .field("go_setAlpa", &ChestReward::go_setAlpa)
      .field("txt_timer", &ChestReward::txt_timer);
}

}  // namespace Velbrin
