/*
 * Passes a behaviour's enabling and routine calls on to its engine, where refreshLive decides
 * whether onEnable or onDisable follows.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

Behaviour::~Behaviour() = default;

Engine& Behaviour::engine() const { return object_->engine(); }

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  engine().refreshLive(this);
}

// Returns 0, after a warning in the log, when the object is inactive or the behaviour destroyed.
RoutineId Behaviour::startRoutine(Routine routine) {
  if (destroyed_ || !object_->activeInHierarchy()) {
    logWarning("routine not started: object '" + object_->path() + "' is inactive");
    return 0;
  }
  return engine().routines().start(this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { engine().routines().stop(id); }
void Behaviour::stopAllRoutines() { engine().routines().stopAll(this); }

}  // namespace engine
