/*
 * Plays rewarded adverts against a local advert service and a web double that can be online or
 * offline. Each test builds a reward button on a canvas, presses it, runs frames until the advert
 * has ended, then checks panels, stored chest time and currency. A finished advert only opens the
 * reward panel and the player is paid by the separate claim call, so the order is press, frames,
 * claim. The chest time sits in the store and in a static, and the currencies in ScoreManager's
 * shared instance.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/services/rewarded_ads.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/shop/rewards/ads_reward_button.hpp"
#include "game/shop/rewards/chest_reward.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/online_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;
using P = PlayerPrefs_TAG;

// A reward button on a menu canvas, with the local advert service.
class Ads : public OnlineTest {
 protected:
  Ads() {
    eng().get<engine::BuildSettings>()->adsGameId = "4100391";
    load("sample");
    startManagers();
  }

  // Builds the button with its panel hidden, so a panel found active later was opened by the
  // advert. The gold type gets panel2XReward, any other type panelDmReward. A chestWaitMs of 0
  // leaves the ChestReward component out.
  ButtonRewardAds* button(ButtonRewardAds::rewardType type, float chestWaitMs = 0) {
    eng().beginCreationBatch();
    engine::Object* canvas = eng().createObject("Canvas");
    engine::Object* o = eng().createObject("RewardButton", canvas);
    o->addComponent<engine::Button>();
    if (chestWaitMs > 0) o->addComponent<ChestReward>()->time_wait = chestWaitMs;
    auto* b = o->addComponent<ButtonRewardAds>();
    b->reward = type;
    engine::Object* panel = eng().createObject("Panel", canvas);
    panel->setActive(false);
    (type == ButtonRewardAds::REWARD_2X_GOLD ? b->panel2XReward : b->panelDmReward) = panel;
    eng().endCreationBatch();
    return b;
  }
  int notices() {
    int n = 0;
    // The comparison adds 1 for each child of the canvas with that name, so notices still on
    // screen are counted together.
    for (engine::Object* c : eng().findObject("Canvas")->children()) n += c->name() == "TextRewardStatus(Clone)";
    return n;
  }

  // The engine owns the service, registered under its base type, and this reference lets tests set
  // its result. As a member initialiser it runs before the constructor's body, so the service is
  // there before the scene loads.
  engine::LocalRewardedAds& ads = eng().addAs<engine::RewardedAds>(
      std::make_unique<engine::LocalRewardedAds>(std::vector<std::string>{"Rewarded_Android"}));
};

TEST_F(Ads, FinishedFreeDiamondAdvertRestartsTheChestAndPaysOnlyOnClaim) {
  web.online = true;
  // 60'000 ms is one minute, far longer than the few frames run after the advert, so the chest
  // can't become ready again within the test.
  ButtonRewardAds* b = button(ButtonRewardAds::FREE_5_DIAMOND, 60'000);
  frames(5);
  ASSERT_TRUE(b->IsVideoAdLoaded()) << "initialised once the device is online";
  ASSERT_TRUE(b->buttonDmReward->interactable) << "a chest never opened is ready";
  const int diamonds = ScoreManager::instance()->CurrentDiamond;
  b->ShowRewardAds();
  frames(6);
  EXPECT_TRUE(b->panelDmReward->activeSelf());
  EXPECT_FALSE(b->buttonDmReward->interactable);
  EXPECT_EQ(store->getString(P::TAG_LASTCHESTOPEN), std::to_string(kNow));
  EXPECT_EQ(ChestReward::LastChestOpen, kNow);
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, diamonds);
  frames(3);
  EXPECT_FALSE(b->buttonDmReward->interactable) << "the chest waits the full time again";
  b->ClaimFreeDiamond();
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, diamonds + 5);
}

TEST_F(Ads, SkippedOrFailedAdvertsOnlyLog) {
  struct Case {
    engine::ShowResult result;
    const char* line;
  };
  for (const Case& c : {Case{engine::ShowResult::Skipped, "you skipped ads"},
                        Case{engine::ShowResult::Failed, "ads faileddddd Failed"}}) {
    // Put back for each case, so that the "0" checked at the end can't come from the round before.
    store->setString(P::TAG_LASTCHESTOPEN, "0");
    web.online = true;
    ads.result = c.result;
    ButtonRewardAds* b = button(ButtonRewardAds::FREE_5_DIAMOND);
    frames(5);
    b->ShowRewardAds();
    frames(6);
    EXPECT_TRUE(Log::contains(c.line)) << c.line;
    EXPECT_FALSE(b->panelDmReward->activeSelf()) << c.line;
    EXPECT_TRUE(b->buttonDmReward->interactable) << c.line;
    EXPECT_EQ(store->getString(P::TAG_LASTCHESTOPEN), "0") << c.line;
    // The next round builds another canvas of the same name, so this one has to be gone at once
    // for findObject to reach the right one.
    eng().destroyNow(eng().findObject("Canvas"));
  }
}

TEST_F(Ads, OfflinePressesShowOneNoticeEverySevenTenthsOfASecond) {
  ButtonRewardAds* b = button(ButtonRewardAds::FREE_5_DIAMOND);
  frames(3);
  b->ShowRewardAds();
  b->ShowRewardAds();
  frames(3, 0.05f);
  EXPECT_EQ(notices(), 1);
  // With the 3 frames before, this makes 17 * 0.05 = 0.85 s since the first presses, past the 0.7
  // s in which a further press shows nothing new.
  frames(14, 0.05f);
  b->ShowRewardAds();
  frames(3, 0.05f);
  EXPECT_EQ(notices(), 2);
  EXPECT_FALSE(ads.isInitialized());
}

TEST_F(Ads, RetryRoutineInitialisesOnceTheNetworkAnswers) {
  ButtonRewardAds* b = button(ButtonRewardAds::FREE_5_DIAMOND);
  frames(3);
  b->startRoutine(b->StartReinit());
  frames(30, 0.05f);
  const size_t probes = web.requested().size();
  EXPECT_FALSE(b->adsInitialized);
  frames(40, 0.05f);  // two more seconds: one more probe
  EXPECT_EQ(web.requested().size(), probes + 1);
  web.online = true;
  // 45 * 0.05 = 2.25 s, longer than the two seconds between probes, so at least one probe finds
  // the network up.
  frames(45, 0.05f);
  EXPECT_TRUE(b->adsInitialized);
  EXPECT_TRUE(ads.isInitialized());
}

TEST_F(Ads, FinishedGoldAdvertDoublesTheResultAndClaimAddsTheTotalAgain) {
  web.online = true;
  eng().beginCreationBatch();
  engine::Object* finish = eng().createObject("FinishLine");
  auto* line = finish->addComponent<FinishlineController>();
  // Goes through pointers to the three fields, so each assignment lands in the controller itself.
  for (auto* ref : {&line->textScore, &line->textBonus, &line->textTotal}) {
    *ref = eng().createObject("Count", finish);
    (*ref)->addComponent<engine::Text>();
  }
  eng().endCreationBatch();
  ButtonRewardAds* b = button(ButtonRewardAds::REWARD_2X_GOLD);
  line->newGold = 30;
  line->newBonus = 12;
  line->newTotal = 42;
  ScoreManager::instance()->CurrentGold = 42;  // the level's reward already added
  frames(5);
  b->ShowRewardAds();
  frames(6);
  EXPECT_TRUE(b->panel2XReward->activeSelf());
  EXPECT_FALSE(b->object().activeSelf()) << "the advert button hides";
  EXPECT_EQ(line->textScore->getComponent<engine::Text>()->text, "+60");
  EXPECT_EQ(line->textBonus->getComponent<engine::Text>()->text, "+24");
  EXPECT_EQ(line->textTotal->getComponent<engine::Text>()->text, "84");
  b->Claim2XREWARD();
  // The claim adds the undoubled total: 42 + 42 = 84. Adding the doubled 84 would give 126.
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, 84);
}

}  // namespace
}  // namespace Velbrin::testing
