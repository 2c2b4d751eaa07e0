/*
 * Plays the win sequence from the hero's touch on the finish line to the stored reward. The tests
 * place the line on the hero, let frames run, and read the panel's labels, the saved settings and
 * the ScoreManager. Gold and bonus must be set before the line is placed, because the panel counts
 * them up as soon as it opens. The hero stops first, vanishes at 2.5 s, and the panel follows at
 * 3.5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/particle_system.hpp"
#include "engine/store/settings_store.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/player/skin_color_player.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/pickup_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Object;
using engine::settings;
using P = PlayerPrefs_TAG;

class Finish : public PickupLevelTest {
 protected:
  // Looked up afresh on every call. The tests call activeSelf() on it before the panel opens, so
  // the lookup has to return inactive objects too.
  Object* win() const { return levelRoot->find("CanvasWin"); }
  Object* counter(const char* name) const { return win()->find(std::string("Panel/") + name); }
  // Places the finish line on the hero and runs until the win panel is up.
  FinishlineController* finishAndWaitForPanel() {
    line = place("FinishLine", heroAt());
    // Stops on the very frame the panel opens, so a caller's next frame is the first of the count.
    // The cap of 600 keeps a panel that never opens from hanging the test.
    for (int n = 0; n < 600 && !win()->activeSelf(); ++n) frames(1);
    EXPECT_TRUE(win()->activeSelf()) << "the win panel shows 3.5 s after the touch";
    // The check above is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    return line->getComponent<FinishlineController>();
  }

  // Null until a test places a finish line through the helper or by itself.
  Object* line = nullptr;
};

TEST_F(Finish, CountsGoldThenBonusThenTotalOneUnitAFrameAndStoresTheTotalOnce) {
  GameManager::setGold(12);
  GameManager::setBonus(6);
  ScoreManager* score = ScoreManager::instance();
  ASSERT_NE(score, nullptr);
  const int goldBefore = score->CurrentGold;

  finishAndWaitForPanel();
  EXPECT_EQ(label(counter("TextGold")), "");
  for (int k = 1; k <= 36; ++k) {
    frames(1);
    ASSERT_EQ(eng().time().timeScale, 0) << "the panel freezes time";
    // The three counters run one after another: gold on frames 1 to 12, bonus on 13 to 18, total
    // on 19 to 36. At k = 20 this gives g = 12, b = 6 and t = 2.
    const int g = std::min(k, 12), b = std::clamp(k - 12, 0, 6), t = std::clamp(k - 18, 0, 18);
    ASSERT_EQ(label(counter("TextGold")), "+" + std::to_string(g)) << "frame " << k;
    ASSERT_EQ(label(counter("TextBonus")), b ? "+" + std::to_string(b) : "") << "frame " << k;
    ASSERT_EQ(label(counter("TextTotal")), t ? std::to_string(t) : "") << "frame " << k;
    ASSERT_FALSE(winButton->activeSelf()) << "buttons wait for the end of the count, frame " << k;
    ASSERT_EQ(score->CurrentGold, goldBefore);
  }
  // One sound per counted unit: 12 + 6 + 18.
  EXPECT_EQ(playsOf("countingPoint"), 36);
  frames(1);
  EXPECT_TRUE(winButton->activeSelf());
  EXPECT_EQ(score->CurrentGold, goldBefore + 18);
  EXPECT_EQ(settings(eng()).getInt(P::TAG_CURRENT_GOLD, -1), goldBefore + 18);
  frames(30);
  EXPECT_EQ(score->CurrentGold, goldBefore + 18) << "the reward is stored once";
  EXPECT_EQ(playsOf("countingPoint"), 36);

  // Doubles only the labels; the stored gold grows in the next call, which adds the same 18 once
  // more.
  FinishlineController::ChangeTextUI();
  EXPECT_EQ(label(counter("TextGold")), "+24");
  EXPECT_EQ(label(counter("TextBonus")), "+12");
  EXPECT_EQ(label(counter("TextTotal")), "36");
  FinishlineController::_2XReward();
  EXPECT_EQ(score->CurrentGold, goldBefore + 36);
  EXPECT_EQ(settings(eng()).getInt(P::TAG_CURRENT_GOLD, -1), goldBefore + 36);
}

TEST_F(Finish, NothingEarnedShowsTheButtonsOnThePanelsFirstFrameAndAddsNothing) {
  // With nothing to count, the buttons need just the one frame that follows the count, as frame 37
  // does after 36 units.
  const int goldBefore = ScoreManager::instance()->CurrentGold;
  finishAndWaitForPanel();
  EXPECT_FALSE(winButton->activeSelf());
  frames(1);
  EXPECT_TRUE(winButton->activeSelf());
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, goldBefore);
  EXPECT_EQ(playsOf("countingPoint"), 0);
}

TEST_F(Finish, HeroStopsAndVanishesAndTheSkinEffectGoesWithIt) {
  Object* skinObject = eng().createObject("Skin", &hero->object());
  auto* skin = skinObject->addComponent<SkinColorPlayer>();
  skin->skins = {skinObject->addComponent<engine::ParticleSystem>()};
  // The Ref turns false once the object is destroyed, so it can be tested after the removal, where
  // a raw pointer would dangle.
  engine::Ref<Object> skinRef = skinObject;
  auto* sprite = hero->object().getComponent<engine::SpriteRenderer>();

  line = place("FinishLine", heroAt());
  // The stick stays pushed to the right, so a zero velocity proves the finish overrides the input.
  script().setAxis("Horizontal", 1);
  frames(3);
  ASSERT_TRUE(FinishlineController::finished());
  EXPECT_FALSE(canvasGame->object().activeSelf()) << "the play display is hidden at the touch";
  EXPECT_EQ(playsOf("level_win"), 1) << "the line's own jingle";
  frames(10);
  EXPECT_EQ(hero->speed, 0);
  EXPECT_NEAR(PlayerController::rb->velocity().x, 0, 1e-4) << "held still despite the joystick";

  frames(130);  // about 2.2 s after the touch
  EXPECT_TRUE(sprite->enabled());
  EXPECT_TRUE(skinRef);
  // At 60 frames a second 2.5 s is 150 frames: 143 have run since the line was placed, and these
  // 24 make 167.
  frames(24);  // past 2.5 s
  EXPECT_FALSE(sprite->enabled());
  EXPECT_FALSE(skinRef) << "the skin effect is removed 2.5 s after the finish";
  EXPECT_TRUE(line->child(0)->activeSelf());
  EXPECT_FALSE(win()->activeSelf());
  frames(60);
  EXPECT_FALSE(line->child(0)->activeSelf()) << "the flag goes when the panel comes";
  EXPECT_TRUE(win()->activeSelf());
}

TEST_F(Finish, LevelReachedOnlyEverRises) {
  const int next = eng().scenes().activeScene().buildIndex + 1;
  struct Case {
    int stored, expected;
  };
  // The stored level becomes the larger of its old value and next, so replaying an early level
  // cannot lock later ones.
  const Case cases[] = {{next - 1, next}, {0, next}, {next, next}, {next + 4, next + 4}};
  for (const Case& c : cases) {
    settings(eng()).setInt(P::TAG_LEVEL_REACHED, c.stored);
    Object* o = place("FinishLine", heroAt());
    frames(3);
    ASSERT_TRUE(o->getComponent<FinishlineController>()->FinishGame);
    EXPECT_EQ(settings(eng()).getInt(P::TAG_LEVEL_REACHED, -1), c.expected) << "stored " << c.stored;
  }
}

}  // namespace
}  // namespace Velbrin::testing
