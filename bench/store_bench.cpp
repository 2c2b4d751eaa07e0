#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/store/settings_store.hpp"

// Every heap allocation in this program goes through here, so a benchmark can count its own. Kept
// out of line: inlined into callers, GCC would pair new with free and warn of a mismatch.
namespace {
size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

// The store files live in one temporary folder, removed when the program ends.
struct BenchDir {
  fs::path path;
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "store_bench_XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~BenchDir() { fs::remove_all(path); }
};
const fs::path& benchDir() {
  static BenchDir dir;
  return dir.path;
}

enum class Kind { Int, Float, String };
struct Read {
  Kind kind;
  std::string key;
};

// A store holding the game's kind of save state: flags and counters, a few floats, short strings.
std::unique_ptr<engine::SettingsStore> savedGame(const std::string& name) {
  auto store = engine::SettingsStore::open((benchDir() / name).string());
  for (const char* item : {"SWORD_", "PICK_SWORD_", "SHURIKEN_", "PICK_SHURIKEN_", "SKIN_", "TAG_PICK_SKIN_",
                           "BUTTON_SIZE_", "TRANSPARENT_"})
    for (int n = 0; n < 6; ++n) store->setInt(item + std::to_string(n), n == 0);
  for (const char* key :
       {"LEVEL_REACHED", "LANGUAGE", "CURRENT_GOLD", "CURRENT_DIAMOND", "SCORE", "FIRST_LOGIN"})
    store->setInt(key, 9);
  store->setFloat("VOLUME", 1.0f);
  store->setFloat("TAMBAHAN_SPEED", 0.4f);
  store->setString("QK_saveData", "0");
  store->setString("LASTCHEST", "63840000");
  return store;
}

// 10,000 reads in a fixed mix: three in four hit, the rest ask for absent keys or the wrong slot.
std::vector<Read> readMix() {
  const Read pool[] = {
      {Kind::Int, "LEVEL_REACHED"},  {Kind::Int, "PICK_SWORD_3"},    {Kind::Int, "TAG_PICK_SKIN_0"},
      {Kind::Int, "CURRENT_GOLD"},   {Kind::Float, "VOLUME"},        {Kind::Float, "TAMBAHAN_SPEED"},
      {Kind::String, "QK_saveData"}, {Kind::String, "LASTCHEST"},    {Kind::Int, "SWORD_5"},
      {Kind::Int, "LEVEL_TYPE"},     {Kind::Float, "LEVEL_REACHED"}, {Kind::String, "LASTCHESTOPEN"},
  };
  std::vector<Read> reads;
  for (int i = 0; i < 10000; ++i) reads.push_back(pool[(i * 7) % std::size(pool)]);
  return reads;
}

void BM_TenThousandReads(benchmark::State& state) {
  auto store = savedGame("reads.db");
  const std::vector<Read> reads = readMix();
  const size_t before = allocations;
  for (auto _ : state) {
    long sum = 0;
    for (const Read& read : reads) {
      switch (read.kind) {
        case Kind::Int:
          sum += store->getInt(read.key, 1);
          break;
        case Kind::Float:
          sum += static_cast<long>(store->getFloat(read.key));
          break;
        case Kind::String:
          sum += static_cast<long>(store->getString(read.key, "0").size());
          break;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocations_per_iteration"] =
      benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
  state.counters["reads_per_iteration"] = static_cast<double>(reads.size());
}
BENCHMARK(BM_TenThousandReads)->Unit(benchmark::kMicrosecond);

// getString returns a copy: beyond the 15-character small-string buffer that copy is one allocation.
void BM_ReadLongString(benchmark::State& state) {
  auto store = engine::SettingsStore::inMemory();
  store->setString("LASTCHESTOPEN", "638400000000000000");
  const size_t before = allocations;
  for (auto _ : state) benchmark::DoNotOptimize(store->getString("LASTCHESTOPEN"));
  state.counters["allocations_per_iteration"] =
      benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReadLongString);

// One committed write of an existing key: the cost a slider or a purchase pays.
void BM_WriteInt(benchmark::State& state) {
  auto store = savedGame("writes.db");
  int gold = 0;
  for (auto _ : state) store->setInt("CURRENT_GOLD", ++gold);
}
BENCHMARK(BM_WriteInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
