/*
 * Connects a collider to the physics world: enabling it registers it, and disabling or destroying
 * it removes it if it has a record.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

Collider::~Collider() {
  if (record_) record_->world->removeCollider(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const {
  return record_ && record_->owner ? record_->owner->rigidbody : nullptr;
}

void Collider::onEnable() {
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  if (world && world->belongsHere(object())) world->addCollider(*this);
}

void Collider::onDisable() {
  // Goes through the record's own world, so the removal reaches the world that holds it without a
  // lookup in the engine.
  if (record_) record_->world->removeCollider(*this);
}

void Collider::describe(TypeBuilder<Collider>& type) {
  ENGINE_FIELDS(type, isTrigger, offset, friction, bounciness);
}
}  // namespace engine
