/*
 * Small behaviours that switch objects on and off or remove them: on an operation, after a delay,
 * or once scene 0 is loaded. Entries in the object lists may be empty and are skipped.
 */
#include "game/ui/object_lifetime.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {
using namespace engine;

void HideOrUnhideUI::HideUI() {
  for (auto& o : go_toHidden)
    if (o) o->setActive(false);
}

void HideOrUnhideUI::ShowUI() {
  for (auto& o : go_toShow)
    if (o) o->setActive(true);
}

// Hiding runs first, so an object in both lists ends up active.
void HideOrUnhideUI::HideAndShowUI() {
  HideUI();
  ShowUI();
}

void DestroyObject::onCreate() { destroy(&object(), time); }

// An object without a parent is left alone.
void AutoDestroy::DestroyParent() {
  if (Object* p = object().parent()) destroy(p);
}

void DestroyGameObjectWhenInRootScene::update() {
  if (!scenes().isLoaded(0)) return;
  log(object().name() + " was destroyed");
  destroy(&object());
}

void HideOrUnhideUI::describe(engine::TypeBuilder<HideOrUnhideUI>& type) {
  ENGINE_FIELDS(type, go_toHidden, go_toShow);
  ENGINE_OPS(type, HideUI, ShowUI, HideAndShowUI);
}

void DestroyObject::describe(engine::TypeBuilder<DestroyObject>& type) { ENGINE_FIELDS(type, time); }

void AutoDestroy::describe(engine::TypeBuilder<AutoDestroy>& type) { ENGINE_OPS(type, DestroyParent); }

}  // namespace Velbrin
