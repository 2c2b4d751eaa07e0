#include "engine/ui/text.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void Text::draw(const UiPlacement& at, UiDrawList& out) {
  if (text.empty()) return;
  const UiSystem* ui = engine().get<UiSystem>();
  const float scale = ui ? ui->textScale() : 1.0f;
  UiDrawCommand c = uiTextCommand(at, at.min, at.max, text, fontSize * scale, color, align, valign);
  c.bold = bold;
  c.bestFit = bestFit;
  c.minFontSize = minFontSize * at.pixelsPerUnit();
  // A larger text grows only as far as its rect allows, and never below its own size.
  if (scale > 1 && !bestFit) {
    c.bestFit = true;
    c.minFontSize = fontSize * at.pixelsPerUnit();
  }
  c.outlineWidth = outlineWidth;
  c.outlineColor = outlineColor;
  c.outlineSoftness = outlineSoftness;
  out.commands.push_back(std::move(c));
}

void Text::describe(TypeBuilder<Text>& type) {
  ENGINE_FIELDS(type, text, fontSize, color, align, valign, bold, bestFit, minFontSize, outlineWidth, outlineColor,
                outlineSoftness);
}

}  // namespace engine
