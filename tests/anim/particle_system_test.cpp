/*
 * Drives particle systems with chosen rates, lifetimes and bursts and compares the particles left
 * alive with counts worked out by hand. Tests set up a stopped system, start it with play(), then
 * step it alone through advance() or with the scene through frames(). The last two tests cover
 * random numbers, which a system takes from the shared Random stream unless it is scenery.
 */
#include "engine/anim/particle_system.hpp"

#include <gtest/gtest.h>

#include "tests/anim/anim_fixture.hpp"

namespace engine::testing {
namespace {

class ParticleSystemTest : public AnimTest {
 protected:
  ParticleSystem* makeSystem(Vec2 at = {}) {
    Object* o = eng().createObject("Effect");
    o->setPosition(at);
    auto* ps = o->addComponent<ParticleSystem>();
    // Nothing emitted under the default settings may remain, since the tests set their own values
    // before play() and count particles exactly.
    ps->stop();
    ps->clear();
    return ps;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
  struct Row {
    float dt;
    int steps;
  };
  // 1.05 s at 10 per second: eleven emitted; those younger than 0.42 s (emitted at 0.7 s or later) live.
  for (Row row : {Row{1.0f / 60, 63}, Row{0.21f, 5}}) {
    SCOPED_TRACE(row.dt);
    ParticleSystem* ps = makeSystem();
    ps->rateOverTime = 10;
    ps->startLifetime = {0.42f, 0.42f};
    ps->play();
    size_t most = 0;
    for (int i = 0; i < row.steps; ++i) {
      ps->advance(row.dt);
      most = std::max(most, ps->particleCount());
    }
    EXPECT_EQ(ps->particleCount(), 4u);
    // Ages of live particles stay below 0.42 s at 0.1 s spacing, so at most five fit: for example
    // 0, 0.1, 0.2, 0.3 and 0.4 s.
    EXPECT_LE(most, 5u);
    for (const Particle& p : ps->particles()) EXPECT_LT(p.age, p.lifetime);
  }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLastParticleRemovesTheObjectWhenAsked) {
  ParticleSystem* ps = makeSystem();
  ps->rateOverTime = 20;
  ps->startLifetime = {0.52f, 0.52f};
  ps->destroyWhenDone = true;
  ps->play();
  frames(29);  // the last particle is emitted at 0.45 s and dies at 0.97 s
  EXPECT_TRUE(ps->isPlaying());
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  size_t before = ps->particleCount();
  EXPECT_GT(before, 0u);
  // Turns false once the object is gone, which the raw ps pointer cannot tell.
  Ref<Object> effect(&ps->object());
  // At 1/60 s a frame, 29 + 29 frames reach 0.967 s, just short of the last death at 0.97 s; the
  // two frames after the loop pass it.
  for (int i = 0; i < 29 && effect; ++i) {
    frames(1);
    EXPECT_LE(ps->particleCount(), before) << "no particle is emitted after stop";
    before = ps->particleCount();
  }
  EXPECT_TRUE(effect) << "particles live out their lifetime after stop";
  frames(2);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, BurstsRepeatEachCycleAndAreCappedByMaxParticles) {
  ParticleSystem* ps = makeSystem();
  ps->rateOverTime = 0;
  ps->duration = 0.5f;
  ps->bursts = {{0.1f, 3}};
  ps->startLifetime = {10, 10};
  ps->play();
  ps->advance(1.25f);  // one long step passes the bursts at 0.1, 0.6 and 1.1 s
  EXPECT_EQ(ps->particleCount(), 9u);

  ParticleSystem* capped = makeSystem();
  capped->rateOverTime = 1000;
  capped->maxParticles = 10;
  capped->startLifetime = {10, 10};
  capped->play();
  // Ten frames at 1000 per second would give well over 100 particles without the cap.
  frames(10);
  EXPECT_EQ(capped->particleCount(), 10u);

  ParticleSystem* once = makeSystem();
  once->looping = false;
  once->duration = 0.3f;
  once->rateOverTime = 0;
  once->bursts = {{0, 2}};
  once->startLifetime = {0.5f, 0.5f};
  once->play();
  frames(1);
  EXPECT_EQ(once->particleCount(), 2u);
  // Emission and playing end at different times: 25 frames make 0.417 s, past the cycle but short
  // of the 0.5 s lifetime, and 37 frames make 0.617 s, past both.
  frames(24);  // the cycle ended at 0.3 s; the particles still live
  EXPECT_TRUE(once->isPlaying());
  EXPECT_FALSE(once->isEmitting());
  frames(12);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesFallFadeAndShrinkInTheirSpace) {
  ParticleSystem* world = makeSystem({2, 3});
  ParticleSystem* local = makeSystem({2, 3});
  for (ParticleSystem* ps : {world, local}) {
    ps->rateOverTime = 0;
    ps->bursts = {{0, 1}};
    ps->startSpeed = {0, 0};
    ps->startLifetime = {1, 1};
    ps->gravityModifier = 1;
    ps->startColor = {1, 0, 0, 1};
    ps->colorOverLifeEnd = {1, 1, 1, 0};
    ps->startSize = {0.4f, 0.4f};
    ps->sizeOverLifeEnd = 0;
    ps->play();
  }
  world->simulationSpace = SimulationSpace::World;
  world->advance(0.25f);
  local->advance(0.25f);
  world->object().setPosition({7, 3});
  local->object().setPosition({7, 3});
  world->advance(0.25f);
  local->advance(0.25f);

  const Particle& w = world->particles()[0];
  const Particle& l = local->particles()[0];
  EXPECT_NEAR(w.velocity.y, -9.81f * 0.5f, 1e-3);
  EXPECT_NEAR(w.color.a, 0.5f, 1e-4);
  EXPECT_EQ(w.color.r, 1.0f);
  // Green stays 0 because the end colour multiplies the start colour: halfway, (1, 1, 1, 0.5)
  // times red is (1, 0, 0, 0.5). Blending from one to the other would give green 0.5.
  EXPECT_EQ(w.color.g, 0.0f);
  EXPECT_NEAR(w.size, 0.2f, 1e-5);
  const Vec2 wp = world->particleToWorld().apply(w.position);
  const Vec2 lp = local->particleToWorld().apply(l.position);
  EXPECT_NEAR(wp.x, 2, 1e-4) << "a world-space particle stays where it was emitted";
  EXPECT_NEAR(lp.x, 7, 1e-4) << "a local-space particle moves with its object";
  EXPECT_NEAR(wp.y, lp.y, 1e-4);
  // The exact fall after 0.5 s is 1.23; the loose bound leaves room for the error of two long
  // steps.
  EXPECT_LT(wp.y, 3 - 0.5f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto run = [&] {
    Random::seed(7);
    ParticleSystem* ps = makeSystem();
    ps->shape = ParticleShape::Circle;
    ps->shapeRadius = 1;
    ps->startSpeed = {1, 3};
    ps->play();
    frames(20);
    std::vector<Vec2> out;
    for (const Particle& p : ps->particles()) out.push_back(p.position);
    // Left alive, this system would keep running during the second call and draw from the same
    // random stream, changing the particles compared.
    eng().destroyNow(&ps->object());
    return out;
  };
  auto first = run();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, run());
}

// Scenery draws from its own stream: the game's next random number is the one it would have been
// without it, and the scenery still varies from particle to particle.
TEST_F(ParticleSystemTest, SceneryLeavesTheGamesRandomNumbersAlone) {
  Random::seed(7);
  const float expected = Random::value();
  // Seeding again puts the stream back to where expected was drawn, so even one draw by the system
  // would shift the value read at the end.
  Random::seed(7);
  ParticleSystem* ps = makeSystem();
  ps->scenery = true;
  ps->shape = ParticleShape::Circle;
  ps->shapeRadius = 1;
  ps->startSpeed = {1, 3};
  ps->play();
  frames(20);
  ASSERT_GE(ps->particleCount(), 2u);
  EXPECT_NE(ps->particles()[0].velocity, ps->particles()[1].velocity);
  EXPECT_EQ(Random::value(), expected);
}

}  // namespace
}  // namespace engine::testing
