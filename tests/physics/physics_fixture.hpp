/*
 * Shared base for the physics tests: it puts a physics world into the test engine, offers short
 * helpers for objects, colliders and bodies, and advances time one fixed step per frame. A
 * recorder attached with listen turns contact callbacks into text lines in the test's journal,
 * which tests then search. Recorders hold a plain pointer to that journal and can still write
 * while the engine shuts down, so the order of teardown matters.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/register_types.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {

// Contact callbacks as heard, one line each: "<receiver>:<kind>:<other object>".
struct ContactJournal {
  // Kept in the order heard, so indices can be compared to tell which callback came first.
  std::vector<std::string> lines;
  long count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  long countPrefix(const std::string& prefix) const {
    // rfind with position 0 can match only at the start, so this is a prefix test: "Feet:exit"
    // counts "Feet:exit:Zone".
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
};

class ContactRecorder : public Behaviour {
 public:
  // Has to be set before the first contact, because note uses it unchecked; listen does so right
  // after adding the component.
  ContactJournal* journal = nullptr;
  Collision lastCollision;
  void onTriggerEnter(Collider& c) override { note("enter", c); }
  void onTriggerStay(Collider& c) override { note("stay", c); }
  void onTriggerExit(Collider& c) override { note("exit", c); }
  void onCollisionEnter(const Collision& c) override {
    // Copied so that a test can look at the normal and the speed after the callback has returned.
    lastCollision = c;
    note("hit", *c.other);
  }
  void onCollisionExit(const Collision& c) override { note("unhit", *c.other); }
  void onDestroy() override { destroyed_ = true; }

 private:
  void note(const char* kind, Collider& other) {
    // A callback after onDestroy is the fault the removal tests look for.
    journal->lines.push_back(object().name() + ":" + kind + ":" + other.object().name() +
                             (destroyed_ ? ":after-destroy" : ""));
  }
  bool destroyed_ = false;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    registerPhysicsTypes();
    // Layer names outlive a single test, so they are saved here and restored in the destructor.
    for (int i = 0; i < Layers::kMax; ++i) layerNames_.push_back(Layers::name(i));
  }
  ~PhysicsTest() override {
    eng().shutDown();  // the last contacts end while the journal they go to still lives
    Layers::set(layerNames_);  // tests may rename layers
  }

  Object* make(const std::string& name, Vec2 position, const char* layer = "Default", Object* parent = nullptr) {
    Object* o = eng().createObject(name, parent);
    o->setLayer(Layers::index(layer));
    // With a parent the position is local to it, without one it is in world space.
    parent ? o->setLocalPosition(position) : o->setPosition(position);
    return o;
  }
  BoxCollider2D* box(Object* o, Vec2 size, bool trigger = false) {
    auto* c = o->addComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  Rigidbody2D* body(Object* o, BodyType type = BodyType::Dynamic, float gravityScale = 1) {
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->bodyType = type;
    rb->gravityScale = gravityScale;
    return rb;
  }
  ContactRecorder* listen(Object* o) {
    auto* r = o->addComponent<ContactRecorder>();
    r->journal = &journal;
    return r;
  }
  // Static ground with its top at y = 0.
  Object* ground(float width = 40) {
    Object* g = make("Ground", {0, -0.5f}, "Ground");
    box(g, {width, 1});
    return g;
  }
  // Removes every object (their exits included) and forgets what was heard.
  void clearScene() {
    // Walks a copy, since destroyNow takes objects out of the root list. The journal is emptied
    // last because the removals can themselves write exit lines.
    for (Object* r : std::vector<Object*>(eng().roots())) eng().destroyNow(r);
    journal.lines.clear();
  }
  // Frames of exactly one physics step each.
  void steps(int n) { frames(n, 0.02f); }

  // Destroyed before the base class part of the fixture, hence the explicit shutDown in the
  // destructor.
  ContactJournal journal;
  PhysicsWorld& physics = eng().add(std::make_unique<PhysicsWorld>(eng()));

 private:
  std::vector<std::string> layerNames_;
};

}  // namespace engine::testing
