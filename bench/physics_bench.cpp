// A level-like scene of N walking monsters, each on its own platform: every frame a walker's
// script moves it (the body follows), casts four rays (wall, floor, hero, crowd) and turns at the
// platform's end, while its body stays in the platform's trigger strip and crosses a small
// trigger now and then. The same scene runs in bare Box2D in the same benchmark, frame for frame,
// so the ratio compares like with like: "engine_ms" and "box2d_ms" are per frame, "ratio" is
// their quotient, "allocs_per_frame" counts heap allocations inside the engine's frames.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {
// Counts calls to the operator new below from any thread, hence atomic. BM_Walkers takes the
// difference across an engine frame.
std::atomic<long> g_allocations{0};
}  // namespace

// Replaces the global operator for the whole program, so allocations inside libraries that use it
// count too. malloc(0) may return null, so an empty request asks for one byte and null can only
// mean failure.
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The memory came from malloc, so the plain and the sized form must both give it back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

// At 2 units/s a walker moves 0.04 units per step. Platforms 6 wide at a spacing of 10 leave gaps
// of 4, which keeps neighbours out of each other's rays.
constexpr float kStep = 0.02f;
constexpr float kSpacing = 10;      // between platforms
constexpr float kPlatform = 6;      // platform width
constexpr float kSpeed = 2;         // walking speed, units/s
constexpr float kHalf = 0.5f;       // walker half size

// The layers of the scene, as the game's layer file has them.
const int kGround = 12, kEnemy = 9, kPlayer = 8, kDefault = 0;

// Where a walker's rays start and how far they go, relative to its centre facing right.
struct Rays {
  // The rays start just outside the walker's half size, so they do not begin in its own box. The
  // floor ray starts 0.1 above the feet and ends 0.4 below them, 0.6 ahead of the centre.
  Vec2 wallFrom{kHalf + 0.05f, 0};
  float wallRange = 0.5f;
  Vec2 floorFrom{kHalf + 0.1f, -kHalf + 0.1f};  // cast straight down
  float floorRange = 0.5f;
  float heroRange = 3;
  Vec2 crowdFrom{kHalf + 0.2f, 0.2f};
  float crowdRange = 1;
};
const Rays kRays;

// ---- the engine scene ----

class Walker : public Behaviour {
 public:
  float dir = 1;
  long contacts = 0;
  // The move comes first, so the rays start from the new position; at() mirrors their offsets with
  // the direction. A turn takes effect in the next frame. On a platform reaching 3 units from its
  // centre, the floor ray misses once the walker is more than 2.4 units out, and it turns there.
  void update() override {
    const float dt = engine().time().deltaTime;
    PhysicsWorld& physics = *engine().get<PhysicsWorld>();
    Object& o = object();
    o.setPosition(o.position() + Vec2{kSpeed * dt * dir, 0});
    o.setLocalScale({dir, 1});
    const Vec2 p = o.position(), d{dir, 0};
    auto at = [&](Vec2 local) { return p + Vec2{local.x * dir, local.y}; };
    RaycastHit wall = physics.raycast(at(kRays.wallFrom), d, kRays.wallRange, Layers::bit(kGround));
    RaycastHit floor = physics.raycast(at(kRays.floorFrom), {0, -1}, kRays.floorRange, Layers::bit(kGround));
    RaycastHit hero = physics.raycast(at(kRays.wallFrom), d, kRays.heroRange, Layers::bit(kPlayer));
    RaycastHit crowd = physics.raycast(at(kRays.crowdFrom), d, kRays.crowdRange, Layers::bit(kEnemy));
    if (!floor || wall || crowd) dir = -dir;
    // The hero ray decides nothing in this scene; this keeps its result from being optimised away.
    benchmark::DoNotOptimize(hero);
  }
  void onTriggerEnter(Collider&) override { ++contacts; }
  void onTriggerStay(Collider&) override { ++contacts; }
  void onTriggerExit(Collider&) override { ++contacts; }
};

