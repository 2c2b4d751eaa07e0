#include "engine/core/engine.hpp"

// When a behaviour is created, enabled, disabled and queued for its start, as its object's
// activity and its own enabled flag change; creation batches hold onCreate back until the whole
// batch exists.
namespace engine {

void Engine::attach(Behaviour* b) {
  b->seq_ = ++seq_;
  ++behaviourCount_;
  if (batchDepth_ > 0) {
    b->pendingCreate_ = true;
    batchPending_.push_back(b);
  } else if (b->object_->activeInHierarchy_) {
    create(b);
  }
}

void Engine::create(Behaviour* b) {
  b->created_ = true;
  b->onCreate();
  refreshLive(b);
}

void Engine::endCreationBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<Behaviour*> pending;
  pending.swap(batchPending_);
  for (Behaviour* b : pending) {
    b->pendingCreate_ = false;
    if (!b->destroyed_ && !b->created_ && b->object_->activeInHierarchy_) create(b);
  }
}

void Engine::refreshLive(Behaviour* b) {
  bool now = !b->destroyed_ && b->created_ && b->enabled_ && b->object_->activeInHierarchy_;
  if (now == b->live_) return;
  b->live_ = now;
  if (now) {
    b->onEnable();
    if (!b->started_ && !b->queuedForStart_ && b->live_) {
      b->queuedForStart_ = true;
      startQueue_.push_back(b);
    }
  } else {
    b->onDisable();
  }
}

void Engine::objectActivityChanged(Object* o) {
  const bool active = o->activeInHierarchy_;
  for (size_t i = 0; i < o->behaviours_.size(); ++i) {
    Behaviour* b = o->behaviours_[i].get();
    if (b->destroyed_) continue;
    if (active && !b->created_) {
      if (batchDepth_ > 0) {
        if (!b->pendingCreate_) {
          b->pendingCreate_ = true;
          batchPending_.push_back(b);
        }
      } else {
        create(b);
      }
      continue;
    }
    refreshLive(b);
    if (!active) routines_.stopAll(b);
  }
}

}  // namespace engine
