#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/layer_config.hpp"
#include "engine/physics/record_pool.hpp"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace engine {

class Collider;
class HingeJoint2D;
class Rigidbody2D;
class ContactBook;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;
struct BodyShape;

constexpr uint32_t kAllLayers = 0xffffffffu;

struct PhysicsSettings {
  Vec2 gravity{0, -9.81f};  // units/s²
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;       // ray casts and overlaps report trigger colliders
  bool queriesStartInColliders = true;  // a ray starting inside a collider hits it at distance 0
};

// The closest collider a ray met; do not keep the pointer past the current call.
struct RaycastHit {
  Collider* collider = nullptr;  // null: nothing was hit
  Vec2 point;                    // world
  Vec2 normal;                   // unit, of the surface hit (against the ray when it starts inside)
  float distance = 0;            // from the origin, units
  explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics of one engine, on Box2D, added to it as a part: it takes in the bodies and
// colliders already live when constructed, and those enabled later while it is the engine's.
// Each fixed step it moves bodies to objects moved by others, steps Box2D, writes moving bodies
// back to their objects and then delivers the step's contacts; Box2D never calls game code.
// The same inputs give the same results.
class PhysicsWorld : public Subsystem {
 public:
  explicit PhysicsWorld(Engine& engine, const PhysicsSettings& settings = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Read at every step; queries read theirs at each call.
  PhysicsSettings& settings() { return settings_; }

  // Names the layers (engine::Layers) and sets the collision matrix from a layer file
  // (content/config/layers.json). On a bad file: a log line, and table and matrix stay.
  bool loadLayers(const std::string& path);
  void setCollisionMatrix(const CollisionMatrix& matrix);
  const CollisionMatrix& collisionMatrix() const { return matrix_; }

  // Queries see bodies, shapes and layers as the last step left them; colliders made since are
  // brought up to date first.
  //
  // The closest collider on `layerMask` along the ray from `origin` towards `direction` (need not
  // be a unit vector), within `length` units.
  RaycastHit raycast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask = kAllLayers);
  // A collider on `layerMask` overlapping the circle, or null.
  Collider* overlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers);
  // Every such collider, into `out` (cleared first); returns how many.
  size_t overlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out, uint32_t layerMask = kAllLayers);

  void fixedStep(float dt) override;

 private:
  friend class Collider;
  friend class HingeJoint2D;
  friend class Rigidbody2D;
  struct Callbacks;

  bool belongsHere(const Object& o) const { return &o.engine() == &engine_; }
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addJoint(HingeJoint2D& j);
  void removeJoint(HingeJoint2D& j);
  void makeJoints();
  void releaseJointsOf(const BodyRecord& r);

  void makeBody(BodyRecord& r);
  void applyBodyFields(BodyRecord& r);
  void applyMass(BodyRecord& r);
  void refreshMass(BodyRecord& r);
  BodyRecord* ownerFor(const Collider& c, const BodyRecord* excluded) const;
  void attach(ColliderRecord& r, BodyRecord* excluded = nullptr);
  void detach(ColliderRecord& r);
  void makeFixtures(ColliderRecord& r);
  void destroyFixtures(ColliderRecord& r);
  // Maps the collider object's space into its body's frame; false when the collider is no longer
  // below its body's object.
  bool toBodyOf(const ColliderRecord& r, Affine2& out) const;
  void syncPose(BodyRecord& r);
  void syncFresh();
  void syncBodies();
  void syncCollider(ColliderRecord& r);
  bool reshapeInPlace(ColliderRecord& r, const Affine2& toBody);
  void writeBack();
  void refilterAll();

  void contactBegan(b2Contact* contact);
  void contactEnded(b2Contact* contact);
  bool shouldCollide(b2Fixture* a, b2Fixture* b) const;

  Engine& engine_;
  PhysicsSettings settings_;
  CollisionMatrix matrix_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactBook> contacts_;
  RecordPool<BodyRecord> bodies_;
  RecordPool<ColliderRecord> colliders_;
  std::vector<ColliderRecord*> fresh_;
  std::vector<std::unique_ptr<JointRecord>> joints_;
  b2Body* worldAnchor_ = nullptr;
  std::vector<BodyShape> shapes_;  // scratch
  std::vector<float> fields_;      // scratch
  Vec2 appliedGravity_;
};

}  // namespace engine
