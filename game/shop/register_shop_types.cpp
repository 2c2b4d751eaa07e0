/*
 * Enters the shop and reward behaviours in the engine's type registry, tying each class, field and
 * operation to a text name. Every entry pairs a quoted name with a pointer to the member, and the
 * chained calls build up one class at a time. Only members set from outside or called by name are
 * listed; state that a class works out at run time, such as the chest's remaining seconds, is left
 * out.
 */
#include "game/shop/register_shop_types.hpp"

#include "engine/anim/simple_animation.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shop/ads_manager.hpp"
#include "game/shop/ads_reward_button.hpp"
#include "game/shop/chest_reward.hpp"
#include "game/shop/item_shop.hpp"
#include "game/shop/panel_buy_upgrade_controller.hpp"

namespace Velbrin {
using engine::TypeRegistry;

// The compiler checks the member pointers but not the quoted names. Renaming a member therefore
// breaks the build here, while a mistyped string passes unnoticed until something looks the name
// up.
void registerShopTypes() {
  // These three are the chest's settings, the same three that ChestReward::describe lists. Its
  // button, animation and last opening time are missing on purpose: ChestReward::onCreate fetches
  // them itself.
  TypeRegistry::add<ChestReward>("ChestReward")
      .field("time_wait", &ChestReward::time_wait)
      .field("go_setAlpa", &ChestReward::go_setAlpa)
      .field("txt_timer", &ChestReward::txt_timer);
  // Item numbers do not all start at the same place. Buttons and use_ operations start at 0,
  // panels and buy_ operations at 1, so item 0 of each kind can be put to use but has no purchase.
  // A further sword would need btn_sword_7, panelSword7, buy_sword_7 and use_sword_7 here, and
  // matching SWORD_7 and PICK_SWORD_7 keys in PlayerPrefs_TAG. The strings copy the member
  // spelling exactly, including add_heath and CanvasFaiLGold, and the upgrade rows mix styles, as
  // in text_price_hp beside text_health.
  TypeRegistry::add<ItemShop>("ItemShop")
      .field("scrollItemSword", &ItemShop::scrollItemSword)
      .field("scrollItemShuriken", &ItemShop::scrollItemShuriken)
      .field("scrollItemSkin", &ItemShop::scrollItemSkin)
      .field("btn_sword_0", &ItemShop::btn_sword_0)
      .field("btn_sword_1", &ItemShop::btn_sword_1)
      .field("btn_sword_2", &ItemShop::btn_sword_2)
      .field("btn_sword_3", &ItemShop::btn_sword_3)
      .field("btn_sword_4", &ItemShop::btn_sword_4)
      .field("btn_sword_5", &ItemShop::btn_sword_5)
      .field("btn_sword_6", &ItemShop::btn_sword_6)
      .field("btn_shuriken_0", &ItemShop::btn_shuriken_0)
      .field("btn_shuriken_1", &ItemShop::btn_shuriken_1)
      .field("btn_shuriken_2", &ItemShop::btn_shuriken_2)
      .field("btn_shuriken_3", &ItemShop::btn_shuriken_3)
      .field("btn_skin_0", &ItemShop::btn_skin_0)
      .field("btn_skin_1", &ItemShop::btn_skin_1)
      .field("btn_skin_2", &ItemShop::btn_skin_2)
      .field("btn_skin_3", &ItemShop::btn_skin_3)
      .field("panelSword1", &ItemShop::panelSword1)
      .field("panelSword2", &ItemShop::panelSword2)
      .field("panelSword3", &ItemShop::panelSword3)
      .field("panelSword4", &ItemShop::panelSword4)
      .field("panelSword5", &ItemShop::panelSword5)
      .field("panelSword6", &ItemShop::panelSword6)
      .field("panelShuriken1", &ItemShop::panelShuriken1)
      .field("panelShuriken2", &ItemShop::panelShuriken2)
      .field("panelShuriken3", &ItemShop::panelShuriken3)
      .field("panelSkin1", &ItemShop::panelSkin1)
      .field("panelSkin2", &ItemShop::panelSkin2)
      .field("panelSkin3", &ItemShop::panelSkin3)
      .field("CanvasDone", &ItemShop::CanvasDone)
      .field("CanvasFaiLGold", &ItemShop::CanvasFaiLGold)
      .field("CanvasFailDM", &ItemShop::CanvasFailDM)
      .field("CanvasRetryLoad", &ItemShop::CanvasRetryLoad)
      .field("textCurrentGold", &ItemShop::textCurrentGold)
      .field("textCurrentDiamond", &ItemShop::textCurrentDiamond)
      .field("btn_add_health", &ItemShop::btn_add_health)
      .field("btn_add_sword", &ItemShop::btn_add_sword)
      .field("btn_add_shuriken", &ItemShop::btn_add_shuriken)
      .field("btn_add_speed", &ItemShop::btn_add_speed)
      .field("img_health", &ItemShop::img_health)
      .field("img_sword", &ItemShop::img_sword)
      .field("img_shuriken", &ItemShop::img_shuriken)
      .field("img_speed", &ItemShop::img_speed)
      .field("text_price_hp", &ItemShop::text_price_hp)
      .field("text_price_sword", &ItemShop::text_price_sword)
      .field("text_price_shuriken", &ItemShop::text_price_shuriken)
      .field("text_price_speed", &ItemShop::text_price_speed)
      .field("text_health", &ItemShop::text_health)
      .field("text_sword", &ItemShop::text_sword)
      .field("text_shuriken", &ItemShop::text_shuriken)
      .field("text_speed", &ItemShop::text_speed)
      .field("CanvasDoneUpgrades", &ItemShop::CanvasDoneUpgrades)
      .op("buy_sword_1", &ItemShop::buy_sword_1)
      .op("buy_sword_2", &ItemShop::buy_sword_2)
      .op("buy_sword_3", &ItemShop::buy_sword_3)
      .op("buy_sword_4", &ItemShop::buy_sword_4)
      .op("buy_sword_5", &ItemShop::buy_sword_5)
      .op("buy_sword_6", &ItemShop::buy_sword_6)
      .op("buy_shuriken_1", &ItemShop::buy_shuriken_1)
      .op("buy_shuriken_2", &ItemShop::buy_shuriken_2)
      .op("buy_shuriken_3", &ItemShop::buy_shuriken_3)
      .op("buy_skin_1", &ItemShop::buy_skin_1)
      .op("buy_skin_2", &ItemShop::buy_skin_2)
      .op("buy_skin_3", &ItemShop::buy_skin_3)
      .op("use_sword_0", &ItemShop::use_sword_0)
      .op("use_sword_1", &ItemShop::use_sword_1)
      .op("use_sword_2", &ItemShop::use_sword_2)
      .op("use_sword_3", &ItemShop::use_sword_3)
      .op("use_sword_4", &ItemShop::use_sword_4)
      .op("use_sword_5", &ItemShop::use_sword_5)
      .op("use_sword_6", &ItemShop::use_sword_6)
      .op("use_shuriken_0", &ItemShop::use_shuriken_0)
      .op("use_shuriken_1", &ItemShop::use_shuriken_1)
      .op("use_shuriken_2", &ItemShop::use_shuriken_2)
      .op("use_shuriken_3", &ItemShop::use_shuriken_3)
      .op("use_skin_0", &ItemShop::use_skin_0)
      .op("use_skin_1", &ItemShop::use_skin_1)
      .op("use_skin_2", &ItemShop::use_skin_2)
      .op("use_skin_3", &ItemShop::use_skin_3)
      .op("add_heath", &ItemShop::add_heath)
      .op("add_swordDmg", &ItemShop::add_swordDmg)
      .op("add_shurikenDmg", &ItemShop::add_shurikenDmg)
      .op("add_Speed", &ItemShop::add_Speed);
  // The four texts and four operations pair up one to one, so UpdateTextSpeed writes only
  // text_panel_up_speed. PanelBuyUpgradeController::describe names the same eight members, so a
  // new upgrade has to go into both lists.
  TypeRegistry::add<PanelBuyUpgradeController>("PanelBuyUpgradeController")
      .field("text_panel_up_health", &PanelBuyUpgradeController::text_panel_up_health)
      .field("text_panel_up_sword", &PanelBuyUpgradeController::text_panel_up_sword)
      .field("text_panel_up_shuriken", &PanelBuyUpgradeController::text_panel_up_shuriken)
      .field("text_panel_up_speed", &PanelBuyUpgradeController::text_panel_up_speed)
      .op("UpdateTextHealth", &PanelBuyUpgradeController::UpdateTextHealth)
      .op("UpdateTextSword", &PanelBuyUpgradeController::UpdateTextSword)
      .op("UpdateTextShuriken", &PanelBuyUpgradeController::UpdateTextShuriken)
      .op("UpdateTextSpeed", &PanelBuyUpgradeController::UpdateTextSpeed);
  // No fields are listed because nothing needs setting by hand: gameId is filled from the build
  // settings in onCreate, and the placement and test mode are static.
  TypeRegistry::add<AdsManager>("AdsManager");
  // The reward field decides which half of the class is in use: 0 pays gold through panel2XReward,
  // 1 pays diamonds through panelDmReward. ShowRewardAds starts the advert, and the two claim
  // operations belong to the panels that onAdFinished opens. The button references and the notice
  // template are not listed, since onStart finds them. ButtonRewardAds::describe holds the same
  // four fields and three operations.
  TypeRegistry::add<ButtonRewardAds>("ButtonRewardAds")
      .field("reward", &ButtonRewardAds::reward)
      .field("panel2XReward", &ButtonRewardAds::panel2XReward)
      .field("panelDmReward", &ButtonRewardAds::panelDmReward)
      .field("timeCheck", &ButtonRewardAds::timeCheck)
      .op("ShowRewardAds", &ButtonRewardAds::ShowRewardAds)
      .op("Claim2XREWARD", &ButtonRewardAds::Claim2XREWARD)
      .op("ClaimFreeDiamond", &ButtonRewardAds::ClaimFreeDiamond);
}

}  // namespace Velbrin