// The order of the members matters: physics is added to the engine declared above it, and the
// constructor then fills both with objects.
struct EngineScene {
  Engine engine;
  PhysicsWorld& physics = engine.add(std::make_unique<PhysicsWorld>(engine));
  std::vector<Walker*> walkers;

  explicit EngineScene(int n) {
    for (int i = 0; i < n; ++i) {
      const float x = i * kSpacing;
      Object* platform = engine.createObject("Platform");
      platform->setLayer(kGround);
      platform->setPosition({x, -0.5f});
      platform->addComponent<BoxCollider2D>()->size = {kPlatform, 1};
      // The strip spans heights 0 to 2, so a walker stays inside it along the whole platform,
      // while the small coin in the middle is entered and left on each pass.
      Object* strip = engine.createObject("Strip");
      strip->setPosition({x, 1});
      auto* s = strip->addComponent<BoxCollider2D>();
      s->size = {kPlatform, 2};
      s->isTrigger = true;
      Object* coin = engine.createObject("Coin");
      coin->setPosition({x, 0.5f});
      auto* c = coin->addComponent<BoxCollider2D>();
      c->size = {0.5f, 0.5f};
      c->isTrigger = true;

      Object* w = engine.createObject("Walker");
      w->setLayer(kEnemy);
      // Starts 1, 0.5 or 0 units left of or at the centre, by i % 3, so the walkers do not all
      // turn in the same frame.
      w->setPosition({x - 1 + (i % 3) * 0.5f, kHalf});
      auto* rb = w->addComponent<Rigidbody2D>();
      rb->mass = 5000;
      rb->freezeRotation = true;
      w->addComponent<BoxCollider2D>();
      Object* head = engine.createObject("Head", w);
      head->setLocalPosition({0, kHalf + 0.1f});
      auto* h = head->addComponent<BoxCollider2D>();
      h->size = {0.8f, 0.2f};
      h->isTrigger = true;
      walkers.push_back(w->addComponent<Walker>());
    }
  }
  void frame() { engine.runFrame(kStep); }
};

// ---- the same scene in bare Box2D ----

