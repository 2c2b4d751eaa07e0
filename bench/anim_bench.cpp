// Cost of one frame of the animation system: N animators on a looping clip with an event per
// loop, and N particle systems holding about 50 live particles each.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animation_loader.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/register_types.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/anim/sprite_renderer.hpp"

namespace {
using namespace engine;

// Receives the "Step" event of the walk clip, so firing an event includes a real call on a
// component.
class StepCounter : public Behaviour {
 public:
  int steps = 0;
  void step() { ++steps; }
};

// Six frames at 12 fps make a walk loop of 0.5 s with one event in each loop. "hit" does not loop
// and leads back to "walk", so an animator that was hit can be hit again. No transition tests
// Speed.
const char* kWalker = R"({
  "clips": {"walk": {"frames": ["w0", "w1", "w2", "w3", "w4", "w5"], "fps": 12,
                     "events": [{"frame": 3, "operation": "Step"}]},
            "hit": {"frames": ["h0", "h1"], "fps": 12, "loop": false}},
  "parameters": {"Speed": "float", "Hurt": "trigger"},
  "states": {"walk": {"transitions": [{"to": "hit", "when": "Hurt"}]},
             "hit": {"transitions": [{"to": "walk", "exitTime": 1}]}}
})";

void BM_Animators(benchmark::State& state) {
  Log::setEcho(false);
  registerAnimTypes();
  TypeRegistry::add<StepCounter>("StepCounter").op("Step", &StepCounter::step);
  std::string error;
  std::shared_ptr<const AnimatorController> walker = parseAnimatorController("walker", kWalker, error);
  Engine engine;
  AnimationSystem& system = engine.add(std::make_unique<AnimationSystem>(engine));
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    Object* o = engine.createObject("Walker");
    o->addComponent<SpriteRenderer>();
    o->addComponent<StepCounter>();
    auto* a = o->addComponent<Animator>();
    a->controller = walker;
    a->setFloat("Speed", 1);
    animators.push_back(a);
  }
  // Set by hand, because the loop calls the animation system directly instead of running whole
  // engine frames; only the system's own work and the parameter calls are timed.
  engine.time().deltaTime = 1.0f / 60;
  int frame = 0;
  for (auto _ : state) {
    // The game sets parameters every frame; a few animators are hit each frame.
    for (size_t i = 0; i < animators.size(); ++i) {
      animators[i]->setFloat("Speed", 1);
      // Adding the frame number moves the hits along the list: each animator is hit once in 97
      // frames, and of 1000 animators 10 or 11 are hit in a frame.
      if ((i + frame) % 97 == 0) animators[i]->setTrigger("Hurt");
    }
    system.afterRoutines();
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Animators)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ParticleSystems(benchmark::State& state) {
  Log::setEcho(false);
  Engine engine;
  AnimationSystem& system = engine.add(std::make_unique<AnimationSystem>(engine));
  for (int i = 0; i < state.range(0); ++i) {
    Object* o = engine.createObject("Dust");
    auto* ps = o->addComponent<ParticleSystem>();
    // 50 particles a second with a mean life of 1 s hold about 50 alive.
    ps->rateOverTime = 50;
    ps->startLifetime = {0.8f, 1.2f};
    ps->startSpeed = {1, 3};
    ps->gravityModifier = 0.5f;
    ps->colorOverLifeEnd = Color::clear();
    // Alternates so that both simulation spaces share the load equally.
    ps->simulationSpace = i % 2 ? SimulationSpace::World : SimulationSpace::Local;
  }
  engine.time().deltaTime = 1.0f / 60;
  // 120 frames are 2 s, longer than the longest life of 1.2 s, so births and deaths balance before
  // timing starts.
  for (int i = 0; i < 120; ++i) system.afterRoutines();  // fill up to the steady count
  for (auto _ : state) system.afterRoutines();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleSystems)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
