#include "game/ui/option_manager.hpp"

#include "engine/store/settings_store.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

void OptionManager::onCreate() {
  claimPersistentInstance(this, instance);
  // The scene's option users apply the stored steps on their creation, before this one starts.
  if (instance.get() == this) UpdateValueSetting();
}

void OptionManager::onStart() { UpdateValueSetting(); }

void OptionManager::UpdateValueSetting() {
  auto flag = [](const char* key) { return settings().getInt(key) != 0; };
  BtnSize0 = flag(P::TAG_BUTTON_SIZE_0);
  BtnSize1 = flag(P::TAG_BUTTON_SIZE_1);
  BtnSize2 = flag(P::TAG_BUTTON_SIZE_2);
  BtnSize3 = flag(P::TAG_BUTTON_SIZE_3);
  BtnSize4 = flag(P::TAG_BUTTON_SIZE_4);
  BtnSize5 = flag(P::TAG_BUTTON_SIZE_5);
  Transparent0 = flag(P::TAG_TRANSPARENT_0);
  Transparent1 = flag(P::TAG_TRANSPARENT_1);
  Transparent2 = flag(P::TAG_TRANSPARENT_2);
  Transparent3 = flag(P::TAG_TRANSPARENT_3);
  Transparent4 = flag(P::TAG_TRANSPARENT_4);
  Transparent5 = flag(P::TAG_TRANSPARENT_5);
}

void OptionManager::SetDefaultOption() {
  settings().setInt(P::TAG_BUTTON_SIZE_0, 1);
  settings().setInt(P::TAG_TRANSPARENT_0, 1);
}

}  // namespace Velbrin
