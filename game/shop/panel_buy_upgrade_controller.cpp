/*
 * Writes the question on each upgrade confirmation panel. The four registered operations each pass
 * their text, wording and price field to one shared helper, which reads the price from the current
 * ItemShop. A question is written when its operation runs and does not follow later price changes.
 */
#include "game/shop/panel_buy_upgrade_controller.hpp"

#include <string>

#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/shop/item_shop.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
namespace {

// The price comes as a pointer to member, so one function serves the four stats. With a health
// price of 300 it writes "Upgrade +20 Health With 300 Diamond ?". Without a text, a shop or a
// known language, the old wording stays.
void question(const engine::Engine& e, engine::Text* text, const char* english, const char* indonesian,
              int ItemShop::*price) {
  const int language = GameLanguageManager::language(e);
  if (!text || !ItemShop::Instance || (language != 0 && language != 1)) return;
  const bool indo = language == 1;
  text->text = std::string(indo ? indonesian : english) + std::to_string((*ItemShop::Instance).*price) +
               (indo ? " Berlian ?" : " Diamond ?");
}

}  // namespace

void PanelBuyUpgradeController::UpdateTextHealth() {
  // The +20 here and the +0.4 for speed repeat the steps in ItemShop::UpgradeRow::step(); change
  // them together.
  question(engine(), text_panel_up_health.get(), "Upgrade +20 Health With ", "Tingkatkan +20 Darah Dengan ", &ItemShop::price_up_hp);
}

void PanelBuyUpgradeController::UpdateTextSword() {
  question(engine(), text_panel_up_sword.get(), "Upgrade +20 Sword Damage With ", "Tingkatkan +20 Kerusakan Pedang Dengan \n",
           &ItemShop::price_up_sword);
}

void PanelBuyUpgradeController::UpdateTextShuriken() {
  question(engine(), text_panel_up_shuriken.get(), "Upgrade +20 Shuriken Damage With ",
           "Tingkatkan +20 Kerusakan Shuriken Dengan \n", &ItemShop::price_up_shuriken);
}

void PanelBuyUpgradeController::UpdateTextSpeed() {
  question(engine(), text_panel_up_speed.get(), "Upgrade +0.4 Speed With ", "Tingkatkan +0.4 Kecepatan Dengan ",
           &ItemShop::price_up_speed);
}

void PanelBuyUpgradeController::describe(engine::TypeBuilder<PanelBuyUpgradeController>& type) {
  ENGINE_FIELDS(type, text_panel_up_health, text_panel_up_sword, text_panel_up_shuriken, text_panel_up_speed);
  ENGINE_OPS(type, UpdateTextHealth, UpdateTextSword, UpdateTextShuriken, UpdateTextSpeed);
}

}  // namespace Velbrin
