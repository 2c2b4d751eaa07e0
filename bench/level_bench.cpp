// Cost of one simulated frame of level 9 headless (no drawing), with the bot playing, and of a
// drawn frame of each map's first level.
#include <benchmark/benchmark.h>

#include "app/session.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_subsystem.hpp"
#include "game/bosses/boss_bot.hpp"
#include "game/player/hero_bot.hpp"
#include "game/player/player_controller.hpp"

namespace {

void BM_Level9Frame(benchmark::State& state) {
  engine::Log::setEcho(false);
  Velbrin::SessionSettings settings;
  settings.contentDir = VELBRIN_CONTENT_DIR;
  settings.display = false;
  Velbrin::Session session(settings);
  Velbrin::HeroBot bot(session.engine(), std::make_unique<Velbrin::BossBot>(session.engine()));
  session.input().addSource(&bot);
  session.engine().scenes().loadScene(9);
  // Past the intro: the hero has landed and runs.
  for (int i = 0; i < 300; ++i) session.engine().runFrame(1.0f / 60);
  int frames = 0;
  for (auto _ : state) {
    session.engine().runFrame(1.0f / 60);
    // Back to the start of the level before the bot reaches its end, so every frame plays.
    if (++frames % 1200 == 0) {
      state.PauseTiming();
      session.engine().scenes().loadScene(9);
      for (int i = 0; i < 300; ++i) session.engine().runFrame(1.0f / 60);
      state.ResumeTiming();
    }
  }
  session.input().removeSource(&bot);
  state.counters["hero_alive"] = Velbrin::PlayerController::i && !Velbrin::PlayerController::i->dead;
}
BENCHMARK(BM_Level9Frame)->Unit(benchmark::kMicrosecond);

// One drawn frame (offscreen surface, 1280 x 720) of the first level of each map, so the worlds'
// backdrops, fog, flyers and scenery particles can be compared. The hero stands where it landed.
void BM_FirstLevelOfMapFrameDrawn(benchmark::State& state) {
  engine::Log::setEcho(false);
  Velbrin::SessionSettings settings;
  settings.contentDir = VELBRIN_CONTENT_DIR;
  Velbrin::Session session(settings);
  if (!session.render()) return state.SkipWithError("no offscreen surface");
  session.render()->drawEveryFrame = true;
  session.engine().scenes().loadScene(static_cast<int>(state.range(0)));
  for (int i = 0; i < 300; ++i) session.engine().runFrame(1.0f / 60);
  for (auto _ : state) session.engine().runFrame(1.0f / 60);
}
BENCHMARK(BM_FirstLevelOfMapFrameDrawn)->Arg(9)->Arg(19)->Arg(29)->Arg(39)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
