// Start-up: from nothing to the first frame of level 9 headless, the path of
// `velbrin --headless --level 9`, inside this process and as a whole new process of the real
// executable; and what synthesising a sound costs when it is first played.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/synth/sound_bank.hpp"
#include "app/session.hpp"

extern char** environ;

namespace {

Velbrin::SessionSettings headlessSettings() {
  Velbrin::SessionSettings settings;
  settings.contentDir = VELBRIN_CONTENT_DIR;
  settings.spritePacks = {VELBRIN_SPRITE_PACK};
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

// What a player waits for: exec, the dynamic loader, start-up, one frame and the exit, of the
// installed kind of executable with a data folder of its own.
void BM_ProcessStartToFirstLevelFrame(benchmark::State& state, std::vector<std::string> extra) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "velbrin-startup-bench";
  std::vector<std::string> args = {VELBRIN_EXECUTABLE, "--headless", "--level", "9", "--frames", "1", "--data-dir",
                                   data.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not start and end cleanly");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(BM_ProcessStartToFirstLevelFrame, headless, std::vector<std::string>{})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
// The same frame drawn (and written out), as a window's first frame is.
BENCHMARK_CAPTURE(BM_ProcessStartToFirstLevelFrame, drawn, std::vector<std::string>{"--screenshot", "/dev/null"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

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
