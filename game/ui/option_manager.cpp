/*
 * Keeps the chosen button steps in memory as flags, one per step, copied from the settings store.
 * The instance that wins the persistent claim also applies the stored control bindings and
 * accessibility settings.
 */
#include "game/ui/option_manager.hpp"

#include "engine/store/settings_store.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/accessibility.hpp"
#include "game/ui/control_bindings.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

// The position in the array is the step number, so the order matters here and in kAlphaKeys.
const std::array<const char*, 6> OptionManager::kSizeKeys = {
    P::TAG_BUTTON_SIZE_0, P::TAG_BUTTON_SIZE_1, P::TAG_BUTTON_SIZE_2,
    P::TAG_BUTTON_SIZE_3, P::TAG_BUTTON_SIZE_4, P::TAG_BUTTON_SIZE_5};
const std::array<const char*, 6> OptionManager::kAlphaKeys = {
    P::TAG_TRANSPARENT_0, P::TAG_TRANSPARENT_1, P::TAG_TRANSPARENT_2,
    P::TAG_TRANSPARENT_3, P::TAG_TRANSPARENT_4, P::TAG_TRANSPARENT_5};

void OptionManager::onCreate() {
  // A manager that is not `instance` after this claim applies nothing.
  claimPersistentInstance(this, instance);
  // The scene's option users apply the stored steps on their creation, before this one starts.
  if (instance.get() != this) return;
  UpdateValueSetting();
  ControlBindings::applyStored(engine());
  Accessibility::apply(engine());
}

// Reads again, to pick up values stored between creation and start.
void OptionManager::onStart() { UpdateValueSetting(); }

void OptionManager::UpdateValueSetting() {
  for (size_t n = 0; n < kSizeKeys.size(); ++n) {
    BtnSize[n] = settings(engine()).getInt(kSizeKeys[n]) != 0;
    Transparent[n] = settings(engine()).getInt(kAlphaKeys[n]) != 0;
  }
}

// Writes the store only; the arrays follow at the next UpdateValueSetting.
void OptionManager::SetDefaultOption() {
  settings(engine()).setInt(P::TAG_BUTTON_SIZE_0, 1);
  settings(engine()).setInt(P::TAG_TRANSPARENT_0, 1);
}

}  // namespace Velbrin
