/*
 * Makes the physics behaviours, and the body type enum that Rigidbody2D uses as a field, known to
 * the type registry in one call.
 */
#include "engine/physics/register_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

// The module's behaviour types, one line each; each describes itself in its own .cpp.
void registerPhysicsTypes() {
  // Pairs each name with the enumerator's integer value; a new BodyType needs its own entry here
  // to have a name.
  registerEnum<BodyType>({{"Dynamic", int(BodyType::Dynamic)},
                          {"Kinematic", int(BodyType::Kinematic)},
                          {"Static", int(BodyType::Static)}});
  ENGINE_REGISTER_TYPE(Rigidbody2D);
  ENGINE_REGISTER_TYPE(BoxCollider2D);
  ENGINE_REGISTER_TYPE(CircleCollider2D);
  ENGINE_REGISTER_TYPE(EdgeCollider2D);
  ENGINE_REGISTER_TYPE(PolygonCollider2D);
  ENGINE_REGISTER_TYPE(HingeJoint2D);
}

}  // namespace engine
