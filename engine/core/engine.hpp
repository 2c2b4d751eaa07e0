#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// Where a subsystem takes its turn within each hook of the frame, first to last. Each subsystem
// declares its slot, so the order of the frame is this list whatever order the parts were added
// in (parts of one slot keep the order they were added in).
enum class FrameSlot {
  WindowEvents,  // the window's events reach the input, the UI and the device
  OutputSize,    // the renderer follows the output's size, which the camera and the UI lay out for
  Input,         // the frame's input is sampled
  Answers,       // web requests, game services and adverts deliver what arrived
  Physics,       // the physics step, after the behaviours' fixedUpdate
  Animation,     // animators, simple animations and particles, after the routines
  Audio,         // voices move on by the real clock
  Menus,         // the keyboard and gamepad walk of the menus, after the frame's input
};

// A part of the engine outside core (input, physics, animation, audio, rendering) that takes its
// turn in the frame. Hooks run in the frame order documented on Engine::runFrame.
class Subsystem {
 public:
  explicit Subsystem(FrameSlot slot) : slot_(slot) {}
  virtual ~Subsystem() = default;
  FrameSlot frameSlot() const { return slot_; }
  virtual void beginFrame() {}           // after a scene load: sample input
  virtual void fixedStep(float /*dt*/) {} // after the behaviours' fixedUpdate: physics
  virtual void afterRoutines() {}        // after update and routines: animators
  virtual void render() {}               // after lateUpdate
  virtual void endFrame() {}             // after removals

 private:
  FrameSlot slot_;
};

// The engine: owns every object and every part of the run (input, physics, audio, services...),
// runs the frame loop and the routines, loads scenes and templates. It is the one context of a
// run: a behaviour reaches it as engine(), everything else is handed it; nothing is global.
class Engine {
 public:
  Engine();
  ~Engine();  // shuts down first when that was not done, then releases the parts in reverse
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Like quitting: every behaviour gets onDisable / onDestroy, then every object is freed, while
  // the parts the behaviours reach still live.
  void shutDown();

