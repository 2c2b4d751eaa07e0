// CPU cost of a whole frame in a real window (1280 x 720): the game's update, drawing (through
// SDL's GL renderer, or where that GL is a CPU one the engine's own rasteriser) and the present.
// The CPU column is the process's, every thread counted; `screens` is the quads' area over the
// window's (what the rasteriser fills, besides the sky). Needs a display; on a machine without one:
//   LP_NUM_THREADS=1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/window_frame_bench
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/render/render_subsystem.hpp"
#include "app/session.hpp"

namespace {

void BM_WindowedFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return state.SkipWithError("no display");
  engine::Log::setEcho(false);
  Velbrin::SessionSettings settings;
  settings.contentDir = VELBRIN_CONTENT_DIR;
  settings.headless = false;
  settings.window.width = 1280;
  settings.window.height = 720;
  Velbrin::Session session(settings);
  if (!session.ok() || !session.render()) return state.SkipWithError("no window");
  session.engine().scenes().loadScene(static_cast<int>(state.range(0)));
  // Past the loading and the level's intro, so the frame is the one a player sees most.
  for (int i = 0; i < 300; ++i) session.engine().runFrame(1.0f / 60);
  for (auto _ : state) session.engine().runFrame(1.0f / 60);
  const engine::RenderStats& stats = session.render()->renderer().stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["quads"] = stats.quadsDrawn;
  state.counters["screens"] = stats.outputsCovered;
}
// Home (build index 2), the first level of each map.
BENCHMARK(BM_WindowedFrame)
    ->Arg(2)
    ->Arg(9)
    ->Arg(19)
    ->Arg(29)
    ->Arg(39)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
