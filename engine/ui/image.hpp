#pragma once
#include <string>

#include "engine/ui/ui_element.hpp"

namespace engine {

// A sprite frame (or a plain rectangle) stretched over its rect. A filled image shows only the
// left fillAmount of itself, for bars.
class Image : public UiElement {
 public:
  static void describe(TypeBuilder<Image>& type);
  std::string sprite;  // frame name; empty draws a plain rectangle of `color`
  Color color = Color::white();
  bool raycastTarget = true;  // stops the pointer from reaching what lies under it
  bool filled = false;
  float fillAmount = 1;  // 0..1, filled images only

  // Multiplied with `color` when drawn; buttons and sliders show their state through it.
  Color tint = Color::white();

  bool blocksPointer() const override { return raycastTarget; }
  void draw(const UiPlacement& at, UiDrawList& out) override;
};

}  // namespace engine
