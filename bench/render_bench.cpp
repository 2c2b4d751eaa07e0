// Draw cost of a level frame on the offscreen software renderer (the slowest output: no GPU),
// 1280 × 720, with the game's art: sky, mountains and hills, a ground strip, N moving objects
// (hero, monsters, coins, shurikens; some turned, some flipped) and the play display on top.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/sprite_renderer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"

namespace {
using namespace engine;

// Members are destroyed in reverse order of declaration, so the renderer goes before the engine
// whose objects it draws. The constructor does all loading and object creation, which keeps both
// out of the timed loops.
struct LevelScene {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  Renderer renderer;
  UiDrawList hud;
  View view{{0, 3}, 8, {0.36f, 0.62f, 0.86f, 1}};

  explicit LevelScene(int objects) {
    Log::setEcho(false);
    RendererSettings s;
    s.width = 1280;
    s.height = 720;
    renderer.open(s);
    renderer.loadSortingLayers(std::string(VELBRIN_CONTENT_DIR) + "/config/sorting_layers.json");
    renderer.loadSprites(std::string(VELBRIN_CONTENT_DIR) + "/sprites");
    put("bg_valley_far", {0, -1}, {1, 1}, "Background");
    put("bg_valley_mid", {0, -1.5f}, {1, 1}, "Background");
    put("bg_valley_near", {0, -2}, {1, 1}, "Background");
    // 31 columns of four tiles, centred from x = -14.5 to 15.5, add 124 objects. With the three
    // backdrops the scene holds 127 before the requested ones, so an argument of 100 gives 227.
    for (int x = -15; x <= 15; ++x) {
      put("ground_top", {x + 0.5f, -0.5f}, {1, 1}, "Default");
      put("ground_fill", {x + 0.5f, -1.5f}, {1, 1}, "Default");
      put("ground_fill", {x + 0.5f, -2.5f}, {1, 1}, "Default");
      put("ground_fill", {x + 0.5f, -3.5f}, {1, 1}, "Default");
    }
    const char* kinds[] = {"hero_run_2", "monster_walk_1", "coin_0", "shuriken_0", "health_pack"};
    // Placement is fixed by arithmetic, so each run draws the same scene. i * 3 % 9 yields just 0,
    // 3 and 6, and both offsets repeat after 27 objects, so 1000 objects pile up on 27 places and
    // overlap heavily.
    for (int i = 0; i < objects; ++i) {
      SpriteRenderer* r =
          put(kinds[i % 5], {-13.0f + (i * 7 % 27), 0.5f + (i * 3 % 9)}, {1, 1}, "Characters");
      r->flipX = i % 2;
      // Kind 3 is the shuriken, the one kind that is turned: i = 3 gets 39, i = 8 gets 104.
      r->object().setLocalRotation(i % 5 == 3 ? i * 13.0f : 0);
    }
    UiDrawCommand panel;
    panel.sprite = "ui_panel";
    panel.rect = {20, 16, 420, 112};
    hud.commands.push_back(panel);
    for (int i = 0; i < 4; ++i) {
      UiDrawCommand icon;
      icon.sprite = "icon_coin";
      icon.rect = {36.0f + 100 * i, 78, 32, 32};
      hud.commands.push_back(icon);
    }
    UiDrawCommand text;
    text.kind = UiDrawCommand::Kind::Text;
    text.text = "SCORE : 0000000120";
    text.rect = {760, 22, 400, 36};
    text.fontSize = 26;
    text.outlineWidth = 0.25f;
    hud.commands.push_back(text);
    // One engine step before timing starts. The benchmark loops call drawFrame alone, so the scene
    // stays still and no update cost is counted.
    engine->runFrame(1.0f / 60);
  }

  // Returns the component so that a caller can go on to flip it or reach its object.
  SpriteRenderer* put(const char* frame, Vec2 at, Vec2 scale, const char* layer) {
    Object* o = engine->createObject(frame);
    o->setPosition(at);
    o->setLocalScale(scale);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = frame;
    s->sortingLayer = layer;
    return s;
  }
};

void BM_DrawLevelFrame(benchmark::State& state) {
  LevelScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.renderer.drawFrame(*scene.engine, scene.view, &scene.hud);
  state.counters["draw_calls"] = scene.renderer.stats().drawCalls;
  state.counters["quads"] = scene.renderer.stats().quadsDrawn;
  state.counters["world_items"] = static_cast<double>(scene.renderer.stats().worldItems);
  // A rate counter divides the iteration count by the elapsed time, which gives frames per second.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawLevelFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The world alone, so the sprite path's own cost shows without the full-screen background.
void BM_DrawObjectsOnly(benchmark::State& state) {
  LevelScene scene(0);
  Engine& e = *scene.engine;
  // Walks a copy of the root list, because destroying objects during the walk could change the
  // engine's own list.
  for (Object* o : std::vector<Object*>(e.roots())) e.destroyNow(o);
  const char* kinds[] = {"hero_run_2", "monster_walk_1", "coin_0", "shuriken_0"};
  // The heights are now -4, -1, 2, 5 and 8, so places repeat after 135 objects instead of 27.
  for (int i = 0; i < state.range(0); ++i)
    scene.put(kinds[i % 4], {-13.0f + (i * 7 % 27), -4.0f + (i * 3 % 15)}, {1, 1}, "Characters");
  for (auto _ : state) scene.renderer.drawFrame(e, scene.view, nullptr);
  state.counters["draw_calls"] = scene.renderer.stats().drawCalls;
  state.counters["quads"] = scene.renderer.stats().quadsDrawn;
}
BENCHMARK(BM_DrawObjectsOnly)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
