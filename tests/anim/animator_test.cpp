/*
 * Checks the state changes, sprite output and clip events of Animator through what a game can
 * observe: the state name, the sprite name on the SpriteRenderer and the operations that reach an
 * EventRecorder. makeAnimator builds one object with these three components from a controller
 * written as JSON. Time then moves through frames(), which steps the scene, or through advance(),
 * which steps one animator by itself. Step lengths are chosen around clip boundaries, so a changed
 * frame rate or frame count changes the expected results.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include "engine/anim/sprite_renderer.hpp"
#include "tests/anim/anim_fixture.hpp"

namespace engine::testing {
namespace {

// Ground starts true, so Speed alone can take idle to run. A Speed of exactly 0.1 satisfies
// neither comparison and keeps the current state. The !dead condition stops a hit from pulling the
// character out of dead, which has no transitions of its own.
const char* kHero = R"({
  "clips": {
    "idle":   {"frames": ["idle_0", "idle_1"], "fps": 4},
    "run":    {"frames": ["run_0", "run_1"], "fps": 8},
    "attack": {"frames": ["atk_0", "atk_1", "atk_2"], "fps": 10, "loop": false},
    "hurt":   {"frames": ["hurt_0", "hurt_1"], "fps": 10, "loop": false},
    "dead":   {"frames": ["dead_0", "dead_1"], "fps": 2, "loop": false}
  },
  "parameters": {"Speed": "float", "Ground": {"type": "bool", "default": true}, "attack": "int",
                 "Hit": "trigger", "dead": "bool"},
  "states": {
    "idle":   {"transitions": [{"to": "run", "when": ["Speed > 0.1", "Ground"]}, {"to": "attack", "when": "attack == 2"}]},
    "run":    {"transitions": [{"to": "idle", "when": "Speed < 0.1"}]},
    "attack": {"transitions": [{"to": "idle", "exitTime": 1}]},
    "hurt":   {"transitions": [{"to": "idle", "exitTime": 1}]},
    "dead":   {}
  },
  "anyState": [{"to": "dead", "when": "dead"}, {"to": "hurt", "when": ["Hit", "!dead"], "toSelf": true}]
})";

class AnimatorTest : public AnimTest {
 protected:
  // Fields set before the components are enabled, as a scene file sets them.
  Animator* makeAnimator(const std::string& name, std::shared_ptr<const AnimatorController> c) {
    // The batch holds back enabling until the controller is assigned. Tests depend on this when
    // they read the first state and sprite without taking a step.
    eng().beginCreationBatch();
    Object* o = eng().createObject(name);
    sprite = o->addComponent<SpriteRenderer>();
    recorder = o->addComponent<EventRecorder>();
    Animator* a = o->addComponent<Animator>();
    a->controller = std::move(c);
    eng().endCreationBatch();
    return a;
  }
  SpriteRenderer* sprite = nullptr;
  EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndExitTimeWaitsForTheClip) {
  Animator* a = makeAnimator("Hero", controller("hero", kHero));
  EXPECT_EQ(a->stateName(), "idle");
  EXPECT_EQ(sprite->sprite, "idle_0");

  a->setFloat("Speed", 1);
  a->setBool("Ground", false);
  frames(1);
  EXPECT_EQ(a->stateName(), "idle") << "both conditions must hold";
  a->setBool("Ground", true);
  frames(1);
  EXPECT_EQ(a->stateName(), "run");
  EXPECT_EQ(sprite->sprite, "run_0");
  a->setFloat("Speed", 0);
  frames(1);
  EXPECT_EQ(a->stateName(), "idle");

  a->setInt("attack", 2);
  // The step that enters a state also plays its time: attack is already at 0.07 s here, so three
  // more steps make 0.28 s.
  frames(1, 0.07f);
  EXPECT_EQ(a->stateName(), "attack");
  // With the parameter left at 2, idle would lead back to attack after the exit.
  a->setInt("attack", 0);
  frames(3, 0.07f);  // 0.28 s of a 0.3 s clip
  EXPECT_EQ(a->stateName(), "attack");
  EXPECT_EQ(sprite->sprite, "atk_2");
  frames(1, 0.07f);  // past its end: the last frame holds until the next step takes the exit
  EXPECT_EQ(a->stateName(), "attack");
  EXPECT_GE(a->normalizedTime(), 1.0);
  EXPECT_EQ(sprite->sprite, "atk_2");
  frames(1, 0.07f);
  EXPECT_EQ(a->stateName(), "idle");
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionTheyFire) {
  Animator* a = makeAnimator("Hero", controller("hero", kHero));
  a->setTrigger("Hit");
  frames(1, 0.05f);
  EXPECT_EQ(a->stateName(), "hurt");
  EXPECT_FALSE(a->getBool("Hit"));
  frames(1, 0.05f);
  EXPECT_EQ(sprite->sprite, "hurt_1");

  a->setTrigger("Hit");  // an any-state transition allowed to restart its own state
  frames(1, 0.05f);
  EXPECT_EQ(a->stateName(), "hurt");
  EXPECT_EQ(sprite->sprite, "hurt_0");

  a->setBool("dead", true);
  // Hit is set together with dead, so the hurt transition fails its !dead condition and leaves the
  // trigger unspent.
  a->setTrigger("Hit");
  frames(1, 0.05f);
  EXPECT_EQ(a->stateName(), "dead");
  EXPECT_TRUE(a->getBool("Hit")) << "a trigger whose transition was not taken stays set";
  // 31 steps of 0.05 s make 1.55 s of a 1 s clip. If the still-true dead parameter restarted the
  // state on each step, its time would stay at 0.05 s.
  frames(30, 0.05f);
  EXPECT_EQ(a->stateName(), "dead");
  EXPECT_GT(a->normalizedTime(), 1.0) << "an any-state transition does not restart its own state";
  EXPECT_EQ(sprite->sprite, "dead_1");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtLowFrameRates) {
  // The events are listed out of time order but expected in time order. The clip lasts 10 / 30 s,
  // so Hit lies just before its end and is lost if the last stretch is skipped.
  auto c = controller("slash", R"({
    "clips": {"slash": {"frames": ["s0","s1","s2","s3","s4","s5","s6","s7","s8","s9"], "fps": 30, "loop": false,
      "events": [{"frame": 5, "operation": "Frame", "arg": 5}, {"frame": 1, "operation": "Frame", "arg": 1},
                 {"frame": 2, "operation": "Frame", "arg": 2}, {"frame": 9, "operation": "Frame", "arg": 9},
                 {"time": 0.3333, "operation": "Hit"}]}},
    "states": {"slash": {}}
  })");
  // Each rate runs for one second. At 3 frames per second the first step covers the whole clip,
  // and the two that follow must not repeat its events.
  for (float fps : {60.0f, 5.0f, 3.0f}) {
    SCOPED_TRACE(fps);
    // Heroes of earlier rounds stay in the scene, but recorder and sprite now belong to the new
    // one.
    makeAnimator("Hero", c);
    frames(static_cast<int>(fps), 1.0f / fps);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"frame 1", "frame 2", "frame 5", "frame 9", "hit"}));
    EXPECT_EQ(sprite->sprite, "s9");
  }
}

TEST_F(AnimatorTest, LoopingClipFiresTheEventsOfEveryPassItWrapsOver) {
  // A pass lasts 5 / 10 = 0.5 s, so the end event sits exactly on the seam and must come before
  // the start event of the next pass.
  auto c = controller("loop", R"({
    "clips": {"spin": {"frames": ["a", "b", "c", "d", "e"], "fps": 10,
      "events": [{"time": 0, "operation": "Mark", "arg": "start"}, {"time": 0.25, "operation": "Mark", "arg": "mid"},
                 {"time": 0.5, "operation": "Mark", "arg": "end"}]}},
    "states": {"spin": {}}
  })");
  // 1.8 s: four passes begun, three of them ended.
  const std::vector<std::string> expected = {"start", "mid", "end", "start", "mid", "end",
                                             "start", "mid", "end", "start", "mid"};
  // Steps of a quarter second start exactly where a pass ends.
  const std::vector<std::vector<float>> runs = {std::vector<float>(108, 1.0f / 60),
                                                std::vector<float>(9, 0.2f),
                                                {0.9f, 0.9f},
                                                {1.8f},
                                                {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.3f}};
  // Each run adds up to 1.8 s and must give the same calls. The normalized time is 1.8 / 0.5 =
  // 3.6: it counts whole passes instead of wrapping at 1.
  for (const auto& steps : runs) {
    SCOPED_TRACE(steps.front());
    Animator* a = makeAnimator("Spinner", c);
    for (float dt : steps) a->advance(dt);
    EXPECT_EQ(recorder->calls, expected);
    EXPECT_NEAR(a->normalizedTime(), 3.6, 1e-4);
  }
}

// Calls back into the animator from inside an event, while advance() is still delivering that
// step's events.
class StateSwitcher : public Behaviour {
 public:
  void jump() { getComponent<Animator>()->play("air"); }
};

TEST_F(AnimatorTest, EventsOfAPassStopWhenAHandlerChangesTheState) {
  TypeRegistry::add<StateSwitcher>("StateSwitcher").op("Jump", &StateSwitcher::jump);
  Animator* a = makeAnimator("Hero", controller("switch", R"({
    "clips": {"ground": {"frames": ["g0", "g1", "g2", "g3"], "fps": 10,
                         "events": [{"frame": 1, "operation": "Jump"}, {"frame": 2, "operation": "Hit"}]},
              "air": {"frames": ["air"], "fps": 10}},
    "states": {"ground": {}, "air": {}}
  })"));
  a->object().addComponent<StateSwitcher>();
  // One step crosses both events, at 0.1 s and 0.2 s. Jump runs first and switches to air, so Hit,
  // which belongs to the abandoned pass, must not reach the recorder.
  a->advance(0.35f);
  EXPECT_EQ(a->stateName(), "air");
  EXPECT_EQ(sprite->sprite, "air");
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(AnimatorTest, WritesTheFrameOfItsTimeAndRestartsWhenEnabledAgain) {
  // The frames start at 0, 0.1 and 0.4 s and the pass ends at 0.6 s. Clip time 0.65 s therefore
  // wraps to 0.05 s, frame a, and 1.05 s wraps to 0.45 s, frame c.
  Animator* a = makeAnimator("Coin", controller("coin", R"({
    "clips": {"turn": {"frames": ["a", "b", "c"], "durations": [0.1, 0.3, 0.2]}},
    "states": {"turn": {"speed": 2}}
  })"));
  EXPECT_EQ(sprite->sprite, "a") << "the first frame is shown before the first step";
  struct Row {
    float clipTime;
    const char* frame;
  };
  float shown = 0;
  for (Row row : {Row{0.05f, "a"}, Row{0.15f, "b"}, Row{0.45f, "c"}, Row{0.65f, "a"}, Row{1.05f, "c"}}) {
    a->advance((row.clipTime - shown) / 2);  // the state plays at twice the clip's speed
    shown = row.clipTime;
    EXPECT_EQ(sprite->sprite, row.frame) << "at clip time " << row.clipTime;
  }
  a->setEnabled(false);
  a->setEnabled(true);
  EXPECT_EQ(sprite->sprite, "a");
  EXPECT_EQ(a->normalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownNamesAndMissingReceiversAreLoggedOnce) {
  Animator* a = makeAnimator("Hero", controller("hero", kHero));
  for (int i = 0; i < 2; ++i) {
    a->setBool("Nope", true);
    a->setBool("Speed", true);
    a->play("fly");
  }
  EXPECT_EQ(Log::count("Animator on 'Hero': no parameter 'Nope'"), 1);
  EXPECT_EQ(Log::count("Animator on 'Hero': parameter 'Speed' is a float, not a bool"), 1);
  EXPECT_EQ(Log::count("Animator on 'Hero': no state 'fly'"), 1);
  EXPECT_EQ(a->stateName(), "idle");

  Animator* b = makeAnimator("Bat", controller("bat", R"({
    "clips": {"fly": {"frames": ["f0", "f1"], "fps": 10, "events": [{"frame": 1, "operation": "Flap"}]}},
    "states": {"fly": {}}
  })"));
  // The clip lasts 0.2 s, so the unanswered event comes up at 0.1, 0.3, 0.5, 0.7 and 0.9 s within
  // this single step.
  b->advance(1.0f);  // five passes
  EXPECT_EQ(Log::count("Animator on 'Bat': no behaviour has the operation 'Flap'"), 1);
}

}  // namespace
}  // namespace engine::testing