  // The parts of the run, one of each type, reached by that type: get<Input>() is null when the
  // run has none (no window when headless). add() hands one over; a Subsystem also takes its
  // turns in the frame, in the order the parts were added. After shutDown the parts are released
  // in reverse order. addAs<Key> adds a part looked up by the type Key (an interface such as
  // GameServices) and answers it as its own type.
  template <class T> T& add(std::unique_ptr<T> part) { return addAs<T>(std::move(part)); }
  template <class Key, class T> T& addAs(std::unique_ptr<T> part);
  template <class T> T* get() const;
  // Releases the part looked up by T now (a test restarting a service); nothing when none.
  template <class T> void remove() { removePart(&PartKey<T>::id); }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }

  // One frame of realDelta seconds of the real clock:
  //   scene load → beginFrame (input) → onStart → fixed steps owed by the scaled clock
  //   (fixedUpdate → fixedStep: physics and contacts) → update → routines → afterRoutines
  //   → lateUpdate → render → removals → endFrame.
  void runFrame(float realDelta);

  // Objects. A new object is a root of the active scene unless a parent is given.
  Object* createObject(std::string name, Object* parent = nullptr);
  // Deep copy of a template (or any object): references inside the copied tree point into the
  // copy; the copy is named "<name>(Clone)". Without a position the template's own is kept.
  Object* instantiate(const Object& original, std::optional<Vec2> position = std::nullopt,
                      float rotation = 0, Object* parent = nullptr);
  void destroy(Object* o, float delaySeconds = 0);  // at the end of this frame, or after a delay
  void destroy(Behaviour* b);                       // at the end of this frame
  void destroyNow(Object* o);
  void keepAcrossScenes(Object* o);

  // Lookups over active objects only, in creation order.
  Object* findObject(std::string_view nameOrPath) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
  template <class T> T* findObjectOfType() const;
  template <class T> std::vector<T*> findObjectsOfType() const;
  const std::vector<Object*>& roots() const { return roots_; }

  // Templates ("prefab:name") and resources loaded by name: live, inactive asset objects, loaded
  // once through the loader the content module sets. Null (and a log line) when there is none.
  enum class AssetKind { Template, Resource };
  using AssetLoader = std::function<Object*(AssetKind, const std::string& name)>;
  void setAssetLoader(AssetLoader loader) { assetLoader_ = std::move(loader); }
  Object* loadTemplate(std::string_view name) { return loadAsset(AssetKind::Template, name); }
  Object* loadResource(std::string_view name) { return loadAsset(AssetKind::Resource, name); }
  // A root object that is an asset: inactive in the hierarchy, never found, never in a scene.
  Object* createAssetObject(std::string name);

  // While a batch is open, onCreate / onEnable of new behaviours wait until the batch closes, so
  // every behaviour of a loaded file exists and has its fields before any of them is created.
  void beginCreationBatch() { ++batchDepth_; }
  void endCreationBatch();

  // Behaviours created since the engine started (a figure for reports and benchmarks).
  uint64_t behaviourCount() const { return behaviourCount_; }

 private:
  friend class Object;
  friend class Behaviour;

  static bool phaseBefore(const Behaviour* a, const Behaviour* b);
  void applySceneLoad();
  void runStarts();
  void runPhase(std::vector<Behaviour*>& list, void (Behaviour::*fn)());
  void fixedSteps();
  void processRemovals();
  void freeGraveyard();
  Object* loadAsset(AssetKind kind, std::string_view name);
  void addPart(const void* key, void* part, std::shared_ptr<void> owner, Subsystem* subsystem);
  void releaseParts();
  void removePart(const void* key);
  template <class T> struct PartKey {
    static constexpr char id = 0;  // its address names T
  };

  // Behaviour state changes, called by Object and Behaviour.
  void attach(Behaviour* b);
  void refreshLive(Behaviour* b);
  void objectActivityChanged(Object* o);
  void destroyTree(Object* o);
  void destroyBehaviourNow(Behaviour* b);
  void detachFromParent(Object* o);
  void insertIntoPhases(Behaviour* b);
  void create(Behaviour* b);
  Object* cloneTree(const Object& src, Object* parent, bool isRoot, CloneMap& map,
                    std::vector<std::pair<Behaviour*, const Behaviour*>>& pairs);

  Time time_;
  SceneManager scenes_;
  RoutineScheduler routines_{time_};
  struct Part {
    const void* key;
    void* part;
    std::shared_ptr<void> owner;  // keeps the part's own deleter
    Subsystem* subsystem;         // null for a part that takes no turns in the frame
  };
  std::vector<Part> parts_;
  std::vector<Subsystem*> subsystems_;

  std::vector<std::unique_ptr<Object>> owned_;
  std::unordered_map<const Object*, size_t> ownedIndex_;
  std::vector<Object*> roots_;
  std::vector<Object*> assetRoots_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Behaviour>> behaviourGraveyard_;

  std::vector<Behaviour*> startQueue_, startBatch_;
  std::vector<Behaviour*> fixedList_, updateList_, lateList_;
  bool phasesDirty_ = false;
  bool phasesUnsorted_ = false;

  std::vector<Ref<Object>> endOfFrameRemovals_, removalScratch_;
  std::vector<Ref<Behaviour>> endOfFrameBehaviourRemovals_;
  struct DelayedRemoval {
    Ref<Object> object;
    double dueAt;
  };
  std::vector<DelayedRemoval> delayedRemovals_;

  AssetLoader assetLoader_;
  std::unordered_map<std::string, Ref<Object>> templates_, resources_;

  int batchDepth_ = 0;
  std::vector<Behaviour*> batchPending_;
  uint64_t seq_ = 0;
  uint64_t behaviourCount_ = 0;
  double fixedAccumulator_ = 0;
  bool tearingDown_ = false;
};

template <class Key, class T>
T& Engine::addAs(std::unique_ptr<T> part) {
  static_assert(std::is_base_of_v<Key, T>);
  T& added = *part;
  Key* asKey = &added;
  Subsystem* subsystem = nullptr;
  if constexpr (std::is_base_of_v<Subsystem, T>) subsystem = &added;
  addPart(&PartKey<Key>::id, asKey, std::shared_ptr<T>(std::move(part)), subsystem);
  return added;
}

template <class T>
T* Engine::get() const {
  for (const Part& p : parts_)
    if (p.key == &PartKey<T>::id) return static_cast<T*>(p.part);
  return nullptr;
}

template <class T>
T* Engine::findObjectOfType() const {
  T* found = nullptr;
  for (Object* r : roots_) {
    if (!r->activeInHierarchy()) continue;
    found = r->getComponentInChildren<T>(false);
    if (found) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
  std::vector<T*> out;
  for (Object* r : roots_) {
    if (!r->activeInHierarchy()) continue;
    auto part = r->getComponentsInChildren<T>(false);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace engine
