#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/as_played_fixture.hpp"

// The controls page as played: rows tapped, new keys pressed on the keyboard, and a level played
// with what was chosen.
namespace Velbrin::testing {
namespace {
using engine::Key;

class ControlsPlayed : public AsPlayedTest {
 protected:
  // A real key press: down for two frames, then up, with the live keyboard driving.
  void press(Key key, int after = 3) {
    session->input().setReplay(nullptr);
    session->input().keyDown(key);
    frames(2);
    session->input().keyUp(key);
    frames(after);
  }
  void frames(int n) {
    session->input().setReplay(nullptr);
    for (int i = 0; i < n; ++i) eng().runFrame(1.0f / 60);
  }
  void openControls() {
    startReturning(2, {});
    idle(3);
    tapNow("Canvas/ButtonOptions");
    tapNow("Canvas/OptionsPanel/ButtonControls");
    ASSERT_TRUE(shown("Canvas/ControlsPanel"));
    EXPECT_FALSE(shown("Canvas/OptionsPanel"));
  }
  void rebind(const std::string& action, Key key) {
    tapNow("Canvas/ControlsPanel/" + action);
    press(key);
  }
  std::string text(const std::string& path) {
    engine::Object* o = eng().findObject(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  std::string keysOf(const std::string& action) { return text("Canvas/ControlsPanel/" + action + "/Keys"); }
  std::string status() { return text("Canvas/ControlsPanel/Status"); }
};

TEST_F(ControlsPlayed, JumpRebound_ASwapAndARefusal_ThenResetAndALevelPlayedOnTheNewKey) {
  openControls();
  EXPECT_EQ(keysOf("jump"), "SPACE / W / UP");
  rebind("jump", Key::Q);
  EXPECT_EQ(keysOf("jump"), "Q");
  EXPECT_EQ(status(), "JUMP: Q");
  EXPECT_EQ(store().getString("INPUT_KEYS_jump"), "Q");

  // Sword takes jump's only key: jump gets sword's old one.
  rebind("sword", Key::Q);
  EXPECT_EQ(keysOf("sword"), "Q");
  EXPECT_EQ(keysOf("jump"), "J");
  EXPECT_EQ(status(), "SWORD: Q, JUMP: J (SWAPPED)");
  // Escape stays pause's.
  rebind("shuriken", Key::Escape);
  EXPECT_EQ(keysOf("shuriken"), "K / X");
  EXPECT_EQ(status(), "ESC IS KEPT FOR PAUSE: NOT CHANGED");

  // A gamepad button: shuriken takes fire's only button, fire takes shuriken's.
  tapNow("Canvas/ControlsPanel/shuriken");
  session->input().setReplay(nullptr);
  session->input().gamepad().buttonDown(engine::GamepadButton::North);
  frames(2);
  session->input().gamepad().buttonUp(engine::GamepadButton::North);
  frames(3);
  EXPECT_EQ(text("Canvas/ControlsPanel/shuriken/Pad"), "Y");
  EXPECT_EQ(text("Canvas/ControlsPanel/fire/Pad"), "B");
  EXPECT_EQ(store().getString("INPUT_PAD_fire"), "East");

  // A row tapped twice (a touch player has no key to press) leaves its keys as they were.
  tapNow("Canvas/ControlsPanel/fire");
  EXPECT_EQ(keysOf("fire"), "PRESS A KEY...");
  tapNow("Canvas/ControlsPanel/fire");
  EXPECT_EQ(keysOf("fire"), "F / L");
  EXPECT_FALSE(session->input().listening());

  tapNow("Canvas/ControlsPanel/ButtonReset");
  EXPECT_EQ(keysOf("jump"), "SPACE / W / UP");
  EXPECT_EQ(keysOf("sword"), "J / Z");
  EXPECT_EQ(text("Canvas/ControlsPanel/fire/Pad"), "Y");
  EXPECT_EQ(store().getString("INPUT_KEYS_sword", "?"), "") << "a default is stored as empty";

  rebind("jump", Key::Q);
  press(Key::Escape);  // Escape closes the page, as its CLOSE button
  EXPECT_FALSE(shown("Canvas/ControlsPanel"));
  EXPECT_TRUE(shown("Canvas/OptionsPanel"));

  // Reopened, the game plays level 1 on Q.
  start(9);
  frames(240);  // the hero has dropped in and stands
  ASSERT_TRUE(PlayerController::i);
  ASSERT_TRUE(PlayerController::i->grounded);
  const float ground = PlayerController::i->object().position().y;
  press(Key::Space, 20);
  EXPECT_NEAR(PlayerController::i->object().position().y, ground, 0.05f) << "Space jumps no more";
  press(Key::Q, 8);
  EXPECT_GT(PlayerController::i->object().position().y, ground + 0.5f) << "Q jumps";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace Velbrin::testing

namespace Velbrin::testing {
namespace {

TEST_F(ControlsPlayed, AStoredKeyTheGameDoesNotKnowIsLoggedAndTheDefaultStays) {
  startReturning(9, {});
  store().setString("INPUT_KEYS_jump", "Spcae");
  store().setString("INPUT_PAD_sword", "West,Nope");
  start(9);
  frames(240);
  EXPECT_TRUE(engine::Log::contains("INPUT_KEYS_jump holds an unknown key 'Spcae'; the default stays"));
  EXPECT_TRUE(engine::Log::contains("INPUT_PAD_sword holds an unknown button 'West,Nope'; the default stays"));
  EXPECT_EQ(store().getString("INPUT_KEYS_jump"), "Spcae") << "nothing stored is thrown away";
  ASSERT_TRUE(PlayerController::i && PlayerController::i->grounded);
  const float ground = PlayerController::i->object().position().y;
  press(Key::Space, 8);
  EXPECT_GT(PlayerController::i->object().position().y, ground + 0.5f) << "Space jumps, as by default";
}

}  // namespace
}  // namespace Velbrin::testing
