/*
 * Checks that a time scale of 0 stops animators, particles and simple motions, while an Unscaled
 * animator runs on. Two objects share one controller and differ only in update mode, so any
 * difference between them comes from the clock. The scale then returns to 1 and the stopped ones
 * must move.
 */
#include "engine/anim/animation_system.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/simple_animation.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "tests/anim/anim_fixture.hpp"

namespace engine::testing {
namespace {

using AnimationSystemTest = AnimTest;

// Game time stops at time scale 0; the Unscaled ones keep to the real clock.
TEST_F(AnimationSystemTest, TimeScaleZeroFreezesAnimationUnlessUnscaled) {
  // Two frames of 0.1 s each, so one pass takes 0.2 s.
  auto c = controller(
      "blink", R"({"clips": {"blink": {"frames": ["on", "off"], "fps": 10}}, "states": {"blink": {}}})");
  // The controllers and the update mode are set before the batch ends.
  eng().beginCreationBatch();
  Object* o = eng().createObject("Panel");
  auto* frozenSprite = o->addComponent<SpriteRenderer>();
  auto* frozen = o->addComponent<Animator>();
  frozen->controller = c;
  auto* frozenParticles = o->addComponent<ParticleSystem>();
  Object* u = eng().createObject("Menu");
  auto* liveSprite = u->addComponent<SpriteRenderer>();
  auto* live = u->addComponent<Animator>();
  live->controller = c;
  live->updateMode = AnimUpdateMode::Unscaled;
  eng().endCreationBatch();
  writeFile("bob", R"({"motion": {"loop": true, "position": [[0, [0, 0]], [1, [0, 2]]]}})");
  Object* m = eng().createObject("Title");
  auto* pulse = m->addComponent<SimpleAnimation>();
  pulse->motion = AnimationLibrary::motion("bob");

  eng().time().timeScale = 0;
  // 0.15 s of a 0.2 s clip is 0.75 of a pass, beyond the change to "off" at 0.1 s.
  frames(9);  // 0.15 s
  EXPECT_EQ(frozen->normalizedTime(), 0);
  EXPECT_EQ(frozenSprite->sprite, "on");
  EXPECT_EQ(frozenParticles->particleCount(), 0u);
  EXPECT_EQ(pulse->object().localPosition(), Vec2(0, 0));
  EXPECT_EQ(liveSprite->sprite, "off");
  EXPECT_NEAR(live->normalizedTime(), 0.75, 1e-4);

  // Another 0.15 s, now counted by game time, takes the stopped animator from 0 to the same point.
  // The motion rises towards 2 over one second, so it must be above 0.
  eng().time().timeScale = 1;
  frames(9);
  EXPECT_EQ(frozenSprite->sprite, "off");
  EXPECT_GT(frozenParticles->particleCount(), 0u);
  EXPECT_GT(pulse->object().localPosition().y, 0);
}

}  // namespace
}  // namespace engine::testing
