// Per-frame costs of the engine core: behaviour dispatch, routine resumption, template copies.
// The "allocs_per_frame" counters come from a replaced global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// The standard new[] forwards here, so array allocations are counted too; over-aligned ones use a
// different overload and are not.
void* operator new(std::size_t n) {
  // Relaxed order is enough, as the counter is only a total and no other data depends on it.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace engine;

struct Counter : Behaviour {
  int ticks = 0;
  void update() override { ++ticks; }
};

struct Sleeper : Behaviour {
  int wakes = 0;
  // The loop has no end, so no routine has to be started again while frames are being timed.
  Routine loop() {
    for (;;) {
      co_await seconds(0.01);
      ++wakes;
    }
  }
};

// Runs before the allocation counter is first read, which keeps setup and one-off work of the
// first three frames out of allocs_per_frame.
void warmUp(Engine& e) {
  for (int i = 0; i < 3; ++i) e.runFrame(1.0f / 60);
}

void BM_UpdateDispatch(benchmark::State& state) {
  Log::setEcho(false);
  Engine e;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) e.createObject("o")->addComponent<Counter>();
  warmUp(e);
  uint64_t before = g_allocations.load();
  uint64_t frames = 0;
  for (auto _ : state) {
    e.runFrame(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
  state.SetItemsProcessed(int64_t(frames) * n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  Log::setEcho(false);
  Engine e;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* s = e.createObject("s")->addComponent<Sleeper>();
    s->startRoutine(s->loop());
  }
  warmUp(e);
  uint64_t before = g_allocations.load();
  uint64_t frames = 0;
  for (auto _ : state) {
    e.runFrame(1.0f / 60);  // every routine's 0.01 s wait is over each frame
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
  state.SetItemsProcessed(int64_t(frames) * n);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
  Log::setEcho(false);
  Engine e;
  Object* templ = e.createAssetObject("Big");
  Object* parent = templ;
  for (int i = 1; i < 50; ++i) {
    // Each part hangs under the previous one, but every fifth returns to the root. That makes ten
    // branches: parts 1 to 4 form a chain of four, then 5 to 9 and so on up to 45 to 49 form
    // chains of five.
    Object* o = e.createObject("part" + std::to_string(i), i % 5 == 0 ? templ : parent);
    o->addComponent<Counter>();
    parent = o;
  }
  for (auto _ : state) {
    Object* copy = e.instantiate(*templ);
    benchmark::DoNotOptimize(copy);
    // Removal and the frame after it run with the clock stopped, so only the copy is timed and
    // copies do not pile up between iterations.
    state.PauseTiming();
    e.destroyNow(copy);
    e.runFrame(1.0f / 60);
    state.ResumeTiming();
  }
  // 50 objects per copy: the root and its 49 parts.
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
