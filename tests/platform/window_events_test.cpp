/*
 * Feeds hand-made SDL events through the window's event handler and checks what the input then
 * reports for named buttons and axes. An event goes to the handler first, a new input frame is
 * begun next, and only then is the state read, so each check follows a sample. Keyboard, mouse,
 * finger and focus events all take this path. The on-screen button's rectangle is fixed in the
 * setup, and the pointer positions in the tests are chosen to fall on it or off it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/platform/window.hpp"
#include "engine/platform/window_events.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// SDL events as a 320 × 180 window delivers them, handed to the input. SDL's dummy video driver
// gives a real window without a display.
class WindowEventsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // SDL picks its video driver when video starts, so this has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowSettings s;
    s.width = 320;
    s.height = 180;
    ASSERT_TRUE(window.open(s));
    events = std::make_unique<WindowEvents>(window, eng());
    input.loadDefaultBindings(std::string(VELBRIN_CONTENT_DIR) + "/config/input.json");
    input.touch().setButton("sword", {200, 100, 50, 50});
  }
  void key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    events->handle(e);
  }
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    events->handle(e);
  }
  // SDL gives finger positions as fractions of the window: 0.7 of 320 × 180 is (224, 126), inside
  // the button's x 200 to 250 and y 100 to 150.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    events->handle(e);
  }
  void sample() { input.beginFrame(); }

  // The variable belongs to the whole process and would otherwise reach later tests.
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  Window window;
  // The engine owns the input and this is only a reference to it. The engine comes from the base
  // class, so it exists before these members are initialised.
  Input& input = eng().add(std::make_unique<Input>());
  std::unique_ptr<WindowEvents> events;
};

TEST_F(WindowEventsTest, KeysReachTheNamedControlsAndFocusLossReleasesThem) {
  key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  sample();
  EXPECT_TRUE(input.button("Jump"));
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1);
  key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  sample();
  EXPECT_FALSE(input.button("Jump"));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  events->handle(focus);
  sample();
  // The left key never got a key-up event, so only the focus loss can have brought the axis back
  // to 0.
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0);
  EXPECT_TRUE(input.focusLost()) << "for the level to pause";
  sample();
  EXPECT_FALSE(input.focusLost()) << "one frame's news";
  focus.window.event = SDL_WINDOWEVENT_MINIMIZED;
  events->handle(focus);
  sample();
  EXPECT_TRUE(input.focusLost()) << "minimised counts as lost";
  sample();
  focus.window.event = SDL_WINDOWEVENT_HIDDEN;
  events->handle(focus);
  sample();
  EXPECT_FALSE(input.focusLost()) << "SDL hides a window it remakes for a GL renderer: no pause for that";
}

TEST_F(WindowEventsTest, MouseAndTouchPressOnScreenButtonsOnce) {
  mouse(SDL_MOUSEBUTTONDOWN, 220, 120);
  sample();
  EXPECT_TRUE(input.button("sword"));
  mouse(SDL_MOUSEBUTTONUP, 220, 120);
  sample();
  EXPECT_FALSE(input.button("sword"));

  // A finger at (0.7, 0.7) of the output lies on the button; the mouse event SDL makes from the
  // same touch is left out, so lifting the finger releases it.
  finger(SDL_FINGERDOWN, 42, 0.7f, 0.7f);
  // No mouse-up follows, so if this press were counted the button would still be down after the
  // finger lifts.
  mouse(SDL_MOUSEBUTTONDOWN, 224, 126, SDL_TOUCH_MOUSEID);
  sample();
  EXPECT_TRUE(input.button("sword"));
  finger(SDL_FINGERUP, 42, 0.7f, 0.7f);
  sample();
  EXPECT_FALSE(input.button("sword"));

  mouse(SDL_MOUSEBUTTONDOWN, 20, 20);  // off every control
  sample();
  EXPECT_FALSE(input.button("sword"));
}

}  // namespace
}  // namespace engine
