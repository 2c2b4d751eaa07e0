#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {

// Back-and-forth travel between local bounds, shared by the moving platforms and the blades. A
// bound of exactly 0 counts as unset.
struct TravelBetweenBounds {
  bool TopDown = false;
  bool LeftRight = false;
  float batasKanan = 0, batasKiri = 0, batasAtas = 0, batasBawah = 0;
  bool moveRight = false;
  bool moveTop = false;

  // The travel fields, for the description of each type that travels.
  template <class T>
  static void describeTravel(engine::TypeBuilder<T>& type) {
    ENGINE_FIELDS(type, TopDown, LeftRight, batasKanan, batasKiri, batasAtas, batasBawah, moveRight, moveTop);
  }

  // Horizontal when both side bounds are set, else vertical when both height bounds are; a flag
  // set in the scene stays on.
  void chooseMode();
  // One frame of travel at `speed` units per second.
  void step(engine::Object& o, float speed, float dt);
};

}  // namespace Velbrin
