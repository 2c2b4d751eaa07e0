#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/text.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

class RoutingTest : public UiTest {
 protected:
  // A button with an image covering the canvas point `centre`, logging its presses.
  Button* button(Canvas* c, const std::string& name, Vec2 centre, Vec2 size = {400, 400}) {
    Object* o = box(&c->object(), name, centre, size);
    o->addComponent<Image>();
    Button* b = o->addComponent<Button>();
    b->onClick.addListener([this, name] { pressed.push_back(name); });
    return b;
  }
  std::vector<std::string> pressed;
};

TEST_F(RoutingTest, PointerGoesToTheTopElementOnly) {
  Canvas* low = canvas("Low", 0);
  Canvas* high = canvas("High", 3);  // created first, drawn later
  Canvas* lower = canvas("Lower", -2);
  button(high, "high", {960, 540});
  button(lower, "lower", {960, 540});
  button(low, "low first", {960, 540});
  button(low, "low second", {960, 540});

  EXPECT_TRUE(click({960, 540}));
  high->setEnabled(false);
  EXPECT_TRUE(click({960, 540}));
  low->object().find("low second")->setActive(false);
  EXPECT_TRUE(click({960, 540}));
  low->object().setActive(false);
  EXPECT_TRUE(click({960, 540}));
  lower->setEnabled(false);
  EXPECT_FALSE(click({960, 540}));  // through hidden canvases to nothing
  EXPECT_EQ(pressed, (std::vector<std::string>{"high", "low second", "low first", "lower"}));
}

TEST_F(RoutingTest, BlockersStopThePointerAndLabelsPassItToTheirButton) {
  Canvas* c = canvas("Canvas");
  Button* play = button(c, "play", {960, 540});
  box(&play->object(), "Label", {200, 200}, {300, 100})->addComponent<Text>()->text = "PLAY";
  EXPECT_TRUE(click({960, 540}));  // on the label

  Object* panel = box(&c->object(), "Panel", {960, 540}, {1920, 1080});
  Image* shade = panel->addComponent<Image>();
  EXPECT_TRUE(click({960, 540}));  // the panel has no handler but covers the button
  shade->raycastTarget = false;
  EXPECT_TRUE(click({960, 540}));
  EXPECT_EQ(pressed, (std::vector<std::string>{"play", "play"}));

  // A pointer the UI took stays with it until it lifts.
  EXPECT_TRUE(ui.events().pointerDown(4, {960, 540}));
  EXPECT_TRUE(ui.events().tookPointer(4));
  EXPECT_TRUE(ui.events().pointerMove(4, {10, 10}));
  EXPECT_TRUE(ui.events().pointerUp(4, {10, 10}));
  EXPECT_FALSE(ui.events().tookPointer(4));
}

TEST_F(RoutingTest, OnScreenControlsGetThePointersTheUiLeaves) {
  Canvas* c = canvas("CanvasGame");
  Object* jump = box(&c->object(), "ButtonJump", {1700, 200}, {200, 200});  // screen 1600..1800, 780..980
  Image* jumpImage = jump->addComponent<Image>();
  auto* jumpControl = jump->addComponent<OnScreenControl>();
  jumpControl->button = "Jump";
  Object* kunai = box(&c->object(), "ButtonAttack2", {1400, 200}, {200, 200});
  kunai->addComponent<Image>();
  kunai->addComponent<OnScreenControl>()->button = "kunai";
  Button* kunaiButton = kunai->addComponent<Button>();
  Object* stick = box(&c->object(), "Joystick", {250, 250}, {300, 300});  // centre (250, 830)
  stick->addComponent<Image>();
  auto* stickControl = stick->addComponent<OnScreenControl>();
  stickControl->joystick = true;
  stickControl->knob = box(stick, "Knob", {150, 150}, {100, 100})->addComponent<RectTransform>();
  ui.layout(1920, 1080);

  EXPECT_FALSE(ui.events().pointerDown(1, {1700, 880}));
  EXPECT_TRUE(input.touch().isHeld("Jump"));
  EXPECT_FALSE(ui.events().pointerDown(2, {250 + 120, 830}));
  EXPECT_FLOAT_EQ(input.touch().joystickDeflection().x, 0.8f);
  ui.layout(1920, 1080);
  EXPECT_FLOAT_EQ(stickControl->knob->object().localPosition().x, 120);
  EXPECT_EQ(jumpImage->tint, jumpControl->pressedColor);
  ui.events().pointerUp(1, {1700, 880});
  ui.events().pointerUp(2, {250 + 120, 830});
  EXPECT_FALSE(input.touch().isHeld("Jump"));
  EXPECT_FLOAT_EQ(input.touch().joystickDeflection().x, 0);

  // The size option resizes the image, and the control with it.
  jump->getComponent<RectTransform>()->setSize({250, 250});
  ui.layout(1920, 1080);
  EXPECT_FALSE(ui.events().pointerDown(1, {1700 + 120, 880}));
  EXPECT_TRUE(input.touch().isHeld("Jump"));
  ui.events().pointerUp(1, {1700, 880});

  // A non-interactable throw button, or a hidden display, switches its controls off.
  kunaiButton->interactable = false;
  ui.layout(1920, 1080);
  ui.events().pointerDown(3, {1400, 880});
  EXPECT_FALSE(input.touch().isHeld("kunai"));
  ui.events().pointerUp(3, {1400, 880});
  c->setEnabled(false);
  ui.layout(1920, 1080);
  EXPECT_FALSE(ui.events().pointerDown(1, {1700, 880}));
  EXPECT_FALSE(input.touch().isHeld("Jump"));

  // A menu over the controls takes the pointer first.
  c->setEnabled(true);
  Canvas* menu = canvas("Pause", 1);
  box(&menu->object(), "Panel", {960, 540}, {1920, 1080})->addComponent<Image>();
  EXPECT_TRUE(ui.events().pointerDown(1, {1700, 880}));
  EXPECT_FALSE(input.touch().isHeld("Jump"));
}

