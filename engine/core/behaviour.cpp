/*
 * Passes a behaviour's requests on to the engine of the object it is attached to. The way there is
 * object_, which is null until the engine attaches the behaviour, so a constructor cannot use
 * these calls.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

Behaviour::~Behaviour() = default;

Engine& Behaviour::engine() const { return object_->engine(); }

// Returns early when nothing changes or the behaviour is destroyed, so refreshLive runs only for a
// real switch.
void Behaviour::setEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  engine().refreshLive(this);
}

// A refused start returns 0. Only the object's activity is checked, so a disabled behaviour on an
// active object can still start a routine.
RoutineId Behaviour::startRoutine(Routine routine) {
  if (destroyed_ || !object_->activeInHierarchy()) {
    logWarning("routine not started: object '" + object_->path() + "' is inactive");
    return 0;
  }
  return engine().routines().start(this, std::move(routine));
}

Time& Behaviour::gameTime() const { return engine().time(); }
SceneManager& Behaviour::scenes() const { return engine().scenes(); }
Object* Behaviour::instantiate(const Object& original, std::optional<Vec2> position, float rotation,
                               Object* parent) const {
  return engine().instantiate(original, position, rotation, parent);
}
void Behaviour::destroy(Object* o, float delaySeconds) const { engine().destroy(o, delaySeconds); }
void Behaviour::destroy(Behaviour* b) const { engine().destroy(b); }
void Behaviour::destroyNow(Object* o) const { engine().destroyNow(o); }
void Behaviour::keepAcrossScenes(Object* o) const { engine().keepAcrossScenes(o); }
Object* Behaviour::findObject(std::string_view nameOrPath) const { return engine().findObject(nameOrPath); }
Object* Behaviour::findWithTag(std::string_view tag) const { return engine().findWithTag(tag); }

void Behaviour::stopRoutine(RoutineId id) { engine().routines().stop(id); }
void Behaviour::stopAllRoutines() { engine().routines().stopAll(this); }

}  // namespace engine
