/*
 * Turns a world object into one draw command for the UI list, carrying the object's pointer and
 * the stretch of world to show, and draws nothing itself.
 */
#include "engine/ui/object_view.hpp"

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void ObjectView::draw(const UiPlacement& at, UiDrawList& out) {
  if (!target || !target->activeInHierarchy() || viewHeight <= 0) return;
  UiDrawCommand c;
  c.kind = UiDrawCommand::Kind::ObjectView;
  c.rect = at.box();
  c.subject = target.get();
  // Recomputed at each draw, so the view follows a moving target.
  c.subjectCentre = target->position() + viewCentre;
  c.subjectHeight = viewHeight;
  out.commands.push_back(std::move(c));
}

void ObjectView::describe(TypeBuilder<ObjectView>& type) {
  ENGINE_FIELDS(type, target, viewHeight, viewCentre);
}

}  // namespace engine
