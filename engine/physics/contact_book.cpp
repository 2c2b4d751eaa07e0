/*
 * Merges Box2D contacts into collider pairs and queues their enters, stays and exits as callbacks.
 * Pairs live in reusable slots; a slot's id is listed in both colliders' records and in active_,
 * and the pair remembers its position in all three lists, so unlinking needs no search. An event
 * carries the slot's id and serial, which show whether the same pair still exists when deliver()
 * reaches it. A manual pass has to run in order: beginManualPass(), touchManual() for the pairs
 * found, then endManualPass().
 */
#include "engine/physics/contact_book.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_records.hpp"

namespace engine {
namespace {
Vec2 bodyVelocity(const ColliderRecord& r) { return r.owner ? r.owner->rigidbody->velocity() : Vec2{}; }

void swapRemove(std::vector<uint32_t>& list, uint32_t pos) {
  list[pos] = list.back();
  list.pop_back();
}
}  // namespace

ContactBook::Side ContactBook::sideOf(const ColliderRecord& r) {
  Side s;
  s.collider = r.collider;
  s.object = &r.collider->object();
  if (r.owner && &r.owner->rigidbody->object() != s.object) s.bodyObject = &r.owner->rigidbody->object();
  return s;
}

uint32_t ContactBook::find(const ColliderRecord& a, const ColliderRecord& b, bool manual) const {
  // Either record lists the pair, so the shorter list is enough: with 2 pairs on one side and 300
  // on the other, at most 2 are looked at.
  const ColliderRecord& shorter = a.pairs.size() <= b.pairs.size() ? a : b;
  const ColliderRecord& longer = &shorter == &a ? b : a;
  for (uint32_t id : shorter.pairs) {
    const Pair& p = pairs_[id];
    if (p.manual == manual && (p.a == &longer || p.b == &longer)) return id;
  }
  return kNone;
}

uint32_t ContactBook::create(ColliderRecord& a, ColliderRecord& b, bool trigger, bool manual) {
  uint32_t id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<uint32_t>(pairs_.size());
    pairs_.emplace_back();
  }
  // Serial 0 marks a free slot, so the counter steps over it when it wraps round.
  if (++serials_ == 0) ++serials_;
  // Taken only after emplace_back(), which may move the whole vector.
  Pair& p = pairs_[id];
  p = Pair{};
  p.a = &a;
  p.b = &b;
  p.serial = serials_;
  p.trigger = trigger;
  p.manual = manual;
  p.sideA = sideOf(a);
  p.sideB = sideOf(b);
  p.posA = static_cast<uint32_t>(a.pairs.size());
  a.pairs.push_back(id);
  p.posB = static_cast<uint32_t>(b.pairs.size());
  b.pairs.push_back(id);
  p.active = static_cast<uint32_t>(active_.size());
  active_.push_back(id);
  if (manual) ++manualCount_;
  return id;
}

void ContactBook::release(uint32_t id) {
  Pair& p = pairs_[id];
  auto unlink = [&](ColliderRecord& r, uint32_t pos) {
    // The last id fills the gap, so its pair must learn the new position. Removing 4 from [4, 7,
    // 9] leaves [9, 7], and pair 9 now stands at 0.
    uint32_t moved = r.pairs.back();
    swapRemove(r.pairs, pos);
    if (moved != id) (pairs_[moved].a == &r ? pairs_[moved].posA : pairs_[moved].posB) = pos;
  };
  unlink(*p.a, p.posA);
  unlink(*p.b, p.posB);
  uint32_t moved = active_.back();
  swapRemove(active_, p.active);
  if (moved != id) pairs_[moved].active = p.active;
  if (p.manual) --manualCount_;
  // From here on, events still queued for this pair no longer read as live, and the slot can be
  // reused under a new serial.
  p.serial = 0;
  free_.push_back(id);
}

void ContactBook::queue(Kind kind, uint32_t id, const Touch& touch) {
  const Pair& p = pairs_[id];
  events_.push_back(Event{kind, false, id, p.serial, p.sideA, p.sideB, touch});
}

void ContactBook::begin(ColliderRecord& a, ColliderRecord& b, bool trigger, const Touch& touch) {
  if (uint32_t id = find(a, b, false); id != kNone) {
    // Further contacts of a touching pair only raise the count. After two begins, the first end
    // leaves it at 1 and the pair goes on touching.
    ++pairs_[id].contacts;
    return;
  }
  uint32_t id = create(a, b, trigger, false);
  pairs_[id].contacts = 1;
  // The index the enter is about to take in the queue, which lets finish() cancel it there.
  pairs_[id].enterEvent = static_cast<int64_t>(events_.size());
  queue(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, id, touch);
}

void ContactBook::end(ColliderRecord& a, ColliderRecord& b) {
  uint32_t id = find(a, b, false);
  // A pair already finished by endAll() is not found, and a late end for it does nothing.
  if (id == kNone || --pairs_[id].contacts > 0) return;
  finish(id);
}

