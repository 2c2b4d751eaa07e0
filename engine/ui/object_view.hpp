#pragma once
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class Object;

// A live object of the world shown inside a UI rect, as a menu shows a character: the target's
// subtree (sprites, particles, world texts) is drawn as the world pass draws it, through a view
// that fits `viewHeight` world units into the rect's height, centred `viewCentre` units from the
// target's position. Keep the target out of the camera's sight, or it is also drawn there.
class ObjectView : public UiElement {
 public:
  static void describe(TypeBuilder<ObjectView>& type);
  Ref<Object> target;
  float viewHeight = 2;
  Vec2 viewCentre;

  void draw(const UiPlacement& at, UiDrawList& out) override;
};

}  // namespace engine
