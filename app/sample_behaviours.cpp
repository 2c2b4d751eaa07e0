/*
 * Two small behaviours, registered by type name, that make the engine's order of events visible in
 * the log. One logs its lifecycle calls; the other starts a routine that copies a template. Their
 * lines begin with the frame number.
 */
#include "app/sample_behaviours.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"

namespace velbrin_app {
namespace {
using namespace engine;

std::string frameTag(const Engine& e) { return "[frame " + std::to_string(e.time().frameCount) + "] "; }

class LifecycleLogger : public Behaviour {
 public:
  void onCreate() override { log(frameTag(engine()) + object().name() + " onCreate"); }
  void onStart() override { log(frameTag(engine()) + object().name() + " onStart"); }
  void onDestroy() override { log(frameTag(engine()) + object().name() + " onDestroy"); }
};

class Spawner : public Behaviour {
 public:
  Ref<Object> templ;
  float interval = 0.5f;
  int count = 3;
  float lifetime = 1.0f;

  void onStart() override { startRoutine(spawnAll()); }

 private:
  // With the defaults, copies appear about 0.5, 1.0 and 1.5 s after the start, at x = 0, 1 and 2.
  Routine spawnAll() {
    for (int i = 0; i < count; ++i) {
      co_await seconds(interval);
      // Tested after each wait, since the template may have gone meanwhile; the routine then ends
      // without the "done" line.
      if (!templ) co_return;
      Object* copy = instantiate(*templ, Vec2{static_cast<float>(i), 0});
      log(frameTag(engine()) + "spawned " + copy->name() + " #" + std::to_string(i + 1));
      destroy(copy, lifetime);
    }
    log(frameTag(engine()) + "spawner done");
  }
};
}  // namespace

void registerSampleBehaviours() {
  TypeRegistry::add<LifecycleLogger>("LifecycleLogger");
  TypeRegistry::add<Spawner>("Spawner")
      .field("templ", &Spawner::templ)
      .field("interval", &Spawner::interval)
      .field("count", &Spawner::count)
      .field("lifetime", &Spawner::lifetime);
}

}  // namespace velbrin_app
