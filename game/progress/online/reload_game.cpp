/*
 * While the player is signed in, checks a stored step number each frame and opens the matching
 * recovery panel: 1 for the restart, 2 for the shop. Restart moves the number to 2 and GotoShop to
 * 3, for which neither panel opens.
 */
#include "game/progress/online/reload_game.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using namespace engine;

namespace {
bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }
}  // namespace

void ReloadGame::update() {
  if (!GPG_CloudSaveData::isAuthenticated(engine())) return;
  const char* key = PlayerPrefs_TAG::TAG_FIRST_LOAD_DATA;
  // A missing key reads as 1 here but as 0 below, so it leads to the restart panel. Each branch
  // also holds back while the other panel is showing.
  if (settings(engine()).getInt(key, 1) == 1 && !shown(panel_gotoShop)) {
    if (panel_restart) panel_restart->setActive(true);
  } else if (settings(engine()).getInt(key, 0) == 2 && !shown(panel_restart)) {
    if (panel_gotoShop) panel_gotoShop->setActive(true);
  }
}

void ReloadGame::Restart() {
  settings(engine()).setInt(PlayerPrefs_TAG::TAG_FIRST_LOAD_DATA, 2);
  scenes().loadScene(0);
}

void ReloadGame::GotoShop() {
  settings(engine()).setInt(PlayerPrefs_TAG::TAG_FIRST_LOAD_DATA, 3);
  scenes().loadScene("shop");
}

void ReloadGame::describe(engine::TypeBuilder<ReloadGame>& type) {
  ENGINE_FIELDS(type, panel_restart, panel_gotoShop);
  ENGINE_OPS(type, Restart, GotoShop);
}

}  // namespace Velbrin
