/*
 * Queries Box2D's broad phase with the bounds of each fixture child on enabled kinematic bodies,
 * filters the hits by body type, sensor flag and layers, and marks the overlapping pairs in the
 * contact book. It only marks, so it has to run between beginManualPass() and endManualPass() for
 * pairs that have parted to end.
 */
#include "engine/physics/kinematic_triggers.hpp"

#include "engine/physics/contact_book.hpp"
#include "engine/physics/layer_config.hpp"
#include "engine/physics/physics_queries.hpp"

namespace engine {

void touchKinematicTriggers(const b2World& world, const std::vector<BodyRecord*>& bodies,
                            const CollisionMatrix& matrix, ContactBook& contacts) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  struct Callback {
    const b2BroadPhase& broadPhase;
    const CollisionMatrix& matrix;
    ContactBook& contacts;
    ColliderRecord* record = nullptr;
    const b2Fixture* fixture = nullptr;
    int32 child = 0;
    // Returning true keeps the query going, so a rejected candidate is merely skipped.
    bool QueryCallback(int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      const b2Fixture& other = *proxy->fixture;
      const b2Body* body = other.GetBody();
      if (body == fixture->GetBody() || body->GetType() == b2_dynamicBody) return true;
      if (!fixture->IsSensor() && !other.IsSensor()) return true;
      if (!matrix.collides(layerOf(*fixture), layerOf(other))) return true;
      // The broad phase compares bounding boxes only; the real shapes are tested here.
      if (b2TestOverlap(fixture->GetShape(), child, other.GetShape(), proxy->childIndex,
                        fixture->GetBody()->GetTransform(), body->GetTransform()))
        contacts.touchManual(*record, *recordOf(other));
      return true;
    }
  } callback{broadPhase, matrix, contacts};

  for (BodyRecord* b : bodies) {
    if (b->type != BodyType::Kinematic || !b->body->IsEnabled()) continue;
    for (ColliderRecord* r : b->colliders) {
      callback.record = r;
      for (const b2Fixture* f : r->fixtures) {
        callback.fixture = f;
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          callback.child = child;
          // Two kinematic bodies can find each other from both sides; touchManual() matches a pair
          // in either order, so it enters once.
          broadPhase.Query(&callback, f->GetAABB(child));
        }
      }
    }
  }
}

}  // namespace engine
