/*
 * Checks how a virtual camera drives the main camera, how shake stays apart from position, how
 * world and screen points convert, and which camera counts as main. The fixture builds a tagged
 * camera with a brain, a hero that can walk and one virtual camera; the tests set fields on these,
 * step the engine with frames() where movement matters, and then read the camera. Expected
 * positions follow from the hero's 0.5 units per frame and a default frame of 1/60 second, so
 * changing either one changes the numbers below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/register_types.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

// Walks right each frame while asked, as the hero would.
struct Walker : Behaviour {
  bool walking = false;
  void update() override {
    if (walking) object().translate({0.5f, 0});
  }
};

// Puts its camera on a target with an offset after the frame's work, as the level camera does.
struct LevelFollower : Behaviour {
  Ref<Object> target;
  void lateUpdate() override {
    if (target) object().setPosition(target->position() + Vec2{2, 0});
  }
};

// The screen size is static on Camera and outlives a test, so the constructor sets it again each
// time; the conversion test leaves it at 1080 by 2340.
class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    registerCameraTypes();
    Camera::setScreenSize({1280, 720});
    Object* camObject = eng().createObject("Main Camera");
    camObject->setTag("MainCamera");
    camera = camObject->addComponent<Camera>();
    camObject->addComponent<CameraBrain>();
    hero = eng().createObject("hero")->addComponent<Walker>();
    view = eng().createObject("CM vcam")->addComponent<VirtualCamera>();
  }

  Camera* camera = nullptr;
  Walker* hero = nullptr;
  VirtualCamera* view = nullptr;
};

TEST_F(CameraTest, VirtualCameraFollowsItsTargetWithOrWithoutDamping) {
  view->follow = &hero->object();
  view->orthographicSize = 8;
  hero->walking = true;
  // Three steps of 0.5 put the hero at 1.5. The camera must already be there in the same frame, so
  // it has to follow after update has moved the hero.
  frames(3);
  EXPECT_EQ(camera->object().position(), (Vec2{1.5f, 0})) << "where the target got to this frame";
  EXPECT_EQ(camera->orthographicSize, 8);

  hero->walking = false;
  view->damping = 0.5f;
  hero->object().setPosition({10, 4});
  frames(1);
  // Damping acts as a time constant: one frame closes 1 - exp(-0.0333), about 0.033 of the gap,
  // which takes the camera from (1.5, 0) to roughly (1.78, 0.13).
  const float closed = 1 - std::exp(-(1.0f / 60) / 0.5f);
  EXPECT_NEAR(Vec2::distance(camera->object().position(), lerp(Vec2{1.5f, 0}, Vec2{10, 4}, closed)), 0, 1e-4);
  // 300 more frames are 5 seconds, or ten time constants. The gap of about 9.4 units shrinks by
  // exp(-10) to about 0.0004, inside the limit of 0.001.
  frames(300);
  EXPECT_LT(Vec2::distance(camera->object().position(), {10, 4}), 1e-3);
}

TEST_F(CameraTest, ShakeMovesOnlyTheViewWithinItsAmplitudeAndStopsAtGainZero) {
  // The arrangement of the levels: the main camera follows the hero, the virtual camera follows
  // the main camera and carries the shake.
  auto* follower = camera->object().addComponent<LevelFollower>();
  follower->target = &hero->object();
  view->follow = &camera->object();
  hero->walking = true;
  view->frequencyGain = 2;
  frames(30);
  EXPECT_EQ(camera->viewOffset, (Vec2{0, 0})) << "amplitude gain 0 holds the view still";

  view->amplitudeGain = 2;
  view->frequencyGain = 0.5f;
  const float reach = 2 * view->noiseAmplitude;
  float largest = 0, largestStep = 0;
  // One frame runs first so that previous holds an offset already shaken; the jump from rest into
  // the shake is then not counted as a step.
  frames(1);
  Vec2 previous = camera->viewOffset;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    Vec2 off = camera->viewOffset;
    EXPECT_LE(std::max(std::fabs(off.x), std::fabs(off.y)), reach + 1e-5f);
    largest = std::max({largest, std::fabs(off.x), std::fabs(off.y)});
    largestStep = std::max(largestStep, Vec2::distance(off, previous));
    previous = off;
    // The virtual camera follows the very object it shakes. If the offset were written to the
    // position, it would be followed again in the next frame and the camera would drift off the
    // hero.
    ASSERT_EQ(camera->object().position(), hero->object().position() + Vec2(2, 0))
        << "the shake never feeds back into the followed position (frame " << i << ")";
    EXPECT_EQ(camera->viewCentre(), camera->object().position() + off);
  }
  EXPECT_GT(largest, 0.5f * reach) << "the shake is visible";
  EXPECT_LT(largestStep, 0.5f * reach)
      << "and smooth: at 1.5 cycles a second it moves little from frame to frame";

  view->amplitudeGain = 0;
  frames(1);
  EXPECT_EQ(camera->viewOffset, (Vec2{0, 0}));
}

TEST_F(CameraTest, WorldAndScreenConvertBothWaysAroundTheView) {
  camera->object().setPosition({3, -2});
  camera->orthographicSize = 5;
  const Vec2 out{1920, 1080};
  EXPECT_FLOAT_EQ(camera->aspect(out), 16.0f / 9);
  EXPECT_EQ(camera->worldToScreen({3, -2}, out), (Vec2{960, 540}));
  // The half extents are 5 * 16 / 9, about 8.89, across and 5 up, so this world point is the
  // view's top right corner and must land on pixel (1920, 0).
  Vec2 topRight = camera->worldToScreen(Vec2{3, -2} + camera->halfExtents(out), out);
  EXPECT_NEAR(topRight.x, 1920, 1e-3);
  EXPECT_NEAR(topRight.y, 0, 1e-3) << "screen y runs down";
  camera->viewOffset = {0.25f, -0.5f};
  for (Vec2 w : {Vec2{0, 0}, Vec2{-7.5f, 11}, Vec2{100, -40}}) {
    Vec2 back = camera->screenToWorld(camera->worldToScreen(w, out), out);
    EXPECT_NEAR(back.x, w.x, 1e-3);
    EXPECT_NEAR(back.y, w.y, 1e-3);
  }
  Camera::setScreenSize({1080, 2340});
  EXPECT_NEAR(camera->halfExtents().x, 5 * 1080.0f / 2340, 1e-5) << "the output's aspect by default";
}

TEST_F(CameraTest, MainCameraPrefersTheTagThenTheHighestDepthOfEnabledCameras) {
  auto* high = eng().createObject("high")->addComponent<Camera>();
  high->depth = 5;
  EXPECT_EQ(Camera::main(), camera) << "tagged \"MainCamera\" wins over depth";
  // Switches off the component alone, while the next step deactivates a whole object; either one
  // takes a camera out of the choice.
  camera->setEnabled(false);
  EXPECT_EQ(Camera::main(), high);
  high->object().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine::testing
