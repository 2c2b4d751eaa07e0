/*
 * Moves an object back and forth along one or both axes. chooseMode picks the axis from the bounds
 * and has to run before step unless a flag is already set.
 */
#include "game/hazards/travel_between_bounds.hpp"

namespace Velbrin {
using namespace engine;

void TravelBetweenBounds::chooseMode() {
  if (batasKanan != 0 && batasKiri != 0)
    LeftRight = true;
  else if (batasAtas != 0 && batasBawah != 0)
    TopDown = true;
}

void TravelBetweenBounds::step(Object& o, float speed, float dt) {
  if (LeftRight) {
    const float x = o.localPosition().x;
    // The direction changes only once a bound has been passed, so the object can overshoot by one
    // frame's travel.
    if (x > batasKanan)
      moveRight = false;
    else if (x < batasKiri)
      moveRight = true;
    Vec2 p = o.position();
    o.setPosition({p.x + (moveRight ? speed : -speed) * dt, p.y});
  }
  if (TopDown) {
    const float y = o.localPosition().y;
    if (y > batasAtas)
      moveTop = false;
    else if (y < batasBawah)
      moveTop = true;
    Vec2 p = o.position();
    o.setPosition({p.x, p.y + (moveTop ? speed : -speed) * dt});
  }
}

}  // namespace Velbrin
