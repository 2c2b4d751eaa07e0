/*
 * Tests coroutines that a behaviour starts and the engine resumes frame by frame. Waiter's
 * routines append marks, some with the frame number, so a test can run a known number of frames
 * and read off exactly when each wait ended. The waits covered are game time, real time, next
 * frame, a child routine and a predicate, along with what stops a routine early.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

struct Waiter : Behaviour {
  std::vector<std::string> marks;
  Routine gameWait(double t) {
    marks.push_back("begin");
    co_await seconds(t);
    marks.push_back("game@" + std::to_string(engine().time().frameCount));
  }
  Routine realWait(double t) {
    co_await realSeconds(t);
    marks.push_back("real@" + std::to_string(engine().time().frameCount));
  }
  // Has no end of its own, so it runs until something stops it; the tests for stopping rely on
  // that.
  Routine ticker() {
    for (;;) {
      co_await nextFrame();
      marks.push_back("tick");
    }
  }
  Routine child() {
    co_await nextFrame();
    marks.push_back("child done");
  }
  // Awaiting the child hands control to it, and the parent goes on in the same frame in which the
  // child ends.
  Routine parent() {
    co_await child();
    marks.push_back("parent resumed@" + std::to_string(engine().time().frameCount));
  }
};

using Routines = EngineTest;

TEST_F(Routines, GameTimeWaitResumesOnFirstFrameWhoseClockReachedStartPlusT) {
  auto* w = eng().createObject("w")->addComponent<Waiter>();
  frames(1, 0.1f);  // clock 0.1
  w->startRoutine(w->gameWait(0.25));
  EXPECT_EQ(w->marks, std::vector<std::string>{"begin"}) << "runs at once up to its first wait";
  frames(2, 0.1f);  // 0.2, 0.3: not yet (needs 0.35)
  EXPECT_EQ(w->marks.size(), 1u);
  frames(1, 0.1f);  // 0.4, frame 4
  EXPECT_EQ(w->marks.back(), "game@4");
}

TEST_F(Routines, TimeScaleZeroSuspendsGameWaitsButNotRealWaits) {
  auto* w = eng().createObject("w")->addComponent<Waiter>();
  w->startRoutine(w->gameWait(0.5));
  w->startRoutine(w->realWait(0.5));
  eng().time().timeScale = 0;
  frames(60);
  // Thirty frames of 1/60 s make 0.5 s of real time, which passes even while the time scale is 0.
  EXPECT_EQ(std::count(w->marks.begin(), w->marks.end(), "real@30"), 1) << ::testing::PrintToString(w->marks);
  EXPECT_EQ(w->marks.size(), 2u) << "the game-time wait is still waiting";
  EXPECT_DOUBLE_EQ(eng().time().time, 0.0);
  eng().time().timeScale = 1;
  frames(30);
  // The game clock stood at 0 for the first 60 frames, so the 0.5 s wait needs 30 more: 60 + 30 =
  // 90.
  EXPECT_EQ(w->marks.back(), "game@90");
}

TEST_F(Routines, NextFrameNeverResumesTwiceInOneFrameAndStopAllEndsThem) {
  auto* w = eng().createObject("w")->addComponent<Waiter>();
  w->startRoutine(w->ticker());
  frames(3);
  // Started between frames, the ticker gets its first tick in the very next one: three frames,
  // three ticks.
  EXPECT_EQ(w->marks.size(), 3u);
  w->stopAllRoutines();
  frames(3);
  EXPECT_EQ(w->marks.size(), 3u);
  EXPECT_EQ(eng().routines().running(), 0u);
}

TEST_F(Routines, DeactivationAndRemovalStopRoutinesButDisablingDoesNot) {
  Object* o = eng().createObject("w");
  auto* w = o->addComponent<Waiter>();
  w->startRoutine(w->ticker());
  w->setEnabled(false);
  frames(2);
  EXPECT_EQ(w->marks.size(), 2u) << "a disabled behaviour's routines go on";
  o->setActive(false);
  frames(2);
  EXPECT_EQ(w->marks.size(), 2u);
  o->setActive(true);
  // Deactivation ended the first ticker, so a new one is started to give destroyNow a running
  // routine to stop.
  w->startRoutine(w->ticker());
  eng().destroyNow(o);
  frames(1);
  EXPECT_EQ(eng().routines().running(), 0u);
}

TEST_F(Routines, AwaitingARoutineResumesTheParentWhenTheChildEnds) {
  auto* w = eng().createObject("w")->addComponent<Waiter>();
  w->startRoutine(w->parent());
  frames(1);
  EXPECT_EQ(w->marks, (std::vector<std::string>{"child done", "parent resumed@1"}));
}

TEST_F(Routines, UntilWaitsForThePredicate) {
  struct Gate : Behaviour {
    bool open = false;
    int passed = 0;
    Routine run() {
      // The predicate reads open through this, so a change made from outside between frames is
      // seen in the next frame.
      co_await until([this] { return open; });
      ++passed;
    }
  };
  auto* g = eng().createObject("g")->addComponent<Gate>();
  g->startRoutine(g->run());
  frames(5);
  EXPECT_EQ(g->passed, 0);
  g->open = true;
  frames(1);
  EXPECT_EQ(g->passed, 1);
}

TEST_F(Routines, RoutineOnInactiveObjectDoesNotStart) {
  Object* o = eng().createObject("w");
  auto* w = o->addComponent<Waiter>();
  o->setActive(false);
  // An id of 0 means that nothing was started.
  EXPECT_EQ(w->startRoutine(w->ticker()), 0u);
  EXPECT_EQ(eng().routines().running(), 0u);
}

}  // namespace
}  // namespace engine::testing
