/*
 * Draws a sprite in its colour times its tint, cropped from the right when filled.
 */
#include "engine/ui/image.hpp"

#include "engine/core/type_registry.hpp"

namespace engine {

void Image::draw(const UiPlacement& at, UiDrawList& out) {
  float fill = filled ? clamp01(fillAmount) : 1.0f;
  if (fill <= 0) return;
  Color shown{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  UiDrawCommand c = uiImageCommand(at, at.min, {lerp(at.min.x, at.max.x, fill), at.max.y}, sprite, shown);
  // Cropped along with the rect so the picture is not squeezed: fill 0.25 shows its left quarter.
  c.uv = {0, 0, fill, 1};
  out.commands.push_back(std::move(c));
}

void Image::describe(TypeBuilder<Image>& type) {
  ENGINE_FIELDS(type, sprite, color, raycastTarget, filled, fillAmount);
}

}  // namespace engine
