/*
 * Places pickups on or near the hero in a level built by the fixture and steps frames until touch,
 * flight, payment and removal have happened. Effects are read from GameManager's counters, the
 * health bar, the power-up button and the floating texts. Ref handles turn false when their object
 * is destroyed, which is how a removal is observed. Frames are stepped at 0.02 s where a test
 * counts physics steps or seconds. The last test loads the Home and Shop scenes instead and checks
 * the skin preview.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/particle_system.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/pickups/setting_coin.hpp"
#include "game/level/pickups/setting_item_shuriken.hpp"
#include "game/player/skin_color_player.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stats_manager.hpp"
#include "tests/game/pickup_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Object;
using engine::Ref;
using engine::Vec2;

using Pickups = PickupLevelTest;

// The gold is paid at the touch, so the flight is only for show: the counter reads 1 while the
// coin is still under way and must still read 1 after it arrives.
TEST_F(Pickups, LevelCoinCountsAtTheTouchThenFliesToTheGoldCounter) {
  // The target stands away from the hero, so the coin is still flying after three frames.
  marker("targetCoin", heroAt() + Vec2{6, 6});
  Ref<Object> coin = place("Coin", heroAt());
  frames(3);
  EXPECT_EQ(GameManager::Gold(), 1);
  ASSERT_TRUE(coin) << "still on its way to the counter";
  EXPECT_TRUE(coin->getComponent<SettingCoin>()->gotoTarget);
  EXPECT_EQ(coin->localScale(), SettingCoin::kFlyingScale);
  EXPECT_EQ(playsOf("coin"), 1);
  frames(60);
  EXPECT_FALSE(coin) << "removed at the counter";
  EXPECT_EQ(GameManager::Gold(), 1);
}

// Frames here last about 1/60 s: 15 + 117 + 150 = 282 frames is 4.7 s, just before the limit, and
// 24 more make 306 frames or 5.1 s, just past it.
TEST_F(Pickups, EnemyCoinPopsUpLandsStaysAndVanishesAfterFiveSeconds) {
  // Eight units to the side keeps the coin out of the hero's reach, so only the time limit can
  // remove it.
  Ref<Object> away = place("RewardCoin", heroAt() + Vec2{8, 0.5f});
  const float startY = away->position().y;
  frames(15);
  EXPECT_GT(away->position().y, startY + 0.5f) << "thrown upwards";
  frames(117);  // about 2.2 s
  const Vec2 landed = away->position();
  EXPECT_LT(landed.y, startY + 0.3f) << "back on the ground";
  frames(150);  // about 4.7 s
  ASSERT_TRUE(away);
  EXPECT_NEAR(away->position().x, landed.x, 1e-3);
  EXPECT_NEAR(away->position().y, landed.y, 1e-3);
  frames(24);
  EXPECT_FALSE(away) << "not collected within 5 s";
  EXPECT_EQ(GameManager::Gold(), 0);

  // A reward coin on the hero is taken and removed at once, without the level coin's flight.
  Ref<Object> taken = place("RewardCoin", heroAt());
  frames(3);
  EXPECT_FALSE(taken);
  EXPECT_EQ(GameManager::Gold(), 1);
}

TEST_F(Pickups, HealthPackAddsFiftyUpToTheStartingHealth) {
  const int max = static_cast<int>(healthBar->maxValue);
  // The lowest case starts at max - 70, which has to stay above 0 or the hero would be dying
  // instead of healing.
  ASSERT_GT(max, 70);
  struct Case {
    int before, after;
  };
  // Full health stays at max, max - 70 gains the whole 50 and gives max - 20, and max - 30 would
  // give max + 20 but is held at max.
  const Case cases[] = {{max, max}, {max - 70, max - 20}, {max - 30, max}};
  for (const Case& c : cases) {
    hero->healthPoint = c.before;
    frames(1);
    Ref<Object> pack = place("HealthPack", heroAt());
    frames(3);
    EXPECT_FALSE(pack);
    EXPECT_EQ(hero->healthPoint, c.after) << "from " << c.before;
    EXPECT_EQ(healthBar->value(), c.after);
  }
  ASSERT_NE(eng().findObject("TextHealth(Clone)"), nullptr);
  EXPECT_EQ(eng().findObject("TextHealth(Clone)")->getComponent<engine::TextMesh>()->text, "Health +50");
}

// The touch is handled before the death in the same step. The pack is used up, but it must not
// pay, or the bar would stand at 50 for a hero about to die.
TEST_F(Pickups, HealthPackTakenInTheFrameOfDeathGrantsNothing) {
  hero->healthPoint = 0;
  frames(1, 0.02f);  // the bar catches up; the death is seen on the next frame
  ASSERT_FALSE(hero->dead);
  Ref<Object> pack = place("HealthPack", heroAt());
  frames(1, 0.02f);  // one physics step: the touch, then the death, then the removal
  EXPECT_FALSE(pack) << "collected";
  EXPECT_TRUE(!hero || hero->dead);
  EXPECT_EQ(healthBar->value(), 0);
}

// Unlike the level coin, the ammunition is paid on arrival: the counter is 0 during the flight and
// 10 once the pack is gone.
TEST_F(Pickups, AmmunitionPackFliesToItsCounterAndPaysOnArrival) {
  marker("targetPeluru", heroAt() + Vec2{6, 6});
  Ref<Object> pack = place("AmmoPack", heroAt());
  frames(3);
  ASSERT_TRUE(pack);
  EXPECT_TRUE(pack->getComponent<SettingItemShuriken>()->gotoTarget);
  EXPECT_EQ(pack->getComponentInChildren<engine::ParticleSystem>(true), nullptr) << "its glow is removed";
  EXPECT_EQ(GameManager::Peluru(), 0);
  ASSERT_NE(eng().findObject("TextShuriken(Clone)"), nullptr);
  EXPECT_EQ(eng().findObject("TextShuriken(Clone)")->getComponent<engine::TextMesh>()->text, "Shuriken +10");
  frames(60);
  EXPECT_FALSE(pack);
  EXPECT_EQ(GameManager::Peluru(), 10);
  EXPECT_TRUE(manager->Set_Kunai_Button());
}

TEST_F(Pickups, FirePowerUpUsesEveryItemRunsFifteenSecondsDoublesDamageAndThrowsFree) {
  EXPECT_FALSE(fire->object().activeSelf()) << "hidden until an item is taken";
  // Two items are collected, and one PlayEfek uses both for a single run of 15 s, not 30.
  for (int n = 0; n < 2; ++n) {
    place("FireItem", heroAt());
    frames(4);
  }
  EXPECT_TRUE(fire->object().activeSelf());
  EXPECT_EQ(fire->jumlahEfek, 2);
  EXPECT_FALSE(manager->Set_Kunai_Button()) << "no ammunition, no power-up";

  fire->PlayEfek();
  EXPECT_NE(eng().findObject("TextPowerUp(Clone)"), nullptr);
  frames(1, 0.02f);
  EXPECT_TRUE(ButtonEfekApi::running());
  EXPECT_EQ(label(fire->WaktuEfek.get()), "15");
  EXPECT_FALSE(fire->btnefek->getComponent<engine::Image>()->enabled());
  EXPECT_TRUE(manager->Set_Kunai_Button());

  Stats_Manager* stats = Stats_Manager::instance();
  // Damage is recomputed while the power-up runs, which is when the doubling is applied.
  GameManager::UpdateDamage();
  EXPECT_EQ(hero->damageSword, 2 * stats->current_swordDamage);
  EXPECT_EQ(hero->damageShuriken, 2 * stats->current_shurikenDamage);

  Object* fireShuriken = eng().createAssetObject("FireShuriken");
  // A bare named object stands in for the fire shuriken, so the throw can be recognised by its
  // clone. The ammunition is 0 before and after, so the throw cost nothing.
  hero->ShurikenApi = fireShuriken;
  script().tap("kunai");
  frames(2, 0.02f);
  EXPECT_NE(eng().findObject("FireShuriken(Clone)"), nullptr);
  EXPECT_EQ(GameManager::Peluru(), 0);

  // The remaining seconds count down in whole numbers, and the run ends at 15 s.
  std::string last = label(fire->WaktuEfek.get());
  int steps = 0;
  // The cap of 1000 steps is 20 s, so a power-up that never ends fails the checks below instead of
  // hanging the test.
  while (ButtonEfekApi::running() && steps < 1000) {
    frames(1, 0.02f);
    ++steps;
    const std::string now = label(fire->WaktuEfek.get());
    if (ButtonEfekApi::running() && now != last) {
      EXPECT_EQ(std::stoi(now), std::stoi(last) - 1);
      last = now;
    }
  }
  // Three frames ran before the loop, one after PlayEfek and two after the throw. 15 s is 750
  // frames of 0.02 s, so about 747 steps are expected, give or take two.
  EXPECT_NEAR((steps + 3) * 0.02f, 15, 0.05f);
  EXPECT_EQ(fire->jumlahEfek, 0);
  EXPECT_FALSE(fire->object().activeSelf());
  EXPECT_TRUE(fire->btnefek->getComponent<engine::Image>()->enabled());
  EXPECT_FALSE(manager->Set_Kunai_Button());

  place("FireItem", heroAt());
  frames(4);
  fire->PlayEfek();
  // 760 frames are 15.2 s, slightly more than one full run.
  frames(760, 0.02f);
  EXPECT_FALSE(ButtonEfekApi::running()) << "a second power-up ends after its 15 s too";
}

// Finishing pauses the power-up without ending it: after another 50 frames, one second, timeLeft
// is exactly the same and running() still holds.
TEST_F(Pickups, FinishFreezesThePowerUpCountdown) {
  place("FireItem", heroAt());
  frames(4);
  fire->PlayEfek();
  frames(50, 0.02f);
  place("FinishLine", heroAt());
  frames(3, 0.02f);
  ASSERT_TRUE(FinishlineController::finished());
  const float left = fire->timeLeft;
  frames(50, 0.02f);
  EXPECT_EQ(fire->timeLeft, left);
  EXPECT_TRUE(ButtonEfekApi::running());
}

// The button component is disabled on the frame after the death, even in the middle of a run.
TEST_F(Pickups, HerosDeathDisablesThePowerUpButton) {
  place("FireItem", heroAt());
  frames(4);
  fire->PlayEfek();
  frames(5);
  hero->dead = true;
  frames(1);
  EXPECT_FALSE(fire->enabled());
}

class Skin : public GameTest {};

TEST_F(Skin, PreviewTakesTheEquippedSkinsColourOnHomeAndShop) {
  using P = PlayerPrefs_TAG;
  struct Case {
    const char* key;
    engine::Color colour;
  };
  // Skin 0 comes last, so white has to replace the colour of skin 3 and cannot pass as a leftover
  // starting value.
  const Case cases[] = {{P::TAG_PICK_SKIN_1, {0, 1, 0, 1}},
                        {P::TAG_PICK_SKIN_2, {1, 0, 0, 1}},
                        {P::TAG_PICK_SKIN_3, {1, 0, 1, 1}},
                        {P::TAG_PICK_SKIN_0, engine::Color::white()}};
  for (const char* scene : {"Home", "Shop"}) {
    load(scene);
    Object* preview = eng().createObject("Skin");
    auto* effect = preview->addComponent<engine::ParticleSystem>();
    preview->addComponent<SkinColorPlayer>()->skins = {effect};
    for (const Case& c : cases) {
      // Writes all four keys, so exactly one skin is equipped and the previous case's choice is
      // cleared.
      for (const char* k : {P::TAG_PICK_SKIN_0, P::TAG_PICK_SKIN_1, P::TAG_PICK_SKIN_2, P::TAG_PICK_SKIN_3})
        engine::settings(eng()).setInt(k, k == std::string(c.key) ? 1 : 0);
      ShopManager::Instance()->LoadDataItem();  // the shop's own flags follow the store
      frames(1);
      EXPECT_EQ(effect->startColor, c.colour) << scene << " " << c.key;
    }
  }
}

}  // namespace
}  // namespace Velbrin::testing
