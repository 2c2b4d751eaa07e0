#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// Hinge joints: made once both of their bodies exist, and again after one was remade.
namespace engine {

void PhysicsWorld::addJoint(HingeJoint2D& j) {
  if (j.record_) return;
  joints_.push_back(std::make_unique<JointRecord>());
  JointRecord& r = *joints_.back();
  r.world = this;
  r.hinge = &j;
  j.record_ = &r;
}

void PhysicsWorld::removeJoint(HingeJoint2D& j) {
  JointRecord* r = j.record_;
  if (!r) return;
  if (r->joint) world_->DestroyJoint(r->joint);
  j.record_ = nullptr;
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& p) { return p.get() == r; });
  joints_.erase(it);
}

void PhysicsWorld::releaseJointsOf(const BodyRecord& r) {
  // Box2D would take the joints with the body; they are made again once both bodies exist.
  for (auto& j : joints_)
    if (j->joint && (j->bodyA == &r || j->bodyB == &r)) {
      world_->DestroyJoint(j->joint);
      j->joint = nullptr;
    }
}

void PhysicsWorld::makeJoints() {
  for (auto& j : joints_) {
    if (j->joint) continue;
    HingeJoint2D& hinge = *j->hinge;
    const Rigidbody2D* own = hinge.getComponent<Rigidbody2D>();
    const Rigidbody2D* other = hinge.connectedBody.get();
    if (!own || !own->record_ || (other && !other->record_) || other == own) continue;
    j->bodyA = own->record_;
    j->bodyB = other ? other->record_ : nullptr;
    if (!j->bodyB && !worldAnchor_) {
      b2BodyDef still;  // static, without fixtures: the world's side of its joints
      worldAnchor_ = world_->CreateBody(&still);
    }
    b2RevoluteJointDef def;
    def.Initialize(j->bodyA->body, j->bodyB ? j->bodyB->body : worldAnchor_,
                   toB2(hinge.object().transformPoint(hinge.anchor)));
    j->joint = world_->CreateJoint(&def);
  }
}

}  // namespace engine
