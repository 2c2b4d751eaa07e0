/*
 * Keeps three comfort options in the settings store and runs the options page that changes them.
 * The Accessibility functions read the store afresh on each call and hold no copy, so a change
 * shows at the next read. Text size is the exception: the UI holds its own scale, which apply has
 * to set. Each page button writes its option through these functions and then calls Refresh, which
 * rebuilds the captions and swatches from the store.
 */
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
// Without a settings store the options read as their defaults, and writes are dropped.
int stored(const Engine& e, const char* key, int fallback) {
  const SettingsStore* s = e.get<SettingsStore>();
  return s ? s->getInt(key, fallback) : fallback;
}
void store(const Engine& e, const char* key, int value) {
  if (SettingsStore* s = e.get<SettingsStore>()) s->setInt(key, value);
}
}  // namespace

bool screenShake(const Engine& e) { return stored(e, kScreenShakeKey, 1) != 0; }
// Clamped on reading as well as on writing, since the store may hold anything: a stored 7 reads as
// step 2.
int textSizeStep(const Engine& e) { return std::clamp(stored(e, kTextSizeKey, 0), 0, kTextSizeSteps - 1); }
// Clamps for itself because a caller may pass any step; step 2 gives 1 + 0.15 * 2 = 1.3.
float textScale(int step) { return 1.0f + 0.15f * static_cast<float>(std::clamp(step, 0, kTextSizeSteps - 1)); }
bool colourSafe(const Engine& e) { return stored(e, kColourSafeKey, 0) != 0; }
void setScreenShake(const Engine& e, bool on) { store(e, kScreenShakeKey, on ? 1 : 0); }
void setTextSizeStep(const Engine& e, int step) {
  store(e, kTextSizeKey, std::clamp(step, 0, kTextSizeSteps - 1));
  // The step must be stored first, because apply reads it back from the store.
  apply(e);
}
void setColourSafe(const Engine& e, bool on) { store(e, kColourSafeKey, on ? 1 : 0); }

void apply(const Engine& e) {
  if (UiSystem* ui = e.get<UiSystem>()) ui->setTextScale(textScale(textSizeStep(e)));
}

Color healthColour(const Engine& e, HealthBand band) {
  if (colourSafe(e)) {
    switch (band) {
      case HealthBand::Full: return {0, 114 / 255.0f, 178 / 255.0f, 1};
      case HealthBand::Half: return {240 / 255.0f, 228 / 255.0f, 66 / 255.0f, 1};
      case HealthBand::Low: return {213 / 255.0f, 94 / 255.0f, 0, 1};
    }
  }
  switch (band) {
    case HealthBand::Full: return {0, 1, 0, 1};
    case HealthBand::Half: return {1, 235 / 255.0f, 4 / 255.0f, 1};
    // Low leaves the switch to share the red return below, which also answers for a band outside
    // the enum.
    case HealthBand::Low: break;
  }
  return {1, 0, 0, 1};
}
}  // namespace Accessibility

namespace {
// Language 1 is Indonesian and any other number falls to English; a caption that is not set is
// skipped.
void say(const Engine& e, const Ref<Text>& t, const char* english, const char* indonesian) {
  if (t) t->text = GameLanguageManager::language(e) == 1 ? indonesian : english;
}
}  // namespace

void AccessibilityOptions::onEnable() { Refresh(); }

void AccessibilityOptions::Refresh() {
  const bool shake = Accessibility::screenShake(engine());
  say(engine(), shakeCaption, shake ? "ON" : "OFF", shake ? "NYALA" : "MATI");
  switch (Accessibility::textSizeStep(engine())) {
    case 0: say(engine(), textCaption, "NORMAL", "NORMAL"); break;
    case 1: say(engine(), textCaption, "LARGE", "BESAR"); break;
    // textSizeStep stays within 0 to 2, so this is step 2; a fourth step would need its own
    // caption here.
    default: say(engine(), textCaption, "LARGEST", "TERBESAR"); break;
  }
  const bool safe = Accessibility::colourSafe(engine());
  say(engine(), colourCaption, safe ? "COLOUR-BLIND SAFE" : "STANDARD", safe ? "AMAN BUTA WARNA" : "STANDAR");
  const Accessibility::HealthBand bands[] = {Accessibility::HealthBand::Full, Accessibility::HealthBand::Half,
                                             Accessibility::HealthBand::Low};
  // Bounded by both lists: a page may have fewer swatches, and any beyond the third have no band.
  for (size_t n = 0; n < swatches.size() && n < 3; ++n)
    if (swatches[n]) swatches[n]->color = Accessibility::healthColour(engine(), bands[n]);
}

void AccessibilityOptions::ToggleShake() {
  Accessibility::setScreenShake(engine(), !Accessibility::screenShake(engine()));
  Refresh();
}

void AccessibilityOptions::NextTextSize() {
  // Wraps round: from step 2, (2 + 1) % 3 returns to step 0.
  Accessibility::setTextSizeStep(engine(), (Accessibility::textSizeStep(engine()) + 1) % Accessibility::kTextSizeSteps);
  Refresh();
}

void AccessibilityOptions::ToggleColours() {
  Accessibility::setColourSafe(engine(), !Accessibility::colourSafe(engine()));
  Refresh();
}

void AccessibilityOptions::describe(TypeBuilder<AccessibilityOptions>& type) {
  ENGINE_FIELDS(type, shakeCaption, textCaption, colourCaption, swatches);
  ENGINE_OPS(type, ToggleShake, NextTextSize, ToggleColours, Refresh);
}

}  // namespace Velbrin
