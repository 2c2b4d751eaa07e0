/*
 * Checks the key and pad bindings: what the shipped file holds, which malformed files are refused,
 * how a rebind settles a conflict with another action, and how a press caught for rebinding stays
 * out of play. The first tests work on InputBindings alone. The last one runs a whole Input in an
 * engine: listen, take the press, edit a copy of the bindings, then hand that copy back. Changes
 * to the controls are seen only after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_bindings.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

InputBindings shipped() {
  auto b = InputBindings::load(std::string(VELBRIN_CONTENT_DIR) + "/config/input.json");
  // A non-fatal check, as a function returning a value cannot use ASSERT. On failure the callers
  // go on with empty bindings and fail on their own expectations.
  EXPECT_TRUE(b.has_value());
  return b.value_or(InputBindings{});
}

using Outcome = RebindResult::Outcome;

TEST(InputBindings, TheShippedFileBindsEveryActionAndListsTheRemappableOnes) {
  const InputBindings b = shipped();
  std::string remappable;
  for (const ActionBinding& a : b.actions())
    if (a.remappable) remappable += a.name + " ";
  // The text follows the order of the actions in the file, and the trailing space comes from the
  // one appended after each name.
  EXPECT_EQ(remappable, "left right jump sword shuriken fire pause ");
  ASSERT_NE(b.find("jump"), nullptr);
  EXPECT_EQ(keyListText(b.find("jump")->keys), "Space,W,Up");
  EXPECT_EQ(padListText(b.find("sword")->pad), "West");
}

TEST(InputBindings, AMalformedFileIsRefusedWithALineNamingItAndWhatWasWrong) {
  struct Case {
    const char* json;
    const char* says;
  };
  // Each row breaks one rule: valid JSON, an actions list, a name, a control, known key names, a
  // sign for an axis, keys only on remappable actions, and unique names.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {"{}", "no 'actions' list"},
      {R"({"actions": [{"button": "Jump"}]})", "an action has no name"},
      {R"({"actions": [{"name": "jump"}]})", "action 'jump' names no button or axis"},
      {R"({"actions": [{"name": "jump", "button": "Jump", "remappable": true, "keys": ["Spcae"]}]})",
       "action 'jump': 'keys' names an unknown 'Spcae'"},
      {R"({"actions": [{"name": "left", "axis": "Horizontal", "keys": ["A"], "remappable": true}]})",
       "action 'left' needs a sign of -1 or 1"},
      {R"({"actions": [{"name": "up", "button": "NavUp", "keys": ["W"]}]})", "action 'up' is not remappable"},
      {R"({"actions": [{"name": "a", "button": "A"}, {"name": "a", "button": "B"}]})", "action 'a' is given twice"},
  };
  Log::setEcho(false);
  for (const Case& c : cases) {
    Log::clear();
    EXPECT_FALSE(InputBindings::parse(c.json, "input.json").has_value()) << c.json;
    ASSERT_EQ(Log::lines().size(), 1u) << c.json;
    // A prefix test, so a message may go on after the expected words, for example to list what is
    // allowed.
    EXPECT_EQ(Log::lines()[0].text.rfind(std::string("input.json: ") + c.says, 0), 0u) << Log::lines()[0].text;
  }
  Log::setEcho(true);
}

TEST(InputBindings, RebindingMovesSwapsOrRefusesAKeyHeldElsewhere) {
  // One set of bindings runs through all the steps, and each step starts from what the one before
  // left. Reordering them changes the expected outcomes.
  InputBindings b = shipped();
  // Sword keeps Z when jump takes its J.
  RebindResult r = b.rebindKey("jump", Key::J);
  EXPECT_EQ(r.outcome, Outcome::Moved);
  EXPECT_EQ(r.other, "sword");
  // A rebind replaces the action's whole list: Space, W and Up are gone, not joined by J.
  EXPECT_EQ(keyListText(b.find("jump")->keys), "J");
  EXPECT_EQ(keyListText(b.find("sword")->keys), "Z");
  // Sword's last key: sword takes jump's old one instead.
  r = b.rebindKey("jump", Key::Z);
  EXPECT_EQ(r.outcome, Outcome::Swapped);
  EXPECT_EQ(keyListText(b.find("sword")->keys), "J");
  EXPECT_EQ(b.rebindKey("jump", Key::Z).outcome, Outcome::Unchanged);
  // Pause's Escape stays pause's, and the menus' own actions are not the player's.
  r = b.rebindKey("jump", Key::Escape);
  EXPECT_EQ(r.outcome, Outcome::Refused);
  EXPECT_EQ(r.other, "pause");
  EXPECT_EQ(b.rebindKey("submit", Key::Q).outcome, Outcome::Refused);
  EXPECT_EQ(b.rebindPad("sword", GamepadButton::Start).outcome, Outcome::Refused);
  r = b.rebindPad("jump", GamepadButton::West);
  // West is sword's only pad button, so taking it would leave sword with none. Sword gets jump's
  // South in exchange.
  EXPECT_EQ(r.outcome, Outcome::Swapped);
  EXPECT_EQ(padListText(b.find("sword")->pad), "South");
}

class ListeningTest : public EngineTest {
 protected:
  // Input is already created and added here, because member initializers run before the
  // constructor body.
  ListeningTest() { input.setDefaultBindings(shipped()); }
  Input& input = eng().add(std::make_unique<Input>());
};

TEST_F(ListeningTest, AListenedPressDrivesNothingUntilReleasedAndRebindsTheAction) {
  input.listenForPress();
  input.keyDown(Key::Down);
  frames(1);
  EXPECT_FALSE(input.button("NavDown")) << "the menus do not walk on the key being listened for";
  std::optional<Input::Press> p = input.takePress();
  ASSERT_TRUE(p && p->key);
  EXPECT_EQ(*p->key, Key::Down);
  EXPECT_FALSE(input.listening());
  // An edited copy has no effect on the controls until setBindings hands it back.
  InputBindings b = input.bindings();
  // Down belongs only to a menu action, which does not count as a conflict, so the outcome is
  // Bound and not Moved or Swapped.
  EXPECT_EQ(b.rebindKey("jump", *p->key).outcome, Outcome::Bound);
  input.setBindings(b);
  frames(1);
  EXPECT_FALSE(input.button("Jump")) << "the taken key waits for its release";
  input.keyUp(Key::Down);
  // The release needs a frame of its own before the next press; only then does Down count for
  // jump.
  frames(1);
  input.keyDown(Key::Down);
  frames(1);
  EXPECT_TRUE(input.buttonDown("Jump"));
  EXPECT_TRUE(input.button("NavDown")) << "a menu key stays a menu key";
  input.keyDown(Key::Space);
  frames(1);
  EXPECT_FALSE(input.buttonDown("Jump")) << "Space no longer jumps";
  EXPECT_TRUE(input.button("Submit")) << "but still presses menu buttons";
}

}  // namespace
}  // namespace engine::testing