struct BareScene {
  struct Listener : b2ContactListener {
    long events = 0;
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
  };
  // Box2D reports fixtures in no fixed order. Returning -1 skips one of another layer; returning
  // the fraction cuts the ray at the hit, so a later report can only be nearer and the last
  // fixture kept is the closest.
  struct ClosestHit : b2RayCastCallback {
    uint16 category = 0;
    b2Fixture* fixture = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
      if (!(f->GetFilterData().categoryBits & category)) return -1;
      fixture = f;
      return fraction;
    }
  };
  struct WalkerState {
    b2Body* body;
    float dir;
  };

  b2World world{{0, -9.81f}};
  Listener listener;
  std::vector<WalkerState> walkers;
  long contacts = 0;

  // Takes half sizes where the engine's colliders take full ones, hence kPlatform / 2 in the
  // calls. The layer becomes one category bit: layer 12 gives 4096. Sensors have no density and so
  // add no mass.
  static b2Fixture* box(b2Body* b, float hx, float hy, b2Vec2 centre, bool sensor, int layer) {
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, centre, 0);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = sensor;
    def.density = sensor ? 0 : 1;
    def.friction = 0.4f;
    def.filter.categoryBits = uint16(1u << layer);
    return b->CreateFixture(&def);
  }
  b2Body* staticBody(b2Vec2 at) {
    b2BodyDef def;
    def.position = at;
    return world.CreateBody(&def);
  }

  explicit BareScene(int n) {
    // Without this, resting bodies could fall asleep and drop out of the step, making the
    // comparison uneven.
    world.SetAllowSleeping(false);
    world.SetContactListener(&listener);
    for (int i = 0; i < n; ++i) {
      const float x = i * kSpacing;
      box(staticBody({x, -0.5f}), kPlatform / 2, 0.5f, {0, 0}, false, kGround);
      box(staticBody({x, 1}), kPlatform / 2, 1, {0, 0}, true, kDefault);
      box(staticBody({x, 0.5f}), 0.25f, 0.25f, {0, 0}, true, kDefault);
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = {x - 1 + (i % 3) * 0.5f, kHalf};
      def.fixedRotation = true;
      b2Body* b = world.CreateBody(&def);
      box(b, kHalf, kHalf, {0, 0}, false, kEnemy);
      box(b, 0.4f, 0.1f, {0, kHalf + 0.1f}, true, kEnemy);
      // Done after the fixtures, because creating one with density recomputes the body's mass.
      // Reading the data first keeps the centre and inertia and changes the mass alone.
      b2MassData mass;
      b->GetMassData(&mass);
      mass.mass = 5000;
      b->SetMassData(&mass);
      walkers.push_back({b, 1});
    }
  }
  b2Fixture* cast(b2Vec2 from, b2Vec2 dir, float range, int layer) {
    ClosestHit hit;
    hit.category = uint16(1u << layer);
    world.RayCast(&hit, from, from + range * dir);
    return hit.fixture;
  }
  // Repeats Walker::update() step for step: move, cast the same four rays, turn if needed. The
  // world is stepped afterwards, with the walkers already in their new places.
  void frame() {
    for (WalkerState& w : walkers) {
      b2Vec2 p = w.body->GetPosition();
      p.x += kSpeed * kStep * w.dir;
      w.body->SetTransform(p, 0);
      auto at = [&](Vec2 local) { return b2Vec2{p.x + local.x * w.dir, p.y + local.y}; };
      const b2Vec2 d{w.dir, 0};
      b2Fixture* wall = cast(at(kRays.wallFrom), d, kRays.wallRange, kGround);
      b2Fixture* floor = cast(at(kRays.floorFrom), {0, -1}, kRays.floorRange, kGround);
      b2Fixture* hero = cast(at(kRays.wallFrom), d, kRays.heroRange, kPlayer);
      b2Fixture* crowd = cast(at(kRays.crowdFrom), d, kRays.crowdRange, kEnemy);
      if (!floor || wall || crowd) w.dir = -w.dir;
      benchmark::DoNotOptimize(hero);
    }
    world.Step(kStep, 8, 3);
    // What a game does with the contacts: visit every touching trigger pair each step.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching() && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) contacts += 2;
  }
};

// Both scenes advance one frame in each iteration, so a change in the machine's load touches both
// alike. The 100 warm-up frames, 2 s of simulated time, are left out of the times and the
// allocations.
void BM_Walkers(benchmark::State& state) {
  Log::setEcho(false);
  const int n = static_cast<int>(state.range(0));
  EngineScene ours(n);
  BareScene bare(n);
  for (int i = 0; i < 100; ++i) {  // past the first landings and pairs
    ours.frame();
    bare.frame();
  }
  double oursSeconds = 0, bareSeconds = 0;
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    auto t0 = Clock::now();
    ours.frame();
    auto t1 = Clock::now();
    // Read before the bare scene runs, so its allocations stay out, and after t1, so the reading
    // itself is not timed.
    allocations += g_allocations.load() - before;
    bare.frame();
    auto t2 = Clock::now();
    const double o = std::chrono::duration<double>(t1 - t0).count();
    oursSeconds += o;
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    ++frames;
    // Only the engine's frame is reported as the benchmark's time, which needs UseManualTime() at
    // the registration; the Box2D time shows in the counters.
    state.SetIterationTime(o);
  }
  long heard = 0;
  for (Walker* w : ours.walkers) heard += w->contacts;
  state.counters["engine_ms"] = oursSeconds / frames * 1e3;
  state.counters["box2d_ms"] = bareSeconds / frames * 1e3;
  state.counters["ratio"] = oursSeconds / bareSeconds;
  state.counters["allocs_per_frame"] = double(allocations) / frames;
  // The walkers have counted contacts since the first warm-up frame, so those 100 frames belong in
  // the divisor. If the warm-up changes, this number must follow.
  state.counters["contacts_per_frame"] = double(heard) / (frames + 100);
}
BENCHMARK(BM_Walkers)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
