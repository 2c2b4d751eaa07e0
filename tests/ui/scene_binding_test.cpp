/*
 * Checks that actions written in scene JSON reach C++ methods through names registered with
 * TypeRegistry. The fixture registers a probe type, each test builds a scene from a JSON string,
 * and UI events then change the probe's fields, which the expectations read. One test follows
 * working actions from a button, a slider and a dropdown, and from a copied canvas. The other
 * matches the log text for actions that cannot be bound, or whose target is destroyed later.
 */
#include "engine/content/scene_file.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

class ActionProbe : public Behaviour {
 public:
  // Accumulates and is not reset between steps, so each expected total includes the calls made
  // before it.
  int total = 0;
  float level = 0;
  std::string scene;
  void Add(int n) { total += n; }
  void SetLevel(float v) { level = v; }
  void Go(std::string name) { scene = std::move(name); }
};

class SceneBindingTest : public UiTest {
 protected:
  SceneBindingTest() {
    // These strings are what the JSON must use for "type", "behaviour" and "operation", so
    // registration has to come before build(). Renaming one here means changing the scenes and the
    // expected log messages too.
    TypeRegistry::add<ActionProbe>("ActionProbe")
        .op("Add", &ActionProbe::Add)
        .op("SetLevel", &ActionProbe::SetLevel)
        .op("Go", &ActionProbe::Go);
  }
  // The last argument is the name that starts each logged message, which is why the expectations
  // below begin with "menu.json:".
  std::vector<Object*> build(const char* json) {
    return SceneFile::build(eng(), Json::parse(json), nullptr, "menu.json");
  }
};

TEST_F(SceneBindingTest, ActionsFromTheSceneCallOperationsWithFixedOrEventValues) {
  auto roots = build(R"([
    {"name": "Menu", "components": [{"type": "ActionProbe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 2}], "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 100]},
        {"type": "Image", "sprite": "button_green"},
        {"type": "Button", "onClick": [
          {"object": "@Menu", "behaviour": "ActionProbe", "operation": "Add", "argument": 3},
          {"object": "@Menu", "behaviour": "ActionProbe", "operation": "Go", "argument": "Home"}]}]},
      {"name": "Volume", "position": [0, 300], "components": [
        {"type": "RectTransform", "sizeDelta": [600, 40]},
        {"type": "Slider", "maxValue": 2, "value": 5, "onValueChanged": [
          {"object": "@Menu", "behaviour": "ActionProbe", "operation": "SetLevel"}]}]},
      {"name": "Difficulty", "position": [0, -300], "components": [
        {"type": "RectTransform", "sizeDelta": [400, 80]},
        {"type": "Dropdown", "options": ["EASY", "NORMAL", "HARD"], "value": 1, "onValueChanged": [
          {"object": "@Menu", "behaviour": "ActionProbe", "operation": "Add"}]}]}]}
  ])");
  // An ASSERT, because the lines below index roots[0] and roots[1], which follow the order of the
  // JSON array.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(Log::errorCount(), 0);
  auto* probe = roots[0]->getComponent<ActionProbe>();
  Object* canvasObject = roots[1];

  auto* play = canvasObject->find("Play")->getComponent<Button>();
  play->onClick.addListener([probe] { probe->Add(10); });
  // The middle of the 1920 × 1080 output, where Play sits; Volume and Difficulty are placed 300
  // units to either side.
  EXPECT_TRUE(click({960, 540}));
  // 3 from the scene's fixed argument plus 10 from the listener added in code. The dropdown's
  // starting value of 1 adds nothing, so loading a value does not fire onValueChanged.
  EXPECT_EQ(probe->total, 13);
  EXPECT_EQ(probe->scene, "Home");

  auto* volume = canvasObject->find("Volume")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(volume->value(), 2);  // the scene's value, clamped
  volume->setValue(0.5f);
  EXPECT_FLOAT_EQ(probe->level, 0.5f);

  auto* difficulty = canvasObject->find("Difficulty")->getComponent<Dropdown>();
  EXPECT_EQ(difficulty->value(), 1);
  difficulty->setValue(2);
  // With no "argument" in the scene, the new dropdown index is passed to Add: 13 + 2 = 15.
  EXPECT_EQ(probe->total, 15);

  // A copy keeps the scene's actions (here still aimed at Menu, outside the copy), not the
  // listeners added by code.
  Object* canvasCopy = eng().instantiate(*canvasObject);
  canvasCopy->find("Play")->getComponent<Button>()->press();
  // 15 + 3 = 18; had the code listener been copied too, the total would be 28.
  EXPECT_EQ(probe->total, 18);
}

TEST_F(SceneBindingTest, BadActionsAreReportedWithTheirField) {
  build(R"([
    {"name": "Menu", "components": [{"type": "ActionProbe"}]},
    {"name": "A", "components": [{"type": "Button", "onClick": [
      {"object": "@Menu", "behaviour": "ActionProbe", "operation": "Fly"}]}]},
    {"name": "B", "components": [{"type": "Button", "onClick": [
      {"object": "@Menu", "behaviour": "ActionProbe", "operation": "Add"}]}]},
    {"name": "C", "components": [{"type": "Button", "onClick": [
      {"object": "@Menu", "behaviour": "ActionProbe", "operation": "Add", "argument": "three"}]}]},
    {"name": "D", "components": [{"type": "Button", "onClick": [
      {"object": "@Nowhere", "behaviour": "ActionProbe", "operation": "Add", "argument": 1}]}]}
  ])");
  // All four faults come from one build, so a bad action must not stop later objects from being
  // checked.
  EXPECT_TRUE(
      Log::contains("menu.json: object A: component Button: field 'onClick': action 0: type 'ActionProbe' "
                    "has no operation 'Fly'"));
  // A click carries no value to pass on, unlike the dropdown's change event, so Add must be given
  // a fixed argument here.
  EXPECT_TRUE(
      Log::contains("menu.json: object B: component Button: field 'onClick': action 0: operation 'Add' needs "
                    "an argument"));
  EXPECT_TRUE(
      Log::contains("menu.json: object C: component Button: field 'onClick': action 0: argument: expected a "
                    "whole number, found \"three\""));
  EXPECT_TRUE(Log::contains(
      "menu.json: object D: component Button: field 'onClick': action 0: object: no object at 'Nowhere'"));

  // An action whose object has gone says so instead of calling anything.
  auto roots = build(R"([
    {"name": "Target", "components": [{"type": "ActionProbe"}]},
    {"name": "E", "components": [{"type": "Button", "onClick": [
      {"object": "@Target", "behaviour": "ActionProbe", "operation": "Add", "argument": 1}]}]}
  ])");
  // The action was bound while its target existed, so this failure can only show when the button
  // is pressed. roots[0] must not be used after this.
  eng().destroyNow(roots[0]);
  roots[1]->getComponent<Button>()->press();
  EXPECT_TRUE(Log::contains("UI action ActionProbe.Add: its object is gone"));
}

}  // namespace
}  // namespace engine::testing
