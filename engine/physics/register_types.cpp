#include "engine/physics/register_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {
namespace {
template <class T>
TypeBuilder<T> colliderFields(TypeBuilder<T> type) {
  return type.field("isTrigger", &Collider::isTrigger)
      .field("offset", &Collider::offset)
      .field("friction", &Collider::friction)
      .field("bounciness", &Collider::bounciness);
}
}  // namespace

void registerPhysicsTypes() {
  registerEnum<BodyType>({{"Dynamic", int(BodyType::Dynamic)},
                          {"Kinematic", int(BodyType::Kinematic)},
                          {"Static", int(BodyType::Static)}});
  TypeRegistry::add<Rigidbody2D>("Rigidbody2D")
      .field("bodyType", &Rigidbody2D::bodyType)
      .field("mass", &Rigidbody2D::mass)
      .field("gravityScale", &Rigidbody2D::gravityScale)
      .field("linearDrag", &Rigidbody2D::linearDrag)
      .field("angularDrag", &Rigidbody2D::angularDrag)
      .field("freezeRotation", &Rigidbody2D::freezeRotation)
      .field("simulated", &Rigidbody2D::simulated);
  colliderFields(TypeRegistry::add<BoxCollider2D>("BoxCollider2D")).field("size", &BoxCollider2D::size);
  colliderFields(TypeRegistry::add<CircleCollider2D>("CircleCollider2D")).field("radius", &CircleCollider2D::radius);
  colliderFields(TypeRegistry::add<EdgeCollider2D>("EdgeCollider2D")).field("points", &EdgeCollider2D::points);
  colliderFields(TypeRegistry::add<PolygonCollider2D>("PolygonCollider2D"))
      .field("points", &PolygonCollider2D::points);
  TypeRegistry::add<HingeJoint2D>("HingeJoint2D")
      .field("anchor", &HingeJoint2D::anchor)
      .field("connectedBody", &HingeJoint2D::connectedBody);
}

}  // namespace engine
