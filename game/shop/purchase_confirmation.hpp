#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Text;
}

namespace Velbrin {

class ItemShop;

// Asks before an item is bought: an item's BUY button calls Ask with the item ("sword_3"), the
// panel shown names the item's price, YES buys it through the shop, NO closes the panel.
// An item the player cannot afford is not asked about: the shop's own "not enough" panel shows
// at once.
class PurchaseConfirmation : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PurchaseConfirmation>& type);
  engine::Ref<ItemShop> shop;
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Text> question;

  void Ask(const std::string& item);
  void Confirm();
  void Cancel();

  const std::string& pending() const { return pending_; }

 private:
  void buy(const std::string& item);
  std::string pending_;
};

}  // namespace Velbrin
