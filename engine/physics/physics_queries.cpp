/*
 * Answers ray and circle queries straight from Box2D's broad phase. Each PhysicsWorld query first
 * runs syncFresh(), so a collider added and then resized is tested at its new size, and builds a
 * QueryFilter from the caller's mask and the current settings. The filter turns fixtures away
 * before their exact shape is tested, and the record behind a fixture leads back to its collider.
 */
#include "engine/physics/physics_queries.hpp"

#include <algorithm>

#include "engine/core/layers.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

bool QueryFilter::accepts(const b2Fixture& f) const {
  if (!hitTriggers && f.IsSensor()) return false;
  return (Layers::bit(layerOf(f)) & layerMask) != 0;
}

RaycastHit castRay(const b2World& world, const QueryFilter& filter, Vec2 origin, Vec2 direction, float length) {
  const Vec2 dir = direction.normalized();
  if (!(length > 0) || dir == Vec2{}) return {};
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  // Straight on the broad phase rather than b2World::RayCast: the mask is tested before the
  // shape, and a start inside a shape is found in the same walk.
  struct Callback {
    const b2BroadPhase& broadPhase;
    const QueryFilter& filter;
    b2Vec2 origin;
    RaycastHit hit;
    float fraction = 1;
    // The broad phase acts on the result: 0 ends the walk, a positive fraction shortens the ray to
    // that point, and -1 skips the fixture and leaves the ray as it was.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      const b2Fixture& f = *proxy->fixture;
      if (!filter.accepts(f)) return -1;
      if (filter.startInColliders && b2TestOverlap(proxy->aabb, {origin, origin}) && f.TestPoint(origin)) {
        fraction = 0;
        hit.collider = recordOf(f)->collider;
        return 0;  // nothing is closer
      }
      b2RayCastOutput out;
      // Fixtures come in tree order, not by distance, so a hit must beat the best so far; on a tie
      // the first found stays.
      if (!f.RayCast(&out, input, proxy->childIndex) || out.fraction >= fraction) return -1;
      fraction = out.fraction;
      hit.collider = recordOf(f)->collider;
      hit.normal = {out.normal.x, out.normal.y};
      return out.fraction;
    }
  } callback{broadPhase, filter, {origin.x, origin.y}, {}};
  b2RayCastInput input;
  input.p1 = {origin.x, origin.y};
  input.p2 = {origin.x + dir.x * length, origin.y + dir.y * length};
  input.maxFraction = 1;
  broadPhase.RayCast(&callback, input);
  RaycastHit hit = callback.hit;
  if (hit.collider) {
    // The fraction is of the whole ray: 0.25 on a length of 8 gives distance 2.
    hit.distance = callback.fraction * length;
    hit.point = origin + dir * hit.distance;
    if (callback.fraction == 0) hit.normal = -dir;
  }
  return hit;
}

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask) {
  if (!fresh_.empty()) syncFresh();
  return castRay(*world_, {layerMask, settings_.queriesHitTriggers, settings_.queriesStartInColliders}, origin,
                 direction, length);
}

Collider* PhysicsWorld::overlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
  if (!fresh_.empty()) syncFresh();
  Collider* found = nullptr;
  // Returning false ends the search at the first match in tree order, which need not be the
  // nearest.
  overlapCircleFixtures(*world_, {layerMask, settings_.queriesHitTriggers, false}, centre, radius, [&](Collider* c) {
    found = c;
    return false;
  });
  return found;
}

size_t PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out,
                                      uint32_t layerMask) {
  if (!fresh_.empty()) syncFresh();
  out.clear();
  overlapCircleFixtures(*world_, {layerMask, settings_.queriesHitTriggers, false}, centre, radius, [&](Collider* c) {
    // A collider with several fixtures is visited once for each that overlaps, but listed once.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return true;
  });
  return out.size();
}

}  // namespace engine
