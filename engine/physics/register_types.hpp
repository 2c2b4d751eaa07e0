#pragma once

namespace engine {

// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D, EdgeCollider2D, PolygonCollider2D and
// HingeJoint2D with their scene fields.
void registerPhysicsTypes();

}  // namespace engine
