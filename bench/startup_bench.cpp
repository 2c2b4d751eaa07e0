// Start-up: from nothing to the first frame of level 9 headless, the path of
// `velbrin --headless --level 9`; and what synthesising a sound costs when it is first played.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/synth/sound_bank.hpp"
#include "game/session.hpp"

namespace {

Velbrin::SessionSettings headlessSettings() {
  Velbrin::SessionSettings settings;
  settings.contentDir = VELBRIN_CONTENT_DIR;
  settings.headless = true;
  settings.network = false;
  return settings;
}

void BM_HeadlessStartToFirstLevelFrame(benchmark::State& state) {
  engine::Log::setEcho(false);
  for (auto _ : state) {
    auto session = std::make_unique<Velbrin::Session>(headlessSettings());
    session->engine().scenes().loadScene(9);
    session->engine().runFrame(1.0f / 60);
    state.PauseTiming();  // tearing down is not start-up
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessStartToFirstLevelFrame)->Unit(benchmark::kMillisecond);

// The cost deferred from start-up to a clip's first play.
void BM_FirstPlaySynthesis(benchmark::State& state, const char* clipName) {
  engine::Log::setEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    engine::AudioClips::clear();
    engine::loadSoundFolder(std::string(VELBRIN_CONTENT_DIR) + "/sounds");
    const engine::AudioClip* clip = engine::AudioClips::find(clipName);
    state.ResumeTiming();
    benchmark::DoNotOptimize(clip->pcm().data());
  }
  engine::AudioClips::clear();
}
BENCHMARK_CAPTURE(BM_FirstPlaySynthesis, jump, "jump")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPlaySynthesis, level_music, "level_music")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
