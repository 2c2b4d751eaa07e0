#pragma once
// Internal to engine/physics.
#include <vector>

class b2World;

namespace engine {

class CollisionMatrix;
class ContactBook;
struct BodyRecord;

// Box2D makes contacts only where a dynamic body takes part. A trigger still touches between a
// kinematic body and a static or kinematic one (a moving platform's sensor over a static floor,
// a kinematic projectile reaching a wall); this pass finds those pairs after each step.
void touchKinematicTriggers(const b2World& world, const std::vector<BodyRecord*>& bodies,
                            const CollisionMatrix& matrix, ContactBook& contacts);

}  // namespace engine
