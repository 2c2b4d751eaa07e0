/*
 * Registers a hinge joint with the physics world when enabled and takes it out again on disable or
 * destruction, if it has a record by then.
 */
#include "engine/physics/hinge_joint_2d.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
  if (record_) record_->world->removeJoint(*this);
}

void HingeJoint2D::onEnable() {
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  // Without a world this object belongs to, no joint is requested.
  if (world && world->belongsHere(object())) world->addJoint(*this);
}

void HingeJoint2D::onDisable() {
  if (record_) record_->world->removeJoint(*this);
}

void HingeJoint2D::describe(TypeBuilder<HingeJoint2D>& type) {
  ENGINE_FIELDS(type, anchor, connectedBody);
}

}  // namespace engine
