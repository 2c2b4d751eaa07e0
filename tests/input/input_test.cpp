/*
 * Checks how device events become the controls that game code reads once per frame. Keyboard,
 * gamepad, touch and script sources each contribute to one InputState, and pressed and released
 * are derived by comparison with the frame before, so the tests change a source, run a frame and
 * then read. Recording and replay work on that merged state, and a replay takes the place of the
 * live sources. The menu tests skip the engine and ask a single source for its contribution.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

// The keys and buttons the game ships with.
InputBindings shipped() {
  auto b = InputBindings::load(std::string(VELBRIN_CONTENT_DIR) + "/config/input.json");
  EXPECT_TRUE(b.has_value());
  // Falls back to empty bindings, so a file that fails to load shows as failed expectations in the
  // tests rather than as access to an empty optional.
  return b.value_or(InputBindings{});
}

class InputTest : public EngineTest {
 protected:
  InputTest() { input.setDefaultBindings(shipped()); }

  // The three readings of one button in one frame, with the defaulted comparison that lets
  // EXPECT_EQ check them together.
  struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
  };
  Edges jump() const {
    return {Input::getButtonDown(*engine, "Jump"), Input::getButton(*engine, "Jump"), Input::getButtonUp(*engine, "Jump")};
  }

  // The engine takes ownership; this reference is for driving the devices directly. It is
  // initialized before the constructor body sets the bindings.
  Input& input = eng().add(std::make_unique<Input>());
};

// Reads the controls from every phase of the frame, as the hero does.
struct Reader : Behaviour {
  // One entry per fixed step, so a single frame can add several, while update adds at most one to
  // the count below.
  std::vector<bool> downInFixed;
  int framesWithDown = 0;
  void fixedUpdate() override { downInFixed.push_back(Input::getButtonDown(engine(), "Jump")); }
  void update() override { framesWithDown += Input::getButtonDown(engine(), "Jump"); }
};

TEST_F(InputTest, PressedThisFrameIsTrueForExactlyOneFrameThenHeldThenReleased) {
  // The script changes what is held from the next frame on, so each expectation follows a frame of
  // its own.
  input.script().hold("Jump");
  frames(1);
  EXPECT_EQ(jump(), (Edges{true, true, false}));
  frames(1);
  EXPECT_EQ(jump(), (Edges{false, true, false}));
  input.script().release("Jump");
  frames(1);
  EXPECT_EQ(jump(), (Edges{false, false, true}));
  frames(1);
  EXPECT_EQ(jump(), (Edges{false, false, false}));
}

TEST_F(InputTest, PressIsStableForTheWholeFrameIncludingEveryFixedStep) {
  auto* r = eng().createObject("reader")->addComponent<Reader>();
  frames(1);
  input.keyDown(Key::Space);
  frames(1, 0.1f);  // five fixed steps in this frame
  input.keyDown(Key::Space);  // key repeat of a held key
  frames(3, 0.1f);
  EXPECT_EQ(r->framesWithDown, 1);
  // Shows that fixed steps also ran in the later frames, so the count of five below really means
  // that those steps read false.
  ASSERT_GE(r->downInFixed.size(), 10u);
  // All five fixed steps of the pressing frame see the press, and none after it: the repeated
  // keyDown of a key already held starts no second one.
  EXPECT_EQ(std::count(r->downInFixed.begin(), r->downInFixed.end(), true), 5);
}

TEST_F(InputTest, ATapShorterThanAFrameStillReadsAsOnePress) {
  input.keyDown(Key::J);
  input.keyUp(Key::J);
  // Both events arrive before the frame runs. The press has to be kept for that frame and the
  // release put off to the next, or the tap would be lost.
  frames(1);
  EXPECT_TRUE(Input::getButtonDown(eng(), "sword"));
  frames(1);
  EXPECT_TRUE(Input::getButtonUp(eng(), "sword"));
  EXPECT_FALSE(Input::getButton(eng(), "sword"));
}

TEST_F(InputTest, HorizontalAxisFromKeyboardGamepadAndJoystick) {
  KeyboardSource& keys = input.keyboard();
  auto axisNow = [&] {
    frames(1);
    return Input::getAxis(eng(), "Horizontal");
  };
  keys.keyDown(Key::Left);
  EXPECT_EQ(axisNow(), -1);
  // Left and D belong to one source, where opposite keys add up: -1 + 1 = 0.
  keys.keyDown(Key::D);
  EXPECT_EQ(axisNow(), 0) << "left against right cancels";
  keys.keyUp(Key::Left);
  EXPECT_EQ(axisNow(), 1);
  keys.keyUp(Key::D);
  EXPECT_EQ(axisNow(), 0);

  GamepadSource& pad = input.gamepad();
  pad.axisMotion(GamepadAxis::LeftX, 0.15f);
  EXPECT_EQ(axisNow(), 0) << "inside the dead zone";
  pad.axisMotion(GamepadAxis::LeftX, -0.6f);
  // The values fit a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, with the sign kept.
  // Rescaling makes the axis grow from 0 at the edge instead of jumping to 0.2.
  EXPECT_FLOAT_EQ(axisNow(), -0.5f) << "rescaled from the dead zone's edge";
  // The stick is centred first so that the d-pad alone accounts for the next reading.
  pad.axisMotion(GamepadAxis::LeftX, 0);
  pad.buttonDown(GamepadButton::DpadRight);
  EXPECT_EQ(axisNow(), 1);
  pad.releaseAll();

  TouchControls& touch = input.touch();
  TouchControls::Joystick stick;
  // The centre is (100, 500), so a pointer at (150, 500) is 50 of 100 units to the right, which
  // reads as 0.5.
  stick.area = {0, 400, 200, 200};
  stick.radius = 100;
  touch.setJoystick(stick);
  EXPECT_FALSE(touch.pointerDown(1, {600, 100})) << "a pointer off every control is not taken";
  ASSERT_TRUE(touch.pointerDown(2, {150, 500}));
  EXPECT_FLOAT_EQ(axisNow(), 0.5f);
  touch.pointerMove(2, {-300, 800});  // 4 radii left, 3 down
  // The offset from the centre is (-400, 300), 500 long. The vector is shortened as a whole to
  // length 1, giving -400 / 500 = -0.8; clamping each axis by itself would give -1.
  EXPECT_FLOAT_EQ(axisNow(), -0.8f) << "deflection is clamped to the stick's reach";
  keys.keyDown(Key::Right);
  // Different sources are not added up: 1 from the key beats -0.8 from the stick, where a sum
  // would give 0.2.
  EXPECT_EQ(axisNow(), 1) << "the source of largest magnitude wins";
  keys.keyUp(Key::Right);
  touch.pointerUp(2);
  EXPECT_EQ(axisNow(), 0);
}

TEST_F(InputTest, TouchButtonsAreHeldUntilTheirLastPointerLifts) {
  TouchControls& touch = input.touch();
  // Rectangles are x, y, width and height, so Jump covers 1000 to 1200 across and 500 to 700 down.
  // Kunai sits above it, with a gap between.
  touch.setButton("Jump", {1000, 500, 200, 200});
  touch.setButton("kunai", {1000, 250, 200, 200});
  ASSERT_TRUE(touch.pointerDown(1, {1100, 600}));
  frames(1);
  EXPECT_EQ(jump(), (Edges{true, true, false}));
  ASSERT_TRUE(touch.pointerDown(2, {1010, 510}));
  touch.pointerMove(1, {0, 0});  // dragged off: still its button's pointer
  touch.pointerUp(1);
  frames(1);
  // The first pointer is gone but the second still holds the button, so there is neither a release
  // nor a new press.
  EXPECT_EQ(jump(), (Edges{false, true, false}));
  EXPECT_FALSE(Input::getButton(eng(), "kunai"));
  touch.pointerUp(2);
  frames(1);
  EXPECT_EQ(jump(), (Edges{false, false, true}));
  touch.setButton("Jump", {0, 0, 250, 250});  // resized by the size option
  // The point (240, 240) lies in the new rectangle and far outside the old one, so this press is
  // taken only if the button really moved.
  EXPECT_TRUE(touch.pointerDown(3, {240, 240}));
}

std::filesystem::path tempFile(const std::string& name) {
  // The random number keeps test processes running at the same time from sharing a file.
  return std::filesystem::temp_directory_path() /
         ("velbrin_input_test_" + std::to_string(std::random_device{}()) + "_" + name);
}

TEST_F(InputTest, ReplayReproducesTheRecordedInputFrameByFrame) {
  struct Step {
    float axis;
    std::vector<std::string> held;
  };
  // Covers idle frames at the start and end, repeated frames, overlapping buttons and the value
  // 1/3, which has no exact decimal form and must still come back equal from the text file.
  const std::vector<Step> script = {{0, {}},          {1.0f / 3, {}},       {1.0f / 3, {"Jump"}}, {-1, {"Jump", "sword"}},
                                    {-1, {"sword"}},  {0, {}},              {0, {}},              {0.25f, {"kunai"}},
                                    {0, {"kunai"}},   {0, {}}};
  InputRecorder recorder{"velbrin-input"};
  input.setRecorder(&recorder);
  std::vector<InputState> live;
  for (const Step& s : script) {
    input.script().clear();
    input.script().setAxis("Horizontal", s.axis);
    for (const auto& b : s.held) input.script().hold(b);
    frames(1);
    live.push_back(input.frame());
  }
  // Ends the recording before it is saved, so the frames run for the replay are not added to it.
  input.setRecorder(nullptr);
  const auto path = tempFile("replay.txt");
  ASSERT_TRUE(recorder.save(path.string()));

  InputReplay replay{"velbrin-input"};
  ASSERT_TRUE(replay.load(path.string()));
  // The replay has already read everything into memory, so the file can go before the first frame
  // is played.
  std::filesystem::remove(path);
  // The last step is idle, yet it counts: a recording keeps its full length and does not stop at
  // the last input.
  EXPECT_EQ(replay.frameCount(), int(script.size()));
  input.script().clear();
  // The first recorded frame holds nothing, so a Jump leaking in from the script would fail the
  // very first comparison.
  input.script().hold("Jump");  // live input is ignored while replaying
  input.setReplay(&replay);
  for (size_t i = 0; i < script.size(); ++i) {
    frames(1);
    EXPECT_EQ(input.frame(), live[i]) << "frame " << i + 1;
  }
  EXPECT_TRUE(replay.finished());
  frames(1);
  // The script is still holding Jump here, so this also shows that live input stays shut out once
  // the replay has run out.
  EXPECT_TRUE(input.frame().held.empty()) << "after the last frame nothing is held";
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(InputTest, MalformedReplayNamesFileAndLineAndKeepsTheEarlierReplay) {
  InputReplay replay{"velbrin-input"};
  // Frames count from 1, and those not listed are idle. This text gives Jump on frame 5 and a
  // length of 8, which the checks after the loop rely on.
  ASSERT_TRUE(replay.parse("velbrin-input 1\n5 Jump\nend 8\n", "good.txt"));
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"", "input replay 'bad.txt', line 1: the file is empty; expected 'velbrin-input 1'"},
      {"velbrin-input 2\n", "input replay 'bad.txt', line 1: expected 'velbrin-input 1', found 'velbrin-input 2'"},
      {"# made by hand\nvelbrin-input 1\n\n1 Jump\nx Jump\n",
       "input replay 'bad.txt', line 5: expected a frame number, found 'x'"},
      {"velbrin-input 1\n3\n3 Jump\n", "input replay 'bad.txt', line 3: frame 3 does not come after frame 3"},
      {"velbrin-input 1\n1 Horizontal=2\n",
       "input replay 'bad.txt', line 2: expected <axis>=<value from -1 to 1>, found 'Horizontal=2'"},
      {"velbrin-input 1\n1 Horizontal=left\n",
       "input replay 'bad.txt', line 2: expected <axis>=<value from -1 to 1>, found 'Horizontal=left'"},
      {"velbrin-input 1\n9\nend 4\n", "input replay 'bad.txt', line 3: the end frame 4 comes before frame 9"},
      {"velbrin-input 1\nend 4\n5\n", "input replay 'bad.txt', line 3: text after the end line"},
      {"velbrin-input 1\n2 tap@10,10\n",
       "input replay 'bad.txt', line 2: expected press|move|release[:<pointer>]@<x>,<y>, found 'tap@10,10'"},
      {"velbrin-input 1\n2 press:x@10,10\n",
       "input replay 'bad.txt', line 2: expected press|move|release[:<pointer>]@<x>,<y>, found 'press:x@10,10'"},
      {"velbrin-input 1\n2 release@10\n",
       "input replay 'bad.txt', line 2: expected press|move|release[:<pointer>]@<x>,<y>, found 'release@10'"},
  };
  for (const Case& c : cases) {
    Log::clear();
    EXPECT_FALSE(replay.parse(c.text, "bad.txt")) << c.text;
    EXPECT_TRUE(Log::contains(c.line)) << (Log::lines().empty() ? "no log line" : Log::lines().back().text);
  }
  EXPECT_EQ(replay.frameCount(), 8);
  // Skips frames 1 to 4. The failed parses must have left both the frames and the reading position
  // alone, or frame 5 would not come next.
  for (int i = 0; i < 4; ++i) replay.next();
  EXPECT_TRUE(replay.next().isHeld("Jump")) << "frame 5 of the good replay";

  Log::clear();
  const auto missing = tempFile("missing.txt").string();
  EXPECT_FALSE(replay.load(missing));
  EXPECT_TRUE(Log::contains("input replay '" + missing + "': cannot open the file"));
  // On some systems opening a directory succeeds and only reading it fails, so this case has a
  // message of its own.
  const auto folder = std::filesystem::temp_directory_path().string();
  EXPECT_FALSE(replay.load(folder));
  EXPECT_TRUE(Log::contains("input replay '" + folder + "': a folder, not a recording"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// The menu and pause controls come from the keyboard and the gamepad alike.
TEST(MenuControls, KeysAndPadButtonsReachTheMenuControls) {
  struct Case {
    const char* control;
    std::vector<Key> keys;
    std::vector<GamepadButton> pad;
  };
  const Case cases[] = {
      {"Pause", {Key::Escape, Key::P}, {GamepadButton::Start}},
      {"Submit", {Key::Enter, Key::Space}, {GamepadButton::South}},
      {"NavUp", {Key::Up, Key::W}, {GamepadButton::DpadUp}},
      {"NavDown", {Key::Down, Key::S}, {GamepadButton::DpadDown}},
      {"NavLeft", {Key::Left, Key::A}, {GamepadButton::DpadLeft}},
      {"NavRight", {Key::Right, Key::D}, {GamepadButton::DpadRight}},
      {"fire", {Key::F, Key::L}, {GamepadButton::North}},
  };
  for (const Case& c : cases) {
    for (Key k : c.keys) {
      // New sources for every key, so no key pressed earlier can be what holds the control. The
      // bindings are applied to both devices at once, hence the second source that is not read.
      KeyboardSource keyboard;
      GamepadSource unused;
      shipped().applyTo(keyboard, unused);
      keyboard.keyDown(k);
      InputState frame;
      // Asks the source directly for its part of a frame; no engine or Input takes part.
      keyboard.contribute(frame);
      EXPECT_TRUE(frame.isHeld(c.control)) << c.control;
    }
    for (GamepadButton b : c.pad) {
      KeyboardSource unused;
      GamepadSource pad;
      shipped().applyTo(unused, pad);
      pad.buttonDown(b);
      InputState frame;
      pad.contribute(frame);
      EXPECT_TRUE(frame.isHeld(c.control)) << c.control;
    }
  }
}

TEST(MenuControls, TheStickWalksTheMenusOnlyPastHalfWay) {
  struct Case {
    GamepadAxis axis;
    float value;
    const char* held;  // null: no walk
  };
  // On the vertical axis negative is up. The value 0.4 is past the dead zone that applies to
  // walking the hero, yet it must not move a menu selection.
  const Case cases[] = {{GamepadAxis::LeftX, -0.8f, "NavLeft"}, {GamepadAxis::LeftX, 0.8f, "NavRight"},
                        {GamepadAxis::LeftY, -0.8f, "NavUp"},   {GamepadAxis::LeftY, 0.8f, "NavDown"},
                        {GamepadAxis::LeftX, 0.4f, nullptr},    {GamepadAxis::LeftY, -0.3f, nullptr}};
  for (const Case& c : cases) {
    KeyboardSource unused;
    GamepadSource pad;
    shipped().applyTo(unused, pad);
    pad.axisMotion(c.axis, c.value);
    InputState frame;
    pad.contribute(frame);
    int walks = 0;
    // Counts all four directions, so a push that also triggers a second one fails even when the
    // expected one is held.
    for (const char* n : {"NavLeft", "NavRight", "NavUp", "NavDown"}) walks += frame.isHeld(n);
    EXPECT_EQ(walks, c.held ? 1 : 0) << c.value;
    if (c.held) {
      EXPECT_TRUE(frame.isHeld(c.held));
    }
  }
}

TEST_F(InputTest, TheLastDeviceFollowsKeysAndPointers) {
  EXPECT_EQ(input.lastDevice(), InputDevice::Pointer) << "a phone starts with its screen";
  input.keyDown(Key::Right);
  frames(1);
  EXPECT_EQ(input.lastDevice(), InputDevice::Keys);
  // Right stays down through the next three frames. If a held key counted as activity, the device
  // would turn back to Keys.
  input.pointer({PointerEvent::Phase::Press, 1, {100, 900}});
  frames(3);  // a key still held is no new activity
  EXPECT_EQ(input.lastDevice(), InputDevice::Pointer);
  input.keyUp(Key::Right);
  frames(1);
  EXPECT_EQ(input.lastDevice(), InputDevice::Pointer) << "letting go is not driving";
  input.gamepad().buttonDown(GamepadButton::South);
  frames(1);
  // The gamepad counts as Keys too: the distinction is between pointing at the screen and pressing
  // buttons.
  EXPECT_EQ(input.lastDevice(), InputDevice::Keys);
}

}  // namespace
}  // namespace engine::testing
