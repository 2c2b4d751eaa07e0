#pragma once
// Ray casts and overlap tests on the Box2D broad phase; internal to engine/physics.
#include <box2d/box2d.h>

#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

inline ColliderRecord* recordOf(const b2Fixture& f) {
  return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture&>(f).GetUserData().pointer);
}

// A fixture's layer rides in its Box2D filter data (our contact filter reads it instead of
// Box2D's bits), where the inner loops find it without a trip to the record.
inline int layerOf(const b2Fixture& f) { return f.GetFilterData().groupIndex; }

struct QueryFilter {
  uint32_t layerMask = kAllLayers;
  bool hitTriggers = true;
  bool startInColliders = true;
  bool accepts(const b2Fixture& f) const;
};

RaycastHit castRay(const b2World& world, const QueryFilter& filter, Vec2 origin, Vec2 direction,
                   float length);

// Calls visit(Collider*) for each fixture overlapping the circle (a collider of several fixtures
// may come more than once) until visit returns false.
template <class Visit>
void overlapCircleFixtures(const b2World& world, const QueryFilter& filter, Vec2 centre, float radius,
                           Visit&& visit) {
  if (!(radius > 0)) return;
  b2CircleShape circle;
  circle.m_p.Set(centre.x, centre.y);
  circle.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  struct Callback {
    const b2BroadPhase& broadPhase;
    const QueryFilter& filter;
    const b2CircleShape& circle;
    const b2Transform& identity;
    Visit& visit;
    bool QueryCallback(int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      const b2Fixture& f = *proxy->fixture;
      if (!filter.accepts(f)) return true;
      if (!b2TestOverlap(&circle, 0, f.GetShape(), proxy->childIndex, identity, f.GetBody()->GetTransform()))
        return true;
      return visit(recordOf(f)->collider);
    }
  } callback{broadPhase, filter, circle, identity, visit};
  broadPhase.Query(&callback, box);
}

}  // namespace engine
