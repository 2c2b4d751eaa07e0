#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web build's C++ library (Emscripten's) still keeps coroutines under std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Behaviour;
class RoutineScheduler;
struct Time;

enum class RoutineWait : uint8_t { None, NextFrame, GameTime, RealTime, Until, Child };

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;
using RoutineId = uint64_t;

// A routine: a coroutine owned by a behaviour, started with Behaviour::startRoutine. It runs at
// once up to its first co_await, then resumes in the routine phase of later frames.
//   co_await nextFrame();  co_await seconds(t);  co_await realSeconds(t);  co_await until(pred);
//   co_await otherRoutine();  // runs it nested and resumes when it ends
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;
  explicit Routine(RoutineHandle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine();
  RoutineHandle release() {
    auto h = h_;
    h_ = {};
    return h;
  }

  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(RoutineHandle parent);
  void await_resume() const noexcept {}

 private:
  RoutineHandle h_;
};

struct RoutinePromise {
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  RoutineScheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;
  RoutineId id = 0;
  RoutineWait wait = RoutineWait::None;
  double wakeAt = 0;
  uint64_t frameStamp = 0;  // frame in which it last suspended; never resumed twice in one frame
  std::function<bool()> predicate;
  RoutineHandle parent;  // routine waiting for this one to end
  bool done = false;
  bool stopped = false;
};

// Owns every running routine of an engine and resumes them when their wait is over.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineId start(Behaviour* owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(Behaviour* owner);
  // Resumes every routine whose wait is over (the routine phase of a frame).
  void resumeDue();
  // Frees the frames of ended and stopped routines; call only when no routine is running.
  void collect();
  size_t running() const { return entries_.size(); }
  const Time& time() const { return time_; }

  // Used by the awaiters.
  void adopt(RoutineHandle child, Behaviour* owner, RoutineHandle parent);
  void resume(RoutineHandle h);

 private:
  bool due(const RoutinePromise& p) const;
  static void markStopped(RoutinePromise& p);
  const Time& time_;
  std::vector<RoutineHandle> entries_;
  RoutineId nextId_ = 1;
  int depth_ = 0;
  bool anyEnded_ = false;
};

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) const noexcept;
  void await_resume() const noexcept {}
};
struct SecondsAwaiter {
  double seconds;
  bool real;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) const noexcept;
  void await_resume() const noexcept {}
};
struct UntilAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(RoutineHandle h);
  void await_resume() const noexcept {}
};

inline NextFrameAwaiter nextFrame() { return {}; }
// Game-time wait: resumes on the first frame whose game clock has reached start + t.
inline SecondsAwaiter seconds(double t) { return {t, false}; }
// Real-time wait, unaffected by the time scale.
inline SecondsAwaiter realSeconds(double t) { return {t, true}; }
// Resumes on the first later frame on which pred() holds (at once if it already holds).
inline UntilAwaiter until(std::function<bool()> pred) { return {std::move(pred)}; }

}  // namespace engine
