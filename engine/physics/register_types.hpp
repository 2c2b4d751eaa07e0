#pragma once

namespace engine {

// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D, EdgeCollider2D and PolygonCollider2D
// with their scene fields.
void registerPhysicsTypes();

}  // namespace engine
