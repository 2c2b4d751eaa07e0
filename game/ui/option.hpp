#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {
class Slider;
}

namespace Velbrin {

// The options panel's size and transparency sliders for the on-screen control buttons: applies the
// stored steps when created and stores new ones on confirmation.
class Option : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<Option>& type);
  engine::Ref<engine::Slider> BtnSize;
  engine::Ref<engine::Slider> BtnTransparen;
  std::vector<engine::Ref<engine::Object>> BtnYangAkanDiSet;

  void onCreate() override;
  void SaveAndRefresh();
  void LoadSlider();
  void loadSizeAndTransparent();

  void LoadSliderTransparent();
  void loadSliderBtnSize();
  void loadTransparent();
  void loadSize();
  void SAVEBtnSize();
  void SaveTransparent();

  static float sizeOfStep(int n) { return 200.0f + 10.0f * n; }
  static float alphaOfStep(int n) { return (255.0f - 10.0f * n) / 255.0f; }

 private:
  void applySize(int step);
  void applyAlpha(int step);
};

}  // namespace Velbrin
