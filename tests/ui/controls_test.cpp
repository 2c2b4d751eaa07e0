/*
 * Drives sliders, buttons and dropdowns both from code and with pointer events, then checks their
 * values, the events their listeners heard and what is drawn. Boxes are placed in canvas units
 * from the bottom left with y up, while pointers and draw lists count from the top left with y
 * down. On the 1920 x 1080 output a box centred at y 200 is therefore pressed at y 880.
 */
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, SliderClampsAndRoundsAndReportsOnlyChanges) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Halves round up, so 2.5 gives 3. A whole-number slider also stays inside a fractional range:
  // with 0.5..4.5, setting 0 gives 1, and setting 9 gives 4 because 5 would lie outside.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1},   {0, 1, false, -2, 0},
      {0, 5, true, 2.4f, 2},       {0, 5, true, 2.5f, 3},    {0, 5, true, 7.9f, 5},
      {0, 5, true, -0.6f, 0},      {0.5f, 4.5f, true, 0, 1}, {0.5f, 4.5f, true, 9, 4},
  };
  for (const Case& c : cases) {
    Slider* s = eng().createObject("Slider")->addComponent<Slider>();
    s->minValue = c.min;
    s->maxValue = c.max;
    s->wholeNumbers = c.whole;
    s->setValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.expected) << "range " << c.min << ".." << c.max << " set " << c.set;
  }

  Slider* s = eng().createObject("Volume")->addComponent<Slider>();
  s->maxValue = 5;
  s->wholeNumbers = true;
  std::vector<float> heard;
  s->onValueChanged.addListener([&](float v) { heard.push_back(v); });
  s->setValue(3.2f);
  s->setValue(2.8f);  // rounds to the same 3: no change
  s->setValue(12);
  s->setValueWithoutNotify(1);
  // 3.2 is heard as 3 and 12 as 5, the clamped and rounded values. The silent set to 1 is not
  // heard.
  EXPECT_EQ(heard, (std::vector<float>{3, 5}));
  // No setValue follows: the stored 1 is fitted to the new range when read, and 0 is the only
  // whole number in 0..0.5.
  s->maxValue = 0.5f;  // a narrower range reads clamped at once
  EXPECT_FLOAT_EQ(s->value(), 0);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndStretchesItsFill) {
  Canvas* c = canvas("Canvas");
  Object* bar = box(&c->object(), "Bar", {960, 540}, {1000, 40});  // x 460..1460 on screen
  Slider* s = bar->addComponent<Slider>();
  s->maxValue = 10;
  s->wholeNumbers = true;
  Object* fillArea = eng().createObject("Fill", bar);
  auto* fill = fillArea->addComponent<RectTransform>();
  // Anchored to the bar's corners with no extra size, the fill starts as wide as the bar, and the
  // slider then cuts it to the value's share.
  fill->anchorMin = {0, 0};
  fill->anchorMax = {1, 1};
  fill->sizeDelta = {0, 0};
  fillArea->addComponent<Image>()->raycastTarget = false;
  s->fillRect = fill;

  // 310 of the bar's 1000 units is 3.1, which rounds to 3.
  ui.events().pointerDown(0, {460 + 310, 540});
  EXPECT_FLOAT_EQ(s->value(), 3);
  ui.events().pointerMove(0, {2000, 300});  // dragging keeps the pointer past the ends
  EXPECT_FLOAT_EQ(s->value(), 10);
  // 720 of 1000 is 7.2, so 7. The y of 900 is far below the bar, but the drag still belongs to the
  // slider.
  ui.events().pointerMove(0, {460 + 720, 900});
  ui.events().pointerUp(0, {460 + 720, 900});
  EXPECT_FLOAT_EQ(s->value(), 7);

  // Placements date from the last layout pass, so one must run after the value changed. The fill
  // keeps its left edge at 460 and takes 7/10 of 1000.
  ui.layout(1920, 1080);
  const UiNode* n = ui.nodeOf(fillArea);
  ASSERT_NE(n, nullptr);
  UiRect r = n->placement.box();
  EXPECT_FLOAT_EQ(r.x, 460);
  EXPECT_FLOAT_EQ(r.w, 700);
}