// The input learns the output's size from the UI, so a pointer in reference coordinates lands on
// what is drawn there, whatever the output.
TEST_F(RoutingTest, LivePointersLandOnTheButtonDrawnUnderThemAtAnyOutputSize) {
  Canvas* c = canvas("Canvas");
  button(c, "play", {960, 540});    // the middle of the screen
  button(c, "corner", {200, 200});  // bottom left
  for (Vec2 output : {Vec2{1920, 1080}, Vec2{960, 540}, Vec2{2560, 1440}}) {
    ui.setOutputSize(static_cast<int>(output.x), static_cast<int>(output.y));
    input.pointer({PointerEvent::Phase::Press, 0, {960, 540}});
    input.pointer({PointerEvent::Phase::Release, 0, {960, 540}});
    input.pointer({PointerEvent::Phase::Press, 0, {200, 880}});  // from the top left
    input.pointer({PointerEvent::Phase::Release, 0, {200, 880}});
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"play", "corner", "play", "corner", "play", "corner"}));
}

TEST_F(RoutingTest, RecordedPointersReplayThroughTheSameRoutingAtAnyOutputSize) {
  Canvas* c = canvas("CanvasGame");
  button(c, "play", {960, 540});  // screen 760..1160, 340..740
  Object* kunai = box(&c->object(), "ButtonAttack2", {1700, 200}, {200, 200});  // screen 1600..1800, 780..980
  kunai->addComponent<Image>();
  kunai->addComponent<OnScreenControl>()->button = "kunai";

  // Live: a click on the menu button, then a finger holding the throw button for two frames.
  InputRecorder recorder{"velbrin-input"};
  input.setRecorder(&recorder);
  input.pointer({PointerEvent::Phase::Press, 0, {960, 540}});
  input.pointer({PointerEvent::Phase::Release, 0, {970, 545}});
  input.beginFrame();
  input.pointer({PointerEvent::Phase::Press, 2, {1700, 880}});
  input.beginFrame();
  EXPECT_TRUE(input.button("kunai"));
  input.beginFrame();
  input.pointer({PointerEvent::Phase::Release, 2, {1700, 880}});
  input.beginFrame();
  EXPECT_FALSE(input.button("kunai"));
  input.setRecorder(nullptr);
  EXPECT_EQ(pressed, (std::vector<std::string>{"play"}));
  const std::string text = recorder.text();
  EXPECT_EQ(text, "velbrin-input 1\n1 press@960,540 release@970,545\n2 press:2@1700,880\n4 release:2@1700,880\nend 4\n")
      << "the on-screen control is not in the state: the pointers replay it";

  // Replayed on a half-size output: the same clicks and holds, live pointers dropped.
  ui.setOutputSize(960, 540);
  input.setPointerOutputSize({960, 540});
  InputReplay replay{"velbrin-input"};
  ASSERT_TRUE(replay.parse(text, "clicks.txt"));
  input.setReplay(&replay);
  input.pointer({PointerEvent::Phase::Press, 0, {960, 540}});
  input.pointer({PointerEvent::Phase::Release, 0, {960, 540}});
  std::vector<bool> held;
  for (int i = 0; i < 4; ++i) {
    input.beginFrame();
    held.push_back(input.button("kunai"));
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"play", "play"}));
  EXPECT_EQ(held, (std::vector<bool>{false, true, true, false}));
}

}  // namespace
}  // namespace engine::testing
