/*
 * Writes a label's text or colour on whichever component the holder has; Text is looked up first,
 * so a TextMesh beside it stays unchanged, and a null holder or one with neither is ignored.
 */
#include "game/level/labels.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"

namespace Velbrin {

void setLabel(engine::Object* holder, const std::string& text) {
  if (!holder) return;
  if (auto* t = holder->getComponent<engine::Text>())
    t->text = text;
  else if (auto* m = holder->getComponent<engine::TextMesh>())
    m->text = text;
}

void setLabelColour(engine::Object* holder, engine::Color colour) {
  if (!holder) return;
  if (auto* t = holder->getComponent<engine::Text>())
    t->color = colour;
  else if (auto* m = holder->getComponent<engine::TextMesh>())
    m->color = colour;
}

}  // namespace Velbrin
