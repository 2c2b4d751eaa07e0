/*
 * Places one hazard at a time near the hero or in the open and checks its timing and its effect on
 * him. The trap helper builds each as a trigger box, lets the test fill in its fields, and leaves
 * frames to do the rest. A frame is a sixtieth of a second, so the frame counts translate directly
 * into the times the hazards keep.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "game/hazards/platforms.hpp"
#include "game/hazards/traps.hpp"
#include "tests/game/level_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

class Hazards : public LevelTest {
 protected:
  void SetUp() override {
    buildLevel();
    playIntro();
  }
  // A trigger box around a point, with a kinematic body so its contacts reach the root.
  template <class T>
  T* trap(const char* name, Vec2 at, Vec2 size, std::function<void(T*)> set = nullptr) {
    eng().beginCreationBatch();
    engine::Object* o = eng().createObject(name);
    o->setPosition(at);
    o->addComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    auto* box = o->addComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    T* t = o->addComponent<T>();
    // The fields are filled before the batch ends, so the trap is configured within the same batch
    // that creates it.
    if (set) set(t);
    eng().endCreationBatch();
    return t;
  }
  Vec2 heroAt() { return hero->object().position(); }
};

TEST_F(Hazards, MovingPlatformTurnsAtItsBoundsAtFourUnitsASecond) {
  auto* pad = trap<PadMovement>("Pad", {50, 5}, {3, 0.5f}, [](PadMovement* p) {
    p->batasKanan = 53;
    p->batasKiri = 47;
    p->moveRight = true;
  });
  frames(1);
  EXPECT_TRUE(pad->LeftRight);
  EXPECT_FLOAT_EQ(pad->speed, 4);
  const float x0 = pad->object().position().x;
  // 30 frames are half a second, and 4 units a second make 2 units.
  frames(30);
  EXPECT_NEAR(pad->object().position().x - x0, 2, 0.01) << "4 units a second";
  // The right bound is 3 units from the start, reached after about 45 frames, so after 90 the pad
  // is on its way back. One step is 4 / 60 = 0.067 units, which the 53.1 below allows as
  // overshoot.
  frames(60);
  EXPECT_FALSE(pad->moveRight) << "turned at the right bound";
  EXPECT_LE(pad->object().position().x, 53.1f);

  auto* lift = trap<PadMovement>("Lift", {60, 5}, {3, 0.5f}, [](PadMovement* p) {
    p->batasAtas = 8;
    p->batasBawah = 2;
  });
  frames(1);
  EXPECT_FALSE(lift->LeftRight);
  EXPECT_TRUE(lift->TopDown) << "no side bounds: the height bounds are used";
}

TEST_F(Hazards, FallingPlatformTouchedOnceFallsAtHalfASecondAndVanishesWithTheHeroKept) {
  engine::Object* smoke = eng().createAssetObject("Smoke");
  auto* pad = trap<PadFall>("PadFall", heroAt() + Vec2{0, 0.5f}, {2, 2}, [&](PadFall* p) {
    p->smoke_particle = smoke;
    auto* hum = p->object().addComponent<engine::AudioSource>();
    hum->playOnAwake = false;
    hum->clip = hitSound();
  });
  // Turns null when the platform is destroyed, whereas the plain pad pointer must not be used
  // after that.
  engine::Ref<engine::Object> padObject(&pad->object());
  frames(2);
  ASSERT_TRUE(pad->getar);
  EXPECT_EQ(hero->object().parent(), &pad->object()) << "the hero rides the platform";
  int hums = 0;
  for (const auto& p : backend.plays())
    if (p.source == "PadFall") ++hums;
  // The hero stays in contact for ten more frames, and the count of plays must not grow.
  frames(10);
  int humsLater = 0;
  for (const auto& p : backend.plays())
    if (p.source == "PadFall") ++humsLater;
  EXPECT_EQ(humsLater, hums) << "the hum starts once";
  EXPECT_EQ(hums, 1);
  hero->object().setPosition(heroAt() + Vec2{10, 0});  // jumps away
  frames(20);                                          // 0.53 s after the touch
  EXPECT_TRUE(pad->jatuh);
  // 2 + 10 + 20 + 50 = 82 frames, or 1.37 s since the touch. The hero was a child of the platform,
  // so he has to be detached before it is destroyed.
  frames(50);  // 1.37 s
  EXPECT_FALSE(padObject);
  EXPECT_TRUE(PlayerController::i) << "the hero is never removed with the platform";
  EXPECT_EQ(PlayerController::i->object().parent(), nullptr);
}

TEST_F(Hazards, BladeHitsAtMostTwiceASecondWithAThrowOf17) {
  trap<blade>("Blade", heroAt() + Vec2{0, 1}, {3, 4});
  frames(1);
  EXPECT_EQ(hero->healthPoint, 90);
  EXPECT_GT(PlayerController::rb->velocity().y, 10) << "thrown upwards";
  // The first hit lands in the first frame, 100 to 90, and the second half a second later, 90 to
  // 80. A third would need more than these 60 frames.
  frames(59);  // one second of contact in all
  EXPECT_EQ(hero->healthPoint, 80) << "two hits in a second of contact";
}

TEST_F(Hazards, HumIsFullWithin27UnitsAndSilentBeyond) {
  engine::Object* target = eng().createObject("target");
  engine::Object* trapObject = eng().createObject("trap");
  auto* hum = trapObject->addComponent<engine::AudioSource>();
  engine::Ref<engine::Object> t(target);
  // The limit is inclusive: 27.0 still gives full volume, and 27.1 gives none, with no fade
  // between.
  for (auto [d, volume] : {std::pair{27.0f, 1.0f}, {27.1f, 0.0f}}) {
    target->setPosition({d, 0});
    humTowards(hum, *trapObject, t);
    EXPECT_FLOAT_EQ(hum->volume, volume) << d;
  }
}

TEST_F(Hazards, AxeIsKickedAtOnceAndEveryEightSeconds) {
  auto* axe = trap<swingAxe>("Axe", {80, 10}, {1, 1}, [](swingAxe* a) { a->force = 100; });
  // The helper makes bodies kinematic; the axe is switched to dynamic so that its kick can move
  // it, and gravity is turned off.
  axe->getComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Dynamic;
  axe->getComponent<engine::Rigidbody2D>()->gravityScale = 0;
  frames(1);
  // delay holds the moment of the next kick on the game clock, not a length of time.
  const double first = axe->delay;
  EXPECT_NEAR(first, eng().time().time + 8, 1e-6);
  // 482 frames are 8.03 s, just past the due time, so the moment moves on by 8 exactly once.
  frames(60 * 8 + 2);
  EXPECT_NEAR(axe->delay, first + 8, 0.05);
}

TEST_F(Hazards, ChainPushesOnEveryStepWithoutDamage) {
  // The chain stands half a unit to the hero's left, so a push away from it has a positive x.
  trap<Chain>("Chain", heroAt() + Vec2{-0.5f, 1}, {2, 4});
  frames(3);
  EXPECT_GT(PlayerController::rb->velocity().x, 0) << "pushed away from the chain";
  EXPECT_EQ(hero->healthPoint, 100);
}

}  // namespace
}  // namespace Velbrin::testing