void ContactBook::finish(uint32_t id) {
  Pair& p = pairs_[id];
  if (p.enterEvent >= 0) {
    // Begun and ended before anyone heard of it: neither is told.
    events_[static_cast<size_t>(p.enterEvent)].cancelled = true;
  } else {
    Touch t;
    t.velocityA = bodyVelocity(*p.a);
    t.velocityB = bodyVelocity(*p.b);
    queue(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, id, t);
  }
  // Comes last: the velocities are read through the pair's records, and queue() copies its sides
  // and serial, which release() sets to 0.
  release(id);
}

void ContactBook::endAll(ColliderRecord& r) {
  while (!r.pairs.empty()) finish(r.pairs.back());
}

void ContactBook::touchManual(ColliderRecord& a, ColliderRecord& b) {
  uint32_t id = find(a, b, true);
  if (id == kNone) {
    // Manual pairs are kept apart from Box2D's by their flag; they live by the stamp and leave the
    // contact count at 0.
    id = create(a, b, true, true);
    pairs_[id].enterEvent = static_cast<int64_t>(events_.size());
    queue(Kind::TriggerEnter, id, Touch{});
  }
  pairs_[id].stamp = stamp_;
}

void ContactBook::endManualPass() {
  if (manualCount_ == 0) return;
  // finish() moves the last active pair into the slot it frees, which this walk has seen.
  for (size_t i = active_.size(); i-- > 0;) {
    const Pair& p = pairs_[active_[i]];
    if (p.manual && p.stamp != stamp_) finish(active_[i]);
  }
}

void ContactBook::queueStays() {
  for (uint32_t id : active_)
    if (pairs_[id].trigger) queue(Kind::TriggerStay, id, Touch{});
}

void ContactBook::deliver() {
  if (delivering_) return;  // the delivery under way reaches what is queued now
  delivering_ = true;
  // The size is read again on each turn, so events queued by callbacks are delivered within this
  // same call.
  for (size_t i = 0; i < events_.size(); ++i) {
    if (i + 4 < events_.size()) {  // the receivers lie far apart in memory: ask for them early
      __builtin_prefetch(events_[i + 4].a.object);
      __builtin_prefetch(events_[i + 4].b.object);
      __builtin_prefetch(events_[i + 4].a.bodyObject);
    }
    const Event e = events_[i];  // a copy: callbacks may queue more
    // An enter that gets past this still has its pair, since ending the pair earlier would have
    // cancelled it. Its slot can therefore be written below without comparing serials.
    if (e.cancelled) continue;
    if (e.kind == Kind::TriggerStay) {
      if (!live(e)) continue;
      notify(e, e.a, e.b, false);
      // Asked again because the first side's callbacks may have ended the pair.
      if (live(e)) notify(e, e.b, e.a, true);
      continue;
    }
    // Both sides hear an enter even when the first one's callback ends the pair: the exit that
    // follows must find them both told.
    if (e.kind == Kind::TriggerEnter || e.kind == Kind::CollisionEnter) pairs_[e.pair].enterEvent = -1;
    notify(e, e.a, e.b, false);
    notify(e, e.b, e.a, true);
  }
  // No pair still holds an index into the queue by now: each enter was either cancelled or had its
  // enterEvent reset to -1.
  events_.clear();
  delivering_ = false;
}

void ContactBook::notify(const Event& e, const Side& self, const Side& other, bool selfIsB) {
  Collision collision;
  if (e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit) {
    collision.other = other.collider;
    collision.self = self.collider;
    collision.pointCount = e.touch.pointCount;
    collision.points[0] = e.touch.points[0];
    collision.points[1] = e.touch.points[1];
    // The stored normal runs from a to b, and each side wants it pointing towards itself. With a
    // on the left and b on the right it is (1,0): b gets (1,0) and a gets (-1,0).
    collision.normal = selfIsB ? e.touch.normal : -e.touch.normal;
    collision.relativeVelocity =
        selfIsB ? e.touch.velocityA - e.touch.velocityB : e.touch.velocityB - e.touch.velocityA;
  }
  for (Object* o : {self.object, self.bodyObject}) {
    if (!o) continue;
    // Walks by index and rereads the size, because a callback may add behaviours to this very
    // list.
    for (size_t i = 0; i < o->behaviours().size(); ++i) {
      // A stay stops halfway once a callback ends the pair, while enters and exits carry on to the
      // remaining behaviours.
      if (e.kind == Kind::TriggerStay && !live(e)) return;
      if (o->isDestroyed() || !o->activeInHierarchy()) break;
      Behaviour* b = o->behaviours()[i].get();
      // Disabled behaviours hear contacts too; ones not yet created do not.
      if (b->isDestroyed() || (b->enabled() && !b->isActiveAndEnabled())) continue;
      switch (e.kind) {
        case Kind::TriggerEnter:
          b->onTriggerEnter(*other.collider);
          break;
        case Kind::TriggerStay:
          b->onTriggerStay(*other.collider);
          break;
        case Kind::TriggerExit:
          b->onTriggerExit(*other.collider);
          break;
        case Kind::CollisionEnter:
          b->onCollisionEnter(collision);
          break;
        case Kind::CollisionExit:
          b->onCollisionExit(collision);
          break;
      }
    }
  }
}

}  // namespace engine
