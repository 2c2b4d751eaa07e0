/*
 * Plays keyframed motions on an object and checks its position, scale and sprite alpha at known
 * times. makePlayer() writes a one-second motion to a file, loads it by name and attaches it to an
 * object with a rest pose of its own. The tests then start and stop the player, by direct call or
 * by message, and compare the object with that rest pose.
 */
#include "engine/anim/simple_animation.hpp"

#include <gtest/gtest.h>

#include "engine/anim/sprite_renderer.hpp"
#include "tests/anim/anim_fixture.hpp"

namespace engine::testing {
namespace {

class SimpleAnimationTest : public AnimTest {
 protected:
  SimpleAnimation* makePlayer(const std::string& motionName, bool loop) {
    writeFile(motionName, std::string(R"({"motion": {"loop": )") + (loop ? "true" : "false") + R"(,
      "position": [[0, [0, 0]], [1, [0, 2]]],
      "scale":    [[0, [1, 1]], [1, [2, 2]]],
      "alpha":    [[0, 1], [1, 0]]}})");
    Object* o = eng().createObject("Chest");
    // Position and scale differ from the neutral values, so a motion that replaced the rest pose
    // instead of building on it would show.
    o->setLocalPosition({3, 4});
    o->setLocalScale({2, 2});
    sprite = o->addComponent<SpriteRenderer>();
    auto* player = o->addComponent<SimpleAnimation>();
    player->motion = AnimationLibrary::motion(motionName);
    return player;
  }
  SpriteRenderer* sprite = nullptr;
};

TEST_F(SimpleAnimationTest, KeysMoveFromTheRestPoseAndStopPutsItBack) {
  SimpleAnimation* player = makePlayer("pop", false);
  Object& o = player->object();
  player->play();
  frames(30);  // half way
  // Half of each key range applied to the rest pose: position 4 + 1, scale 2 × 1.5, alpha 0.5.
  EXPECT_NEAR(o.localPosition().y, 5, 1e-4);
  EXPECT_NEAR(o.localScale().x, 3, 1e-4);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
  frames(40);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(o.localPosition().y, 6, 1e-4) << "the last pose holds";

  player->play();  // again from the same rest pose, not from where the last pass ended
  frames(30);
  EXPECT_NEAR(o.localPosition().y, 5, 1e-4);
  player->stop();
  // Compared exactly, since stop() has to restore the saved pose and not one that is merely close.
  EXPECT_EQ(o.localPosition(), Vec2(3, 4));
  EXPECT_EQ(o.localScale(), Vec2(2, 2));
  EXPECT_EQ(sprite->color.a, 1.0f);
}

TEST_F(SimpleAnimationTest, LoopingMotionWrapsAndButtonsReachItByName) {
  SimpleAnimation* player = makePlayer("pulse", true);
  player->object().sendMessage("Play");
  // 1.5 s wraps to 0.5 s, so the height is again 4 + 1.
  frames(90);  // 1.5 s of a 1 s loop
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(player->object().localPosition().y, 5, 1e-3);
  player->object().sendMessage("Stop");
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->object().localPosition(), Vec2(3, 4));
}

}  // namespace
}  // namespace engine::testing
