#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// The pattern of the game's persistent managers: the first one published keeps the place and
// survives scene loads; a later copy removes its own object at once. False for the copy.
template <class T>
bool claimPersistentInstance(T* self, engine::Ref<T>& instance) {
  if (instance && &instance->object() != &self->object()) {
    self->engine().destroyNow(&self->object());
    return false;
  }
  self->engine().keepAcrossScenes(&self->object());
  instance = self;
  return true;
}

// Per-scene single instances: the first one created claims the place; later ones leave it.
template <class T>
void claimSceneInstance(T* self, engine::Ref<T>& instance) {
  if (!instance) instance = self;
}

}  // namespace Velbrin
