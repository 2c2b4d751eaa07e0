/*
 * Fills the type registry in one call, which has to run before anything looks these types up
 * there. Each entry ties a text name to a C++ type, then pairs more names with its fields and, for
 * some types, with methods as ops. The names are plain strings, so renaming a C++ member does not
 * change the name it is registered under.
 */
#include "game/level/register_finish_and_pickup_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/type_registry.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/button_finish_line_controller.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/pickups/reward_coin.hpp"
#include "game/level/pickups/setting_coin.hpp"
#include "game/level/pickups/setting_efek_api.hpp"
#include "game/level/pickups/setting_item_hp.hpp"
#include "game/level/pickups/setting_item_shuriken.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/skin_color_player.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerFinishAndPickupTypes() {
  using F = FinishlineController;
  TypeRegistry::add<FinishlineController>("FinishlineController")
      .field("CanvasWin", &F::CanvasWin)
      .field("Canvas", &F::Canvas)
      .field("textScore", &F::textScore)
      .field("textBonus", &F::textBonus)
      .field("textTotal", &F::textTotal)
      .field("audioMixerGroup", &F::audioMixerGroup)
      .op("ChangeTextUI", &F::ChangeTextUI)
      .op("_2XReward", &F::_2XReward);
  TypeRegistry::add<ButtonFinishLineController>("ButtonFinishLineController")
      .field("buttons", &ButtonFinishLineController::buttons)
      .op("ShowAllButton", &ButtonFinishLineController::ShowAllButton);

  using B = ButtonEfekApi;
  TypeRegistry::add<ButtonEfekApi>("ButtonEfekApi")
      .field("sound_efek", &B::sound_efek)
      .field("btnefek", &B::btnefek)
      .field("image", &B::image)
      .field("WaktuEfek", &B::WaktuEfek)
      .field("player", &B::player)
      .field("TextPowerUp", &B::TextPowerUp)
      .op("PlayEfek", &B::PlayEfek);
  // The member btnefekapi, which differs only in letter case, is left out: it is looked up by tag
  // at collection.
  TypeRegistry::add<SettingEfekApi>("SettingEfekApi")
      .field("item_api_sound", &SettingEfekApi::item_api_sound)
      .field("btnEfekApi", &SettingEfekApi::btnEfekApi);

  // Like the other pickups here, SettingCoin also lists these fields in its describe method, so a
  // new field concerns both lists. Its targetCoin, gotoTarget and LastTransform are in neither,
  // because the coin sets them itself while the level runs.
  TypeRegistry::add<SettingCoin>("SettingCoin")
      .field("efekKoin", &SettingCoin::efekKoin)
      .field("item_coin_sound", &SettingCoin::item_coin_sound);
  TypeRegistry::add<RewardCoin>("RewardCoin")
      .field("effectCoin", &RewardCoin::effectCoin)
      .field("coin", &RewardCoin::coin);
  // give_hp and delay are the pack's run-time state and are not registered.
  TypeRegistry::add<SettingItemHp>("SettingItemHp")
      .field("textHealth", &SettingItemHp::textHealth)
      .field("item_hp_sound", &SettingItemHp::item_hp_sound);
  TypeRegistry::add<SettingItemShuriken>("SettingItemShuriken")
      .field("textShuriken", &SettingItemShuriken::textShuriken)
      .field("item_peluru_sound", &SettingItemShuriken::item_peluru_sound);

  TypeRegistry::add<SkinColorPlayer>("SkinColorPlayer").field("skins", &SkinColorPlayer::skins);
}

}  // namespace Velbrin
