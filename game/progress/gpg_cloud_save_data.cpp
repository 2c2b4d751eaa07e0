/*
 * Seeds the settings on a first run. The check waits for onStart, when the managers can be
 * reached, and has each one present write its own defaults; an absent one is logged and passed
 * over. A stored flag keeps later starts from writing over the player's values.
 */
#include "game/progress/gpg_cloud_save_data.hpp"

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "game/progress/level_manager.hpp"
#include "game/shop/shop_manager.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/audio_manager.hpp"
#include "game/ui/game_language_manager.hpp"
#include "game/ui/option_manager.hpp"

namespace Velbrin {
using engine::settings;

void GPG_CloudSaveData::onCreate() { claimPersistentInstance(this, instance); }

// Runs when every behaviour of the scene has been created and published its instance.
void GPG_CloudSaveData::onStart() { StartUpCheck(); }

void GPG_CloudSaveData::StartUpCheck() {
  if (!settings().hasKey(kSaveDataKey)) settings().setString(kSaveDataKey, "0");
  // A missing flag reads as 1 and counts as the first run; the 0 stored at the end makes later
  // calls return here.
  if (settings().getInt(PlayerPrefs_TAG::TAG_FIRST_LOGIN, 1) != 1) {
    engine::log("NOT FIRST TIME LOGIN");
    return;
  }
  // Each owner writes its own defaults; a missing owner is a scene fault worth a line.
  auto missing = [](const char* owner) { engine::logError(std::string("first run: no ") + owner + " instance"); };
  if (auto* s = ShopManager::Instance()) s->SetDefaultValueInShop(); else missing("ShopManager");
  if (auto* o = OptionManager::Instance()) o->SetDefaultOption(); else missing("OptionManager");
  if (auto* st = Stats_Manager::instance()) st->SetDefaultPlayerStats(); else missing("Stats_Manager");
  if (auto* l = LevelManager::instance()) l->SetDefaultLevelReach(); else missing("LevelManager");
  if (auto* g = GameLanguageManager::Instance.get()) g->SetDefaultLanguage(); else missing("GameLanguageManager");
  if (auto* a = AudioManager::instance.get()) a->setDefaultVolume(); else missing("AudioManager");
  // Stored after the defaults, so a run cut short before this point writes them again on the next
  // start.
  settings().setInt(PlayerPrefs_TAG::TAG_FIRST_LOGIN, 0);
  engine::log("FIRST TIME LOGIN");
}

}  // namespace Velbrin
