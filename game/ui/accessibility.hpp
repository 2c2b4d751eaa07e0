#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Velbrin {

// The player's comfort options, kept in the settings store: screen shake on or off, a text size
// step for the menus and the play display, and colours a colour-blind player tells apart.
namespace Accessibility {
inline constexpr const char* kScreenShakeKey = "SCREEN_SHAKE";  // 1 on (the default), 0 off
inline constexpr const char* kTextSizeKey = "TEXT_SIZE";        // step 0, 1 or 2
inline constexpr const char* kColourSafeKey = "COLOUR_SAFE";    // 1 for the colour-blind-safe colours
inline constexpr int kTextSizeSteps = 3;

bool screenShake(const engine::Engine& e);
int textSizeStep(const engine::Engine& e);
float textScale(int step);  // 1, 1.15, 1.3
bool colourSafe(const engine::Engine& e);
void setScreenShake(const engine::Engine& e, bool on);
void setTextSizeStep(const engine::Engine& e, int step);
void setColourSafe(const engine::Engine& e, bool on);
// Gives the UI the stored text size.
void apply(const engine::Engine& e);

// A health bar's colour by how full it is: full, half or low. Green, yellow and red; when
// colour-safe, blue, yellow and vermilion, which differ in lightness as well as hue.
enum class HealthBand { Full, Half, Low };
engine::Color healthColour(const engine::Engine& e, HealthBand band);
}  // namespace Accessibility

// The accessibility page of the options: each button steps its option, stored and applied at
// once; the captions say the current choice and the swatches show the health-bar colours.
class AccessibilityOptions : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AccessibilityOptions>& type);
  engine::Ref<engine::Text> shakeCaption, textCaption, colourCaption;
  std::vector<engine::Ref<engine::Image>> swatches;  // full, half, low

  void onEnable() override;
  void ToggleShake();
  void NextTextSize();
  void ToggleColours();
  void Refresh();
};

}  // namespace Velbrin
