/*
 * Runs coroutines on behalf of behaviours, frame by frame. A started routine is adopted into the
 * scheduler's list and resumed at once; when it awaits something, the awaiter records the kind of
 * wait and the current frame in the promise, and resumeDue later checks these to wake it. Ending
 * or stopping only sets flags, and collect frees the coroutine frames afterwards, when none is
 * running. The owner's routineCount_ follows the routines that are neither done nor stopped, so
 * each must be subtracted exactly once.
 */
#include "engine/core/routine.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

Routine::~Routine() {
  // Only a routine that was never released is freed here; after release the scheduler owns the
  // frame.
  if (h_) h_.destroy();
}

bool Routine::await_suspend(RoutineHandle parent) {
  auto& pp = parent.promise();
  // Stays None while the child first runs. If the child ends at once, resume() then finds no Child
  // wait and leaves the parent alone, and returning false below lets it continue.
  pp.wait = RoutineWait::None;
  pp.frameStamp = pp.scheduler->time().frameCount;
  RoutineHandle child = release();
  pp.scheduler->adopt(child, pp.owner, parent);
  pp.scheduler->resume(child);
  if (child.promise().done) return false;  // ended at once: the parent goes on without waiting
  pp.wait = RoutineWait::Child;
  return true;
}

void RoutinePromise::FinalAwaiter::await_suspend(RoutineHandle h) noexcept {
  auto& p = h.promise();
  p.done = true;
  // A stopped routine was already subtracted by markStopped.
  if (!p.stopped && p.owner) --p.owner->routineCount_;
}

// The exception goes no further than the log. The routine then reaches its final suspend like any
// other, so a parent awaiting it carries on.
void RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    logError(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    logError("routine stopped by an exception");
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (auto h : entries_) h.destroy();
}

RoutineId RoutineScheduler::start(Behaviour* owner, Routine routine) {
  RoutineHandle h = routine.release();
  // An empty Routine gives id 0, which no routine gets because nextId_ starts at 1.
  if (!h) return 0;
  adopt(h, owner, {});
  RoutineId id = h.promise().id;
  resume(h);
  return id;
}

void RoutineScheduler::adopt(RoutineHandle h, Behaviour* owner, RoutineHandle parent) {
  auto& p = h.promise();
  p.scheduler = this;
  p.owner = owner;
  p.parent = parent;
  p.id = nextId_++;
  if (owner) ++owner->routineCount_;
  entries_.push_back(h);
}

void RoutineScheduler::resume(RoutineHandle h) {
  // Counts nested resumes, so that collect cannot destroy a frame that is still executing.
  ++depth_;
  h.resume();
  --depth_;
  auto& p = h.promise();
  if (!p.done) return;
  anyEnded_ = true;
  // A nested routine that ended on a later frame wakes the routine that awaited it, this frame.
  if (p.parent) {
    RoutineHandle parent = p.parent;
    p.parent = {};
    auto& pp = parent.promise();
    if (pp.wait == RoutineWait::Child && !pp.stopped && !pp.done) {
      pp.wait = RoutineWait::None;
      resume(parent);
    }
  }
}

bool RoutineScheduler::due(const RoutinePromise& p) const {
  // A routine suspended in frame 7 is not due before frame 8, even after a wait of zero seconds.
  if (p.done || p.stopped || p.frameStamp >= time_.frameCount) return false;
  // Absorbs rounding in a summed clock: ten steps of 0.1 add up to slightly less than 1.0, yet
  // should wake a routine due at 1.0.
  constexpr double kEps = 1e-9;
  switch (p.wait) {
    case RoutineWait::NextFrame:
      return true;
    case RoutineWait::GameTime:
      return time_.time + kEps >= p.wakeAt;
    case RoutineWait::RealTime:
      return time_.realTime + kEps >= p.wakeAt;
    case RoutineWait::Until:
      return p.predicate();
    // Not polled: the child's own end wakes the parent, through resume().
    case RoutineWait::Child:
    case RoutineWait::None:
      return false;
  }
  return false;
}

void RoutineScheduler::resumeDue() {
  // Routines started during this pass already ran to their first wait; they are not visited.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied out because the resumed routine may start others, and the growing vector may move its
    // elements.
    RoutineHandle h = entries_[i];
    if (due(h.promise())) resume(h);
  }
}

void RoutineScheduler::markStopped(RoutinePromise& p) {
  if (p.stopped || p.done) return;
  p.stopped = true;
  if (p.owner) --p.owner->routineCount_;
}

void RoutineScheduler::stop(RoutineId id) {
  // Stopping a routine stops the nested routines it is waiting for, too.
  std::vector<RoutineHandle> chain;
  for (auto h : entries_)
    if (h.promise().id == id) chain.push_back(h);
  // If A awaits B and B awaits C, stopping A marks A, then B, then C. An unknown id leaves the
  // chain empty and marks nothing.
  while (!chain.empty()) {
    RoutineHandle h = chain.back();
    chain.pop_back();
    markStopped(h.promise());
    for (auto c : entries_)
      if (c.promise().parent == h && !c.promise().stopped) chain.push_back(c);
  }
  anyEnded_ = true;
}

// No chain walk is needed, as nested routines are adopted with the same owner as their parent.
void RoutineScheduler::stopAll(Behaviour* owner) {
  if (!owner || owner->routineCount_ <= 0) return;
  for (auto h : entries_)
    if (h.promise().owner == owner) markStopped(h.promise());
  anyEnded_ = true;
}

void RoutineScheduler::collect() {
  if (depth_ > 0 || !anyEnded_) return;
  anyEnded_ = false;
  auto end = std::remove_if(entries_.begin(), entries_.end(), [](RoutineHandle h) {
    const auto& p = h.promise();
    if (!p.done && !p.stopped) return false;
    // Destroying inside the predicate works because remove_if calls it exactly once per element.
    // Locals still held by a stopped routine are destructed here.
    h.destroy();
    return true;
  });
  entries_.erase(end, entries_.end());
}

void NextFrameAwaiter::await_suspend(RoutineHandle h) const noexcept {
  auto& p = h.promise();
  p.wait = RoutineWait::NextFrame;
  p.frameStamp = p.scheduler->time().frameCount;
}

void SecondsAwaiter::await_suspend(RoutineHandle h) const noexcept {
  auto& p = h.promise();
  const Time& t = p.scheduler->time();
  p.wait = real ? RoutineWait::RealTime : RoutineWait::GameTime;
  // The wait counts from the clock at suspension: seconds(2.5) awaited at 10 is due at 12.5.
  p.wakeAt = (real ? t.realTime : t.time) + seconds;
  p.frameStamp = t.frameCount;
}

void UntilAwaiter::await_suspend(RoutineHandle h) {
  auto& p = h.promise();
  p.wait = RoutineWait::Until;
  // Moved into the promise, where due() calls it; await_ready has already tried it once and got
  // false.
  p.predicate = std::move(predicate);
  p.frameStamp = p.scheduler->time().frameCount;
}

}  // namespace engine
