#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_element.hpp"

namespace engine {

struct DialogueChoice {
  std::string key;   // what Result holds once it is chosen
  std::string text;  // what the player reads
};

struct DialogueLine {
  std::string text;
  std::string character;           // speaker name shown above the text; empty: none
  std::function<void()> callback;  // run (once) when the line is closed
  bool skippable = true;           // a tap while printing shows the whole line at once
  std::vector<DialogueChoice> choices;
};

// A box on a canvas that prints lines one after another at charactersPerSecond (real time, so a
// stopped game clock does not stop it). Its panel lies along the bottom of its rect, and a tap
// anywhere on the rect counts. A tap while a line prints finishes it; a tap after that closes it. A line with
// choices closes only by picking one, which sets Result. Closing a line runs its callback, then onLineClosed,
// then starts the next line.
class DialogueBox : public UiElement {
 public:
  static void describe(TypeBuilder<DialogueBox>& type);
  float charactersPerSecond = 40;
  std::string panelSprite;  // empty: a plain panel of panelColor
  Color panelColor{0.04f, 0.05f, 0.1f, 0.86f};
  Color textColor = Color::white();
  Color nameColor{1, 0.84f, 0.35f, 1};
  float panelHeight = 280;  // canvas units; 0: the panel fills the rect
  float margin = 40;        // between the rect's edges and the panel
  float fontSize = 40;      // the name is drawn at 0.8 of it
  float padding = 32;       // inside the panel
  float choiceHeight = 76;  // choice rows stack above the panel's right half
  Color choiceColor{0.14f, 0.2f, 0.36f, 0.95f};
  Color choiceTextColor = Color::white();

  std::string Result;                  // key of the last choice picked
  std::function<void()> onLineClosed;  // the game's hook, after every closed line

  // Queues lines after those still to be shown.
  void show(std::vector<DialogueLine> lines);
  void tap();
  // Picks a choice of the current line once it is printed; false when there is no such choice.
  bool choose(size_t index);

  bool isOpen() const { return !lines_.empty(); }
  bool isPrinting() const;
  const DialogueLine* currentLine() const { return lines_.empty() ? nullptr : &lines_.front(); }
  std::string visibleText() const;  // the printed part of the current line
  size_t queuedLines() const { return lines_.size(); }

  void update() override;
  void draw(const UiPlacement& at, UiDrawList& out) override;
  bool blocksPointer() const override { return isOpen(); }
  bool handlesPointer() const override { return isOpen(); }
  bool hitTest(const UiPlacement& at, Vec2 screen) const override;
  void pointerUp(const UiPlacement& at, Vec2 screen, bool over) override;

 private:
  size_t lineLength() const;
  size_t printedCharacters() const;
  bool choicesShown() const;
  int choiceAt(const UiPlacement& at, Vec2 screen) const;
  void panelRect(const UiPlacement& at, Vec2& lo, Vec2& hi) const;
  void choiceRow(const UiPlacement& at, size_t i, Vec2& lo, Vec2& hi) const;
  void closeLine();

  std::deque<DialogueLine> lines_;
  float printed_ = 0;  // characters (not bytes) of the current line shown so far
};

}  // namespace engine
