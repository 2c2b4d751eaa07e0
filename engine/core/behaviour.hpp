#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Object;
class Engine;
class SceneManager;
struct Time;
struct TypeInfo;
template <class T>
class TypeBuilder;  // a type describes itself with one: static void describe(TypeBuilder<T>&)
class Collider;   // engine/physics
struct Collision; // engine/physics

// Every component of an object is a Behaviour. The engine calls, in this order over a behaviour's
// life: onCreate (the first time its object is active), onEnable, onStart (before its first
// frame), then each frame fixedUpdate / update / lateUpdate while it is enabled and its object is
// active, onDisable when either stops, and onDestroy when it is removed.
class Behaviour : public Trackable {
 public:
  ~Behaviour() override;

  Object& object() const { return *object_; }
  Engine& engine() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, created and on an object active in the hierarchy: the behaviour gets its frames.
  bool isActiveAndEnabled() const { return live_; }
  bool isStarted() const { return started_; }
  bool isDestroyed() const { return destroyed_; }

  template <class T> T* getComponent() const;  // on this behaviour's object

  // Routines run until they end, are stopped, or the object is deactivated or removed.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contacts of a collider of this object, or of a collider attached to this object's body.
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}

 protected:
  Behaviour() = default;

  // The engine's operations on this behaviour's own engine, as its code calls them.
  Time& gameTime() const;
  SceneManager& scenes() const;
  Object* instantiate(const Object& original, std::optional<Vec2> position = std::nullopt, float rotation = 0,
                      Object* parent = nullptr) const;
  void destroy(Object* o, float delaySeconds = 0) const;  // at the end of the frame, or after a delay
  void destroy(Behaviour* b) const;
  void destroyNow(Object* o) const;
  void keepAcrossScenes(Object* o) const;
  Object* findObject(std::string_view nameOrPath) const;
  Object* findWithTag(std::string_view tag) const;

 private:
  friend class Engine;
  friend class Object;
  friend class RoutineScheduler;
  friend struct RoutinePromise;
  friend struct RoutinePromise::FinalAwaiter;

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint64_t seq_ = 0;
  int routineCount_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool queuedForStart_ = false;
  bool pendingCreate_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