TEST_F(ControlsTest, ButtonPressesOnlyWhileInteractableAndShowsItsDisabledState) {
  Canvas* c = canvas("Canvas");
  Object* o = box(&c->object(), "Throw", {200, 200}, {200, 200});  // screen 100..300, 780..980
  o->addComponent<Image>();
  Button* b = o->addComponent<Button>();
  int presses = 0;
  b->onClick.addListener([&] { ++presses; });

  EXPECT_TRUE(click({200, 880}));
  b->press();
  // One press from the pointer and one from code.
  EXPECT_EQ(presses, 2);

  b->interactable = false;
  EXPECT_TRUE(click({200, 880}));  // still takes the pointer, but does nothing
  b->press();
  EXPECT_EQ(presses, 2);
  UiDrawList list;
  ui.buildDrawList(1920, 1080, list);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].color, b->disabledColor);

  b->interactable = true;
  // A press needs both down and up on the button, whose right edge is at x 300.
  ui.events().pointerDown(0, {200, 880});
  ui.events().pointerUp(0, {600, 880});  // released off the button: no press
  ui.events().pointerDown(0, {600, 880});
  ui.events().pointerUp(0, {200, 880});  // went down elsewhere: no press
  EXPECT_EQ(presses, 2);
  // Disabling the component blocks press() just as interactable = false does.
  b->setEnabled(false);
  b->press();
  EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, DropdownValueSetInCodeReachesOnlyListenersAttachedAtThatMoment) {
  Dropdown* d = eng().createObject("Language")->addComponent<Dropdown>();
  d->addOptions({"English", "Indonesia"});
  std::vector<int> early, late;
  d->onValueChanged.addListener([&](int v) { early.push_back(v); });
  d->setValue(1);  // the initial selection, before the game's own listener exists
  d->onValueChanged.addListener([&](int v) {
    late.push_back(v);
    // Added while the event runs: first heard on the next change.
    d->onValueChanged.addListener([&](int v2) { late.push_back(100 + v2); });
  });
  d->setValue(1);  // unchanged: nobody hears it
  // The late listener hears 0 and adds its inner one during the same event, so no 100 is recorded
  // yet.
  d->setValue(0);
  EXPECT_EQ(early, (std::vector<int>{1, 0}));
  EXPECT_EQ(late, (std::vector<int>{0}));

  d->clearOptions();
  d->addOptions({"EASY", "NORMAL", "HARD"});
  // There are three options, so 7 is clamped to the last index, 2.
  d->setValue(7);
  EXPECT_EQ(d->value(), 2);
  // The inner listener now reports 102. The late one has just added a second inner listener, which
  // stays silent for this change, or 102 would appear twice.
  EXPECT_EQ(late, (std::vector<int>{0, 2, 102}));
}

TEST_F(ControlsTest, DropdownOpensAListAndPicksWithThePointer) {
  Canvas* c = canvas("Canvas");
  // Covers the whole screen, so a click that slipped past the dropdown or its list would be
  // counted.
  Button* under = box(&c->object(), "Behind", {960, 540}, {1920, 1080})->addComponent<Button>();
  int underPresses = 0;
  under->onClick.addListener([&] { ++underPresses; });
  Object* o = box(&c->object(), "Difficulty", {960, 800}, {400, 80});  // screen y 240..320
  o->addComponent<Image>();
  Dropdown* d = o->addComponent<Dropdown>();
  d->addOptions({"EASY", "NORMAL", "HARD"});
  std::vector<int> heard;
  d->onValueChanged.addListener([&](int v) { heard.push_back(v); });

  click({960, 280});
  ASSERT_TRUE(d->isExpanded());
  UiDrawList list;
  ui.buildDrawList(1920, 1080, list);
  ASSERT_GE(list.commands.size(), 6u);
  EXPECT_EQ(list.commands.back().text, "HARD");  // the open list is drawn last

  // The rows are as tall as the dropdown and start at its lower edge, y 320. The third spans
  // 480..560, and the click hits its middle at 520.
  click({960, 320 + 80 * 2 + 40});  // the third row, over the button behind
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(underPresses, 0);

  click({960, 280});
  // The click counts as taken although it only closes the list, which keeps it from the button
  // behind.
  EXPECT_TRUE(click({100, 1000}));  // outside the list: only closes it
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(underPresses, 0);
}

}  // namespace
}  // namespace engine::testing
