/*
 * Plays the shop with recorded taps and then reads the hero's sprite variant, glow objects and
 * particle colours, so a purchase is judged by what is drawn as well as by what the shop manager
 * reports. Tests open the shop through a helper that stores the purse and starts the game again on
 * the same data folder. Taps then walk the order the shop asks for: buy, confirm, and close the
 * done panel before going on to other taps. Object pointers belong to the loaded scene, so the
 * checks made after leaving the shop look their objects up again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/particle_system.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/render/render_subsystem.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/object_view.hpp"
#include "game/player/color_slash_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/skin_colours.hpp"
#include "game/player/sword_change.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/shop_manager.hpp"
#include "tests/game/as_played_fixture.hpp"

// What the player equips in the shop, seen on the hero: the shop's preview, Home's, and in a level.
namespace Velbrin::testing {
namespace {

class EquipmentAsPlayed : public AsPlayedTest {
 protected:
  // Opens the shop with `gold` and `diamonds` in the purse, as after some levels.
  void openShopWith(int gold, int diamonds) {
    // The first start brings up a session whose store can be written. The second opens a new
    // session on the same settings file, so the shop loads with the purse already filled.
    start(4);
    idle(2);
    store().setInt(PlayerPrefs_TAG::TAG_CURRENT_GOLD, gold);
    store().setInt(PlayerPrefs_TAG::TAG_CURRENT_DIAMOND, diamonds);
    start(4);
    idle(5);
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(sceneName(), "Shop");
  }
  // The tap presses on frame 2 and releases on frame 3, so `frames` has to be at least 3. The
  // position is worked out from the layout before the recording plays, so an object that an
  // earlier tap brings up needs a call of its own. If `path` is not found, the failure is recorded
  // and the frames simply pass without a tap.
  void tapAndWait(const std::string& path, int frames) {
    play("velbrin-input 1\n" + tap(path, 2) + "end " + std::to_string(frames) + "\n");
  }
  // The hero of the menu scenes' preview, and the UI view that shows it.
  engine::Object* preview() { return eng().findObject("HeroPreview"); }
  // Null when the object is missing or has no view, so callers assert on the result before reading
  // `target`.
  engine::ObjectView* previewView(const std::string& path) {
    engine::Object* o = eng().findObject(path);
    return o ? o->getComponent<engine::ObjectView>() : nullptr;
  }
};

TEST_F(EquipmentAsPlayed, EveryShopItemHasAPictureOfItsOwnAndEverySwordAHeroHoldingIt) {
  start(4);
  idle(2);
  const engine::SpriteLibrary& art = session->render()->renderer().sprites();
  engine::Object* items = eng().findObject("Shop/Canvas/Items");
  ASSERT_TRUE(items);
  // One set serves all three lists, so a shuriken sharing a sword's picture fails too: 7 + 4 + 4 =
  // 15 different frames are expected.
  std::set<std::string> pictures;
  const struct {
    const char* list;
    int items;
  } lists[] = {{"ListSword", 7}, {"ListShuriken", 4}, {"ListSkin", 4}};
  for (const auto& l : lists)
    for (int n = 0; n < l.items; ++n) {
      const std::string path = std::string(l.list) + "/Cell" + std::to_string(n) + "/Picture";
      engine::Object* o = items->find(path);  // the lists of the other tabs are hidden
      ASSERT_TRUE(o) << path;
      const std::string& frame = o->getComponent<engine::Image>()->sprite;
      EXPECT_TRUE(art.find(frame)) << path << " shows a frame the art lacks: " << frame;
      EXPECT_TRUE(pictures.insert(frame).second) << path << " shares its picture " << frame;
    }

  // Each sword's look is drawn for every frame the hero's animations show.
  auto* look = eng().findObject("HeroPreview")->getComponentInChildren<SwordChange>();
  ASSERT_TRUE(look);
  // Sprites are looked up as frame, "@", then the sword's look, as in "hero_run_3@" followed by
  // Sword[2]. Swords 1 to 6 with six sample frames make 36 lookups; sword 0 is not looked up here.
  for (int n = 1; n < 7; ++n)
    for (const char* frame : {"hero_idle_0", "hero_run_3", "hero_jump_1", "hero_slash3_1", "hero_throw_2", "hero_hurt_1"})
      EXPECT_TRUE(art.find(std::string(frame) + "@" + look->Sword[n])) << frame << " with sword " << n;
}

TEST_F(EquipmentAsPlayed, ASwordBoughtInTheShopIsTheHerosSwordAndSlashColourInALevel) {
  openShopWith(5000, 0);
  tapAndWait("Shop/Canvas/Items/ListSword/Cell3/PadlockSword3/ButtonBuy", 3);
  tapAndWait("Shop/Canvas/ConfirmItem/Panel/ButtonYes", 10);  // the purchase confirmed
  ASSERT_TRUE(engine::Log::contains("sword 3")) << "bought with the shop's own button";
  ASSERT_EQ(ShopManager::Instance()->equippedSword(), 3);
  tapAndWait("Shop/Canvas/CanvasDone/Panel/ButtonOk", 3);

  // The shop's preview holds the new sword, with its glow.
  ASSERT_TRUE(preview());
  auto* look = preview()->getComponentInChildren<SwordChange>();
  ASSERT_TRUE(look);
  // Ties the look to the renderer on the hero's own object, so the variant read next is the one
  // the sword change writes to.
  EXPECT_EQ(look->SwordPick.get(), preview()->getComponent<engine::SpriteRenderer>());
  EXPECT_EQ(preview()->getComponent<engine::SpriteRenderer>()->variant, look->Sword[3]);
  EXPECT_TRUE(look->particleSword_3->activeSelf());
  EXPECT_FALSE(look->particleSword_012->activeSelf());
  const std::string shopLook = look->Sword[3];  // the shop's objects go with its scene
  ASSERT_TRUE(previewView("Shop/Canvas/Items/Preview/Hero"));
  EXPECT_EQ(previewView("Shop/Canvas/Items/Preview/Hero")->target.get(), preview());

  // Through the menus into the first level.
  tapAndWait("Shop/Canvas/ButtonBack", 30);
  ASSERT_EQ(sceneName(), "Menu");
  // A fixed wait of 120 frames, two seconds of game time, covers the loading screen. Nothing polls
  // for the scene, so its name is asserted before the next tap.
  tapAndWait("Canvas/Map1", 120);
  ASSERT_EQ(sceneName(), "Map1");
  tapAndWait("Canvas/buttonlvl1", 120);
  ASSERT_EQ(sceneName(), "Map1_Level1");

  ASSERT_TRUE(PlayerController::i);
  engine::Object& hero = PlayerController::i->object();
  auto* heroLook = hero.getComponentInChildren<SwordChange>();
  ASSERT_TRUE(heroLook);
  EXPECT_EQ(heroLook->SwordPick.get(), hero.getComponent<engine::SpriteRenderer>());
  EXPECT_EQ(hero.getComponent<engine::SpriteRenderer>()->variant, heroLook->Sword[3]);
  EXPECT_EQ(heroLook->Sword[3], shopLook) << "one look for the preview and the level";
  EXPECT_TRUE(heroLook->particleSword_3->activeInHierarchy());

  // A strike: the slash bursts in the sword's colour, not the template's yellow.
  engine::Object* slash = PlayerController::i->slash.get();
  ASSERT_TRUE(slash);
  auto* particles = slash->getComponent<engine::ParticleSystem>();
  // Sword is pressed on frame 60, a second in, and let go on 61. The recording ends on 66, so the
  // particles are read just after the strike.
  play("velbrin-input 1\n60 sword\n61\nend 66\n");
  // Has to stop the test when there are none, because particle 0 is indexed next.
  ASSERT_GT(particles->particleCount(), 0u) << "the slash was struck";
  EXPECT_EQ(particles->particles()[0].startColor, ColorSlashController::slashColour(3));
  // Guards the check above: if swords 0 and 3 had the same colour, a slash that ignored the sword
  // would pass it.
  EXPECT_NE(particles->particles()[0].startColor, ColorSlashController::slashColour(0));
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(EquipmentAsPlayed, ThePreviewTakesTheSkinBoughtOrAppliedOnTheNextFrame) {
  openShopWith(3000, 0);
  ASSERT_TRUE(preview());
  // Stays usable for the taps below because they remain in the shop's scene.
  auto* aura = eng().findObject("HeroPreview/Skin")->getComponent<engine::ParticleSystem>();
  EXPECT_EQ(aura->startColor, skinColour(-1)) << "nothing equipped yet in a shop opened first";

  tapAndWait("Shop/Canvas/Items/TabSkin", 5);
  tapAndWait("Shop/Canvas/Items/ListSkin/Cell2/PadlockSkin2/ButtonBuy", 3);
  tapAndWait("Shop/Canvas/ConfirmItem/Panel/ButtonYes", 3);
  ASSERT_EQ(ShopManager::Instance()->equippedSkin(), 2);
  EXPECT_EQ(aura->startColor, skinColour(2));
  EXPECT_NE(aura->startColor, skinColour(0));
  tapAndWait("Shop/Canvas/CanvasDone/Panel/ButtonOk", 3);

  // Tapping the owned skin itself applies it at once, with no confirm panel to answer.
  tapAndWait("Shop/Canvas/Items/ListSkin/Cell0/skin_0", 3);
  EXPECT_EQ(ShopManager::Instance()->equippedSkin(), 0);
  EXPECT_EQ(aura->startColor, skinColour(0)) << "back to the first skin";
  tapAndWait("Shop/Canvas/Items/ListSkin/Cell2/skin_2", 3);
  EXPECT_EQ(aura->startColor, skinColour(2)) << "the bought skin applied again";

  // Home shows the hero in it too.
  tapAndWait("Shop/Canvas/ButtonBack", 30);
  ASSERT_EQ(sceneName(), "Menu");
  tapAndWait("Canvas/ButtonBack", 120);
  ASSERT_EQ(sceneName(), "Home");
  ASSERT_TRUE(preview());
  ASSERT_TRUE(previewView("Canvas/Preview/Hero"));
  EXPECT_EQ(previewView("Canvas/Preview/Hero")->target.get(), preview());
  // Looked up afresh, since `aura` belonged to the shop's preview and Home has one of its own.
  EXPECT_EQ(eng().findObject("HeroPreview/Skin")->getComponent<engine::ParticleSystem>()->startColor, skinColour(2));
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(EquipmentAsPlayed, TappingAnItemsPictureTriesItOnTheShopsPreviewUntilSomethingIsBought) {
  openShopWith(3000, 0);
  engine::SpriteRenderer* body = preview()->getComponent<engine::SpriteRenderer>();
  auto* look = preview()->getComponentInChildren<SwordChange>();
  auto* aura = eng().findObject("HeroPreview/Skin")->getComponent<engine::ParticleSystem>();

  tapAndWait("Shop/Canvas/Items/ListSword/Cell5/Picture", 3);  // locked: under its padlock
  EXPECT_EQ(body->variant, look->Sword[5]) << "tried on";
  EXPECT_TRUE(look->particleSword_5->activeSelf());
  EXPECT_NE(ShopManager::Instance()->equippedSword(), 5) << "only tried, not bought";
  // Half a second without input shows that the try does not lapse by itself or get overwritten by
  // the equipped sword.
  idle(30);
  EXPECT_EQ(body->variant, look->Sword[5]) << "it stays on";

  tapAndWait("Shop/Canvas/Items/TabSkin", 5);
  tapAndWait("Shop/Canvas/Items/ListSkin/Cell3/Picture", 3);
  EXPECT_EQ(aura->startColor, skinColour(3));
  EXPECT_EQ(body->variant, look->Sword[5]) << "both tries at once";

  // Buying a skin ends the sword's try as well: the aura goes from tried skin 3 to bought skin 1,
  // and the body from tried sword 5 back to sword 0.
  tapAndWait("Shop/Canvas/Items/ListSkin/Cell1/PadlockSkin1/ButtonBuy", 3);
  tapAndWait("Shop/Canvas/ConfirmItem/Panel/ButtonYes", 3);
  ASSERT_EQ(ShopManager::Instance()->equippedSkin(), 1);
  EXPECT_EQ(aura->startColor, skinColour(1)) << "the bought skin, no longer the tried one";
  EXPECT_EQ(body->variant, look->Sword[0]) << "the sword worn (none stored: the first) again";
}

}  // namespace
}  // namespace Velbrin::testing
