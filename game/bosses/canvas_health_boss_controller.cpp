/*
 * Ties the boss bar's slider to the fight through a shared reference. setAttributeBossBattle fills
 * the bar, UpdateHealthValue moves it, and update recolours the fill from the slider each frame,
 * so no caller has to set the colour. The static calls do nothing when no bar exists.
 */
#include "game/bosses/canvas_health_boss_controller.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/accessibility.hpp"

namespace Velbrin {
using namespace engine;

void CanvasHealthBossController::onCreate() {
  if (!i) i = this;
  if (Canvas* canvas = object().getComponentInParent<Canvas>()) canvas->setEnabled(false);
}

Color CanvasHealthBossController::fillColour(const engine::Engine& e, float v, float m) {
  using Accessibility::HealthBand;
  // With a maximum of 100, 50 is still Full, 49 down to 26 is Half, and 25 or less is Low.
  if (v >= 0.5f * m) return Accessibility::healthColour(e, HealthBand::Full);
  if (v > 0.25f * m) return Accessibility::healthColour(e, HealthBand::Half);
  return Accessibility::healthColour(e, HealthBand::Low);
}

void CanvasHealthBossController::update() {
  if (HpSlider && fill) fill->color = fillColour(engine(), HpSlider->value(), HpSlider->maxValue);
}

void CanvasHealthBossController::setAttributeBossBattle(const std::string& name, int health) {
  if (boss_name) boss_name->text = name;
  if (!HpSlider) return;
  // The maximum goes in first, since the starting value is read back from it to give a full bar.
  HpSlider->maxValue = static_cast<float>(health);
  HpSlider->setValue(HpSlider->maxValue);
}

void CanvasHealthBossController::UpdateHealthValue(int health) {
  if (i && i->HpSlider) i->HpSlider->setValue(static_cast<float>(health));
}

void CanvasHealthBossController::Destroy() {
  if (!i) return;
  Object& bar = i->object();
  i->destroy(bar.parent() ? bar.parent() : &bar);
}

void CanvasHealthBossController::describe(TypeBuilder<CanvasHealthBossController>& type) {
  ENGINE_FIELDS(type, boss_name, HpSlider, fill);
}

}  // namespace Velbrin
