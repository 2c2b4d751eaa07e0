/*
 * Drives the level camera and its shake through engine frames and reads the result back from the
 * camera's position or the virtual camera's gains. makeCamera builds the camera and sets its
 * bounds; the clamp test then calls clampToBounds directly, while the follow and shake tests step
 * frames between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/level_camera.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

class LevelCameraTest : public GameTest {
 protected:
  LevelCamera* makeCamera(WorldRect bounds) {
    engine::Camera::setScreenSize({1600, 900});  // aspect 16:9
    engine::Object* o = eng().createObject("Main Camera");
    // The size is half the view's height, so 5 at 16:9 gives a view 10 high and 10 * 16 / 9 =
    // 17.78 wide.
    o->addComponent<engine::Camera>()->orthographicSize = 5;
    auto* cam = o->addComponent<LevelCamera>();
    cam->_levelBounds = bounds;
    return cam;
  }
};

TEST_F(LevelCameraTest, ClampKeepsTheViewInsideAndTheLeftAndBottomEdgesWinWhenTheLevelIsSmaller) {
  LevelCamera* cam = makeCamera({0, 0, 100, 20});  // view is 17.78 by 10
  const float halfW = 5 * 16.0f / 9.0f;
  struct Case {
    WorldRect bounds;
    Vec2 p, expected;
  };
  // In the last row the level is 10 by 6: the right edge asks for x at most 10 - 8.89 = 1.11, the
  // left edge for at least 8.89, and the left one wins. In the same way the bottom limit 5 wins
  // over 6 - 5 = 1.
  const Case cases[] = {
      {{0, 0, 100, 20}, {50, 10}, {50, 10}},                 // inside: untouched
      {{0, 0, 100, 20}, {99, 19}, {100 - halfW, 15}},        // right and top edges
      {{0, 0, 100, 20}, {-5, -5}, {halfW, 5}},               // left and bottom edges
      {{0, 0, 10, 6}, {8, 5}, {halfW, 5}},                   // narrower and lower than the view
  };
  for (const Case& c : cases) {
    cam->_levelBounds = c.bounds;
    Vec2 got = cam->clampToBounds(c.p);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-4) << c.p.x << "," << c.p.y;
  }
}

TEST_F(LevelCameraTest, FollowsWithTheOffsetAndStaysWhenTheTargetIsGone) {
  LevelCamera* cam = makeCamera({-100, -100, 200, 200});
  engine::Object* hero = eng().createObject("hero");
  hero->setPosition({3, 4});
  frames(1);
  cam->Target = hero;
  frames(1);
  // Offset still has its default here; the hero at {3, 4} and the camera at {5, 4} show it to be 2
  // across and 0 up.
  EXPECT_EQ(cam->object().position(), (Vec2{5, 4}));
  cam->Offset = {2, 6};
  frames(1);
  EXPECT_EQ(cam->object().position(), (Vec2{5, 10}));
  eng().destroyNow(hero);
  frames(1);
  EXPECT_EQ(cam->object().position(), (Vec2{5, 10}));
}

TEST_F(LevelCameraTest, ShakeRequestedDuringAShakeRestartsItsQuarterSecond) {
  engine::Object* o = eng().createObject("vcam");
  auto* vcam = o->addComponent<engine::VirtualCamera>();
  o->addComponent<CameraShake>();
  frames(1);
  CameraShake::playShake();
  frames(2);
  EXPECT_FLOAT_EQ(vcam->amplitudeGain, 2);
  frames(10);  // 0.17 s into the first shake
  CameraShake::playShake();
  frames(10);  // 0.33 s after the first, 0.17 s after the second
  EXPECT_FLOAT_EQ(vcam->amplitudeGain, 2) << "the second shake runs its own 0.25 s";
  // Makes 18 frames since the second request, 0.3 s at 60 frames a second and so past its 0.25 s.
  frames(8);
  EXPECT_FLOAT_EQ(vcam->amplitudeGain, 0);
  EXPECT_FLOAT_EQ(vcam->frequencyGain, 0);
}

}  // namespace
}  // namespace Velbrin::testing
