/*
 * Drives the frame: clocks, a pending scene load, first starts, fixed steps, updates, routines,
 * late updates, rendering and, near the end, removals. A behaviour enters the phase lists once its
 * onStart has run, and the lists are sorted lazily before a phase. Destroyed behaviours may stay
 * listed during the frame and are skipped by their flags; their pointers are dropped before the
 * graveyards are emptied. Subsystems are called at fixed points, in order of their frame slot.
 */
#include "engine/core/engine.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

// Construction, the frame loop and the phases behaviours run in.
namespace engine {

// Lower executionOrder runs first and seq_ breaks ties: order -10 with seq 7 comes before order 0
// with seq 3.
bool Engine::phaseBefore(const Behaviour* a, const Behaviour* b) {
  int oa = a->type_->executionOrder, ob = b->type_->executionOrder;
  return oa != ob ? oa < ob : a->seq_ < b->seq_;
}

Engine::Engine() = default;

// Objects go before parts, so that teardown code of behaviours can still reach the subsystems.
Engine::~Engine() {
  shutDown();
  releaseParts();
}

void Engine::shutDown() {
  tearingDown_ = true;
  // Loops over a copy, because destroying roots may change roots_ itself; the asset roots are
  // handled likewise.
  for (Object* r : std::vector<Object*>(roots_)) destroyNow(r);
  for (Object* r : std::vector<Object*>(assetRoots_)) destroyNow(r);
  routines_.collect();
  startQueue_.clear();
  fixedList_.clear();
  updateList_.clear();
  lateList_.clear();
  graveyard_.clear();
  behaviourGraveyard_.clear();
  owned_.clear();
}

void Engine::addPart(const void* key, void* part, std::shared_ptr<void> owner, Subsystem* subsystem) {
  for (const Part& p : parts_)
    if (p.key == key) logError("engine: a second part of one type was added; the first stays in use");
  parts_.push_back({key, part, std::move(owner), subsystem});
  if (!subsystem) return;
  // upper_bound puts a newcomer after those with an equal slot: adding slot 20 to 10, 20, 30
  // places it just before 30.
  auto at = std::upper_bound(subsystems_.begin(), subsystems_.end(), subsystem,
                             [](const Subsystem* a, const Subsystem* b) { return a->frameSlot() < b->frameSlot(); });
  subsystems_.insert(at, subsystem);
}

void Engine::removePart(const void* key) {
  auto it = std::find_if(parts_.begin(), parts_.end(), [&](const Part& p) { return p.key == key; });
  if (it == parts_.end()) return;
  // Holds the owner until the function returns, so the part is already out of both lists when its
  // ownership is released.
  Part gone = std::move(*it);
  parts_.erase(it);
  if (gone.subsystem) std::erase(subsystems_, gone.subsystem);
}

void Engine::releaseParts() {
  // Newest first; a part going away may still reach the older ones it was built on.
  while (!parts_.empty()) {
    Part last = std::move(parts_.back());
    parts_.pop_back();
    if (last.subsystem) std::erase(subsystems_, last.subsystem);
    last.owner.reset();
  }
}

// A long frame is cut for the game but not for realTime: with maxDeltaTime 0.25 and timeScale 0.5,
// a delta of 1 adds 1 to realTime and 0.125 to time.
void Engine::runFrame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = std::min(realDelta, time_.maxDeltaTime);
  time_.realTime += realDelta;
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;

  applySceneLoad();
  // Indexing with a fresh size check keeps the loop valid if a subsystem is added during a call;
  // an iterator could dangle.
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->beginFrame();
  runStarts();
  fixedSteps();
  runPhase(updateList_, &Behaviour::update);
  routines_.resumeDue();
  routines_.collect();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->afterRoutines();
  runPhase(lateList_, &Behaviour::lateUpdate);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->render();
  processRemovals();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->endFrame();
}

// Swaps scenes at the start of a frame, while no phase is running. Roots marked kKeptScene
// survive, and the new scene is activated before the loader runs.
void Engine::applySceneLoad() {
  auto pending = scenes_.takePending();
  if (!pending) return;
  for (Object* r : std::vector<Object*>(roots_))
    if (r->sceneId_ != Object::kKeptScene) destroyNow(r);
  scenes_.activate(*pending);
  if (scenes_.loader_) {
    beginCreationBatch();
    scenes_.loader_(scenes_.active_);
    endCreationBatch();
  }
}

