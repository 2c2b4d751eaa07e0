#pragma once
#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"

namespace Velbrin {

// The hero's body collider is tagged "Player", its sword "Player2".
inline bool touchedByHeroTag(const engine::Collider& other) {
  return other.object().compareTag("Player") || other.object().compareTag("Player2");
}

// Every collider of the hero (body, feet, sword) is on the layer "Player".
inline bool touchedByHeroLayer(const engine::Collider& other) {
  return other.object().layer() == engine::Layers::index("Player");
}

}  // namespace Velbrin
