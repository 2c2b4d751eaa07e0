/*
 * Turns a label into one draw command: uiTextCommand fills in placement, size and alignment, then
 * the style fields are copied over it. Unlike Text, it does not apply the UI system's text scale.
 */
#include "engine/ui/text_mesh.hpp"

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

bool TextMesh::isOnCanvas() const { return object().getComponentInParent<Canvas>() != nullptr; }

void TextMesh::draw(const UiPlacement& at, UiDrawList& out) {
  if (text.empty()) return;
  UiDrawCommand c = uiTextCommand(at, at.min, at.max, text, fontSize, color, align, valign);
  c.bold = bold;
  c.bestFit = bestFit;
  // uiTextCommand converts only fontSize to pixels, so the minimum has to be converted here to be
  // comparable with it.
  c.minFontSize = minFontSize * at.pixelsPerUnit();
  c.outlineWidth = outlineWidth;
  c.outlineColor = outlineColor;
  c.faceDilate = faceDilate;
  c.outlineSoftness = outlineSoftness;
  out.commands.push_back(std::move(c));
}

void TextMesh::describe(TypeBuilder<TextMesh>& type) {
  ENGINE_FIELDS(type, text, fontSize, color, sortingLayer, sortingOrder, align, valign, bold, outlineWidth,
                outlineColor, faceDilate, outlineSoftness, bestFit, minFontSize);
}

}  // namespace engine