void Engine::runStarts() {
  if (startQueue_.empty()) return;
  startBatch_.clear();
  // Anything queued by an onStart lands in the emptied startQueue_ and waits for the next frame,
  // leaving this batch stable.
  std::swap(startBatch_, startQueue_);
  for (Behaviour* b : startBatch_) {
    b->queuedForStart_ = false;
    if (b->destroyed_ || b->started_ || !b->live_) continue;  // re-queued when enabled again
    b->started_ = true;
    b->onStart();
    insertIntoPhases(b);
  }
  startBatch_.clear();
}

void Engine::insertIntoPhases(Behaviour* b) {
  const TypeInfo& t = *b->type_;
  auto add = [&](std::vector<Behaviour*>& list) {
    if (!list.empty()) {
      Behaviour* last = list.back();
      // Comparing with the last entry is enough: appending to a sorted list breaks the order only
      // if the newcomer belongs before it.
      if (phaseBefore(b, last)) phasesUnsorted_ = true;
    }
    list.push_back(b);
  };
  if (t.hasPhase(PhaseMask::FixedUpdate)) add(fixedList_);
  if (t.hasPhase(PhaseMask::Update)) add(updateList_);
  if (t.hasPhase(PhaseMask::LateUpdate)) add(lateList_);
}

void Engine::runPhase(std::vector<Behaviour*>& list, void (Behaviour::*fn)()) {
  // The flag is shared by the three lists, so all are sorted before it is cleared.
  if (phasesUnsorted_) {
    auto less = [](const Behaviour* a, const Behaviour* b) { return phaseBefore(a, b); };
    std::stable_sort(fixedList_.begin(), fixedList_.end(), less);
    std::stable_sort(updateList_.begin(), updateList_.end(), less);
    std::stable_sort(lateList_.begin(), lateList_.end(), less);
    phasesUnsorted_ = false;
  }
  // Behaviours join the lists only in runStarts, so the list does not grow during a phase.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    if (b->live_ && !b->destroyed_) (b->*fn)();
  }
}

// Runs as many whole steps as the accumulated time holds: a step of 0.02 and a delta of 0.05 give
// two steps and carry about 0.01 over. The small tolerance keeps rounding from delaying a due
// step, and maxSteps bounds the work of one frame.
void Engine::fixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  fixedAccumulator_ += time_.deltaTime;
  const int maxSteps = static_cast<int>(time_.maxDeltaTime / step) + 1;
  const float frameDelta = time_.deltaTime;
  for (int n = 0; fixedAccumulator_ + 1e-7 >= step && n < maxSteps; ++n) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    // Fixed code sees the step as deltaTime; the frame's own delta is put back after each step for
    // update.
    time_.deltaTime = time_.fixedDeltaTime;
    runPhase(fixedList_, &Behaviour::fixedUpdate);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->fixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // Steps dropped after a stall are not owed any more.
  if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;
}

void Engine::processRemovals() {
  if (!delayedRemovals_.empty()) {
    for (auto& d : delayedRemovals_)
      if (d.object && time_.time + 1e-9 >= d.dueAt) endOfFrameRemovals_.push_back(d.object);
    // Uses the same test as the loop above, so the entries just queued are the ones dropped, along
    // with those whose object is already gone.
    std::erase_if(delayedRemovals_, [&](const DelayedRemoval& d) { return !d.object || time_.time + 1e-9 >= d.dueAt; });
  }
  // Removals may remove more (onDestroy asking for removals): run until none are left.
  while (!endOfFrameRemovals_.empty() || !endOfFrameBehaviourRemovals_.empty()) {
    removalScratch_.clear();
    // Swapping first lets destroyNow queue further removals without disturbing the list being
    // walked; the outer loop picks them up.
    std::swap(removalScratch_, endOfFrameRemovals_);
    for (auto& r : removalScratch_) destroyNow(r.get());
    removalScratch_.clear();
    auto behaviours = std::move(endOfFrameBehaviourRemovals_);
    endOfFrameBehaviourRemovals_.clear();
    for (auto& b : behaviours)
      if (b) destroyBehaviourNow(b.get());
  }
  routines_.collect();
  freeGraveyard();
}

// Pointers to dead behaviours leave the lists before the graveyards are cleared; the other order
// would have the predicate read freed objects.
void Engine::freeGraveyard() {
  if (!phasesDirty_) return;
  auto dead = [](const Behaviour* b) { return b->destroyed_; };
  std::erase_if(fixedList_, dead);
  std::erase_if(updateList_, dead);
  std::erase_if(lateList_, dead);
  std::erase_if(startQueue_, dead);
  phasesDirty_ = false;
  graveyard_.clear();
  behaviourGraveyard_.clear();
}

}  // namespace engine
