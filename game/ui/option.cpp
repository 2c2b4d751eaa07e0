/*
 * Carries the button size and transparency steps between the sliders, the control buttons and the
 * settings store. Loading reads OptionManager's flag arrays, not the store, so without a manager
 * nothing is loaded. Saving goes the other way: slider to step, step to buttons and store, and at
 * the end the manager rereads the store.
 */
#include "game/ui/option.hpp"

#include <cmath>

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/ui/option_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
// The first set flag from `from`, or -1.
int firstSet(const std::array<bool, 6>& flags, int from) {
  // If several flags are set, the lowest one at or after `from` wins.
  for (int n = from; n < 6; ++n)
    if (flags[n]) return n;
  return -1;
}
// A slider value of exactly 1 to 5 is that step; anything else is step 0 (and the slider goes to 0).
int stepOf(Slider& s) {
  // The comparison is exact: 3 gives step 3, while 2.5 or 6 gives step 0 and moves the slider
  // back.
  const float v = s.value();
  for (int n = 1; n <= 5; ++n)
    if (v == static_cast<float>(n)) return n;
  s.setValue(0);
  return 0;
}
// Writes all six keys, so the earlier step's flag is cleared and exactly one stays set.
void storeStep(engine::SettingsStore& store, const std::array<const char*, 6>& keys, int step) {
  for (int n = 0; n < 6; ++n) store.setInt(keys[n], n == step ? 1 : 0);
}
}  // namespace

void Option::onCreate() {
  LoadSliderTransparent();
  loadSliderBtnSize();
  loadTransparent();
  loadSize();
}

void Option::LoadSlider() {
  LoadSliderTransparent();
  loadSliderBtnSize();
}

void Option::loadSizeAndTransparent() {
  loadTransparent();
  loadSize();
}

void Option::LoadSliderTransparent() {
  OptionManager* m = OptionManager::Instance();
  if (!m || !BtnTransparen) return;
  // The search starts at 1 because step 0 and no step at all both put the slider at 0.
  int n = firstSet(m->Transparent, 1);
  BtnTransparen->setValue(static_cast<float>(n < 0 ? 0 : n));
}

void Option::loadSliderBtnSize() {
  OptionManager* m = OptionManager::Instance();
  if (!m || !BtnSize) return;
  int n = firstSet(m->BtnSize, 1);
  BtnSize->setValue(static_cast<float>(n < 0 ? 0 : n));
}

// With no flag set the buttons keep their present colour; loadSize treats their size the same way.
void Option::loadTransparent() {
  if (OptionManager* m = OptionManager::Instance())
    if (int n = firstSet(m->Transparent, 0); n >= 0) applyAlpha(n);
}

void Option::loadSize() {
  if (OptionManager* m = OptionManager::Instance())
    if (int n = firstSet(m->BtnSize, 0); n >= 0) applySize(n);
}

void Option::applySize(int step) {
  // Both sides get the same length: step 3 gives 230 by 230.
  const float size = sizeOfStep(step);
  for (auto& b : BtnYangAkanDiSet)
    if (b)
      if (auto* r = b->getComponent<RectTransform>()) r->setSize({size, size});
}

// Replaces the whole colour, so any tint becomes white. Step 5 gives an alpha of 205/255, about
// 0.8.
void Option::applyAlpha(int step) {
  for (auto& b : BtnYangAkanDiSet)
    if (b)
      if (auto* img = b->getComponent<Image>()) img->color = {1, 1, 1, alphaOfStep(step)};
}

void Option::SAVEBtnSize() {
  if (!BtnSize) return;
  int step = stepOf(*BtnSize);
  applySize(step);
  storeStep(settings(engine()), OptionManager::kSizeKeys, step);
}

void Option::SaveTransparent() {
  if (!BtnTransparen) return;
  int step = stepOf(*BtnTransparen);
  applyAlpha(step);
  storeStep(settings(engine()), OptionManager::kAlphaKeys, step);
}

void Option::SaveAndRefresh() {
  SAVEBtnSize();
  SaveTransparent();
  // Must follow both saves, or the manager's arrays would keep the old steps and the next load
  // would bring them back.
  if (OptionManager* m = OptionManager::Instance()) m->UpdateValueSetting();
}

void Option::describe(engine::TypeBuilder<Option>& type) {
  ENGINE_FIELDS(type, BtnSize, BtnTransparen, BtnYangAkanDiSet);
  ENGINE_OPS(type, SaveAndRefresh, LoadSlider, loadSizeAndTransparent);
}

}  // namespace Velbrin
