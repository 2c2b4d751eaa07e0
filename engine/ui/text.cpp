#include "engine/ui/text.hpp"

namespace engine {

void Text::draw(const UiPlacement& at, UiDrawList& out) {
  if (text.empty()) return;
  UiDrawCommand c = uiTextCommand(at, at.min, at.max, text, fontSize, color, align, valign);
  c.bold = bold;
  c.bestFit = bestFit;
  c.minFontSize = minFontSize * at.pixelsPerUnit();
  out.commands.push_back(std::move(c));
}

}  // namespace engine
