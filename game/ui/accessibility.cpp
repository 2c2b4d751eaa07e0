#include "game/ui/accessibility.hpp"

#include <algorithm>

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace Accessibility {
namespace {
int stored(const char* key, int fallback) {
  const SettingsStore* s = SettingsStore::current();
  return s ? s->getInt(key, fallback) : fallback;
}
void store(const char* key, int value) {
  if (SettingsStore* s = SettingsStore::current()) s->setInt(key, value);
}
}  // namespace

bool screenShake() { return stored(kScreenShakeKey, 1) != 0; }
int textSizeStep() { return std::clamp(stored(kTextSizeKey, 0), 0, kTextSizeSteps - 1); }
float textScale(int step) { return 1.0f + 0.15f * static_cast<float>(std::clamp(step, 0, kTextSizeSteps - 1)); }
bool colourSafe() { return stored(kColourSafeKey, 0) != 0; }
void setScreenShake(bool on) { store(kScreenShakeKey, on ? 1 : 0); }
void setTextSizeStep(int step) {
  store(kTextSizeKey, std::clamp(step, 0, kTextSizeSteps - 1));
  apply();
}
void setColourSafe(bool on) { store(kColourSafeKey, on ? 1 : 0); }

void apply() {
  if (UiSystem* ui = UiSystem::current()) ui->setTextScale(textScale(textSizeStep()));
}

Color healthColour(HealthBand band) {
  if (colourSafe()) {
    switch (band) {
      case HealthBand::Full: return {0, 114 / 255.0f, 178 / 255.0f, 1};
      case HealthBand::Half: return {240 / 255.0f, 228 / 255.0f, 66 / 255.0f, 1};
      case HealthBand::Low: return {213 / 255.0f, 94 / 255.0f, 0, 1};
    }
  }
  switch (band) {
    case HealthBand::Full: return {0, 1, 0, 1};
    case HealthBand::Half: return {1, 235 / 255.0f, 4 / 255.0f, 1};
    case HealthBand::Low: break;
  }
  return {1, 0, 0, 1};
}
}  // namespace Accessibility

namespace {
bool indonesian() { return GameLanguageManager::language() == 1; }
void say(const Ref<Text>& t, const char* english, const char* indonesian_) {
  if (t) t->text = indonesian() ? indonesian_ : english;
}
}  // namespace

void AccessibilityOptions::onEnable() { Refresh(); }

void AccessibilityOptions::Refresh() {
  const bool shake = Accessibility::screenShake();
  say(shakeCaption, shake ? "ON" : "OFF", shake ? "NYALA" : "MATI");
  switch (Accessibility::textSizeStep()) {
    case 0: say(textCaption, "NORMAL", "NORMAL"); break;
    case 1: say(textCaption, "LARGE", "BESAR"); break;
    default: say(textCaption, "LARGEST", "TERBESAR"); break;
  }
  const bool safe = Accessibility::colourSafe();
  say(colourCaption, safe ? "COLOUR-BLIND SAFE" : "STANDARD", safe ? "AMAN BUTA WARNA" : "STANDAR");
  const Accessibility::HealthBand bands[] = {Accessibility::HealthBand::Full, Accessibility::HealthBand::Half,
                                             Accessibility::HealthBand::Low};
  for (size_t n = 0; n < swatches.size() && n < 3; ++n)
    if (swatches[n]) swatches[n]->color = Accessibility::healthColour(bands[n]);
}

void AccessibilityOptions::ToggleShake() {
  Accessibility::setScreenShake(!Accessibility::screenShake());
  Refresh();
}

void AccessibilityOptions::NextTextSize() {
  Accessibility::setTextSizeStep((Accessibility::textSizeStep() + 1) % Accessibility::kTextSizeSteps);
  Refresh();
}

void AccessibilityOptions::ToggleColours() {
  Accessibility::setColourSafe(!Accessibility::colourSafe());
  Refresh();
}

void AccessibilityOptions::describe(TypeBuilder<AccessibilityOptions>& type) {
  ENGINE_FIELDS(type, shakeCaption, textCaption, colourCaption, swatches);
  ENGINE_OPS(type, ToggleShake, NextTextSize, ToggleColours, Refresh);
}

}  // namespace Velbrin
