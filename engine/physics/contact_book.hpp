#pragma once
// Internal to engine/physics.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class Object;
struct ColliderRecord;

// Touching collider pairs and the contact callbacks waiting for delivery. Box2D reports one
// contact per pair of fixture children; a collider pair touches while any of its contacts does,
// so each pair begins and ends once. Callbacks wait in a queue until deliver(), which the world
// never calls inside the Box2D step; what a callback ends (a removal, say) joins the same queue.
class ContactBook {
 public:
  // A solid contact as Box2D reports it when it begins.
  struct Touch {
    int pointCount = 0;
    Vec2 points[2];
    Vec2 normal;  // from a to b
    Vec2 velocityA, velocityB;
  };

  void begin(ColliderRecord& a, ColliderRecord& b, bool trigger, const Touch& touch);
  void end(ColliderRecord& a, ColliderRecord& b);
  // Ends every pair of `r`, which is about to lose its fixtures.
  void endAll(ColliderRecord& r);

  // Trigger pairs found outside Box2D (kinematic against static or kinematic): a pass marks the
  // pairs touching now; pairs it did not mark end.
  void beginManualPass() { ++stamp_; }
  void touchManual(ColliderRecord& a, ColliderRecord& b);
  void endManualPass();

  void queueStays();
  void deliver();

 private:
  static constexpr uint32_t kNone = 0xffffffffu;

  // Who hears a contact on one side: the collider's object and its body's object (null when the
  // same). Fixed for a pair's life (moving a collider to another body ends its pairs), and kept
  // in each event, so a side removed since is still known.
  struct Side {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Object* bodyObject = nullptr;
  };
  struct Pair {
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    uint32_t posA = 0, posB = 0;  // in a->pairs and b->pairs
    uint32_t active = 0;          // in active_
    uint32_t serial = 0;          // 0 while the slot is free
    uint32_t stamp = 0;
    int contacts = 0;
    int64_t enterEvent = -1;  // its enter is queued and not yet delivered
    bool trigger = false;
    bool manual = false;
    Side sideA, sideB;
  };
  enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    Kind kind;
    bool cancelled = false;
    uint32_t pair = 0, serial = 0;
    Side a, b;
    Touch touch;
  };

  static Side sideOf(const ColliderRecord& r);
  uint32_t find(const ColliderRecord& a, const ColliderRecord& b, bool manual) const;
  uint32_t create(ColliderRecord& a, ColliderRecord& b, bool trigger, bool manual);
  void finish(uint32_t id);
  void release(uint32_t id);
  void queue(Kind kind, uint32_t id, const Touch& touch);
  bool live(const Event& e) const { return pairs_[e.pair].serial == e.serial; }
  void notify(const Event& e, const Side& self, const Side& other, bool selfIsB);

  std::vector<Pair> pairs_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;
  std::vector<Event> events_;
  uint32_t serials_ = 0;
  uint32_t stamp_ = 0;
  int manualCount_ = 0;
  bool delivering_ = false;
};

}  // namespace engine
