/*
 * Runs a queue of dialogue lines whose front is the one on screen, with printed_ counting how much
 * of it shows. update advances that count; tap and choose finish or close the line, and both close
 * it through closeLine, which resets the count for the next. Drawing and hit testing take their
 * rectangles from panelRect and choiceRow, so what is seen and what is pressed stay aligned. Local
 * y grows upwards.
 */
#include "engine/ui/dialogue_box.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

size_t characterCount(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += startsCharacter(c);
  return n;
}

// The bytes of the first n UTF-8 characters.
std::string firstCharacters(const std::string& s, size_t n) {
  // Cuts where character n + 1 begins, so no character is split: the first 2 of "né!" are 3 bytes.
  // With n at or past the end, the whole string comes back.
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (startsCharacter(s[i]) && seen++ == n) return s.substr(0, i);
  return s;
}

constexpr float kChoiceGap = 8;

}  // namespace

void DialogueBox::show(std::vector<DialogueLine> lines) {
  // Lines added while one is printing must not restart it.
  if (lines_.empty()) printed_ = 0;
  for (auto& l : lines) lines_.push_back(std::move(l));
}

size_t DialogueBox::lineLength() const { return lines_.empty() ? 0 : characterCount(lines_.front().text); }

// Frame times rarely add up exactly: a hair short of a whole character counts as that character.
size_t DialogueBox::printedCharacters() const { return static_cast<size_t>(printed_ + 1e-3f); }

// A line with empty text is never printing, so its choices show at once, or a single tap closes
// it.
bool DialogueBox::isPrinting() const { return isOpen() && printedCharacters() < lineLength(); }

bool DialogueBox::choicesShown() const {
  return isOpen() && !isPrinting() && !lines_.front().choices.empty();
}

std::string DialogueBox::visibleText() const {
  if (lines_.empty()) return {};
  return firstCharacters(lines_.front().text, printedCharacters());
}

void DialogueBox::update() {
  if (!isOpen()) return;
  float len = static_cast<float>(lineLength());
  // At 40 characters a second and 60 frames a second each frame adds about 0.67. The cap at the
  // line's length makes printing end.
  printed_ = std::min(len, printed_ + charactersPerSecond * engine().time().unscaledDeltaTime);
}

void DialogueBox::tap() {
  if (!isOpen()) return;
  if (isPrinting()) {
    // A line that can't be skipped swallows the tap.
    if (lines_.front().skippable) printed_ = static_cast<float>(lineLength());
    return;
  }
  // With choices on show a tap does nothing; only choose can close the line.
  if (lines_.front().choices.empty()) closeLine();
}

bool DialogueBox::choose(size_t index) {
  if (!choicesShown() || index >= lines_.front().choices.size()) return false;
  // Set before closeLine, which destroys the choices and runs the callbacks that may read Result.
  Result = lines_.front().choices[index].key;
  closeLine();
  return true;
}

void DialogueBox::closeLine() {
  DialogueLine line = std::move(lines_.front());
  lines_.pop_front();
  // Reset before the callbacks, so they already see the next line, unprinted, as the current one.
  printed_ = 0;
  // The line is off the queue and the hook copied first: either may show more lines or set a new hook.
  if (line.callback) line.callback();
  if (auto hook = onLineClosed) hook();
}

void DialogueBox::panelRect(const UiPlacement& at, Vec2& lo, Vec2& hi) const {
  // Filling the rect also ignores the margin.
  if (panelHeight <= 0) {
    lo = at.min;
    hi = at.max;
    return;
  }
  lo = {at.min.x + margin, at.min.y + margin};
  // The panel's top never passes the rect's. In a 1920 x 1080 rect at the origin, the defaults
  // give x 40..1880 and y 40..320.
  hi = {at.max.x - margin, std::min(at.max.y, lo.y + panelHeight)};
}

void DialogueBox::choiceRow(const UiPlacement& at, size_t i, Vec2& lo, Vec2& hi) const {
  Vec2 panelLo, panelHi;
  panelRect(at, panelLo, panelHi);
  // Counted from the bottom so that the first choice is on top. For two choices over a panel
  // ending at y = 320, choice 1 starts at 328 and choice 0 at 412. Needs i below the number of
  // choices.
  size_t fromBottom = lines_.front().choices.size() - 1 - i;
  lo = {lerp(panelLo.x, panelHi.x, 0.5f),
        panelHi.y + kChoiceGap + static_cast<float>(fromBottom) * (choiceHeight + kChoiceGap)};
  hi = {panelHi.x, lo.y + choiceHeight};
}

int DialogueBox::choiceAt(const UiPlacement& at, Vec2 screen) const {
  if (!choicesShown()) return -1;
  Vec2 p = at.toLocal(screen);
  for (size_t i = 0; i < lines_.front().choices.size(); ++i) {
    Vec2 lo, hi;
    choiceRow(at, i, lo, hi);
    // The gaps between rows belong to no choice.
    if (p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y) return static_cast<int>(i);
  }
  return -1;
}

bool DialogueBox::hitTest(const UiPlacement& at, Vec2 screen) const {
  // Choice rows can lie above the rect, as they do when the panel fills it, so they are tested
  // separately.
  return at.contains(screen) || choiceAt(at, screen) >= 0;
}

void DialogueBox::pointerUp(const UiPlacement& at, Vec2 screen, bool over) {
  // Choices go first because a row may overlap the rect, where the release would otherwise count
  // as a tap.
  if (int choice = choiceAt(at, screen); choice >= 0)
    choose(static_cast<size_t>(choice));
  else if (over)
    tap();
}

void DialogueBox::draw(const UiPlacement& at, UiDrawList& out) {
  if (!isOpen()) return;
  const DialogueLine& line = lines_.front();
  Vec2 lo, hi;
  panelRect(at, lo, hi);
  out.commands.push_back(uiImageCommand(at, lo, hi, panelSprite, panelColor));
  float top = hi.y - padding;
  if (!line.character.empty()) {
    float nameHeight = fontSize * 1.2f;
    out.commands.push_back(uiTextCommand(at, {lo.x + padding, top - nameHeight}, {hi.x - padding, top},
                                         line.character, fontSize * 0.8f, nameColor, TextAlign::Left,
                                         TextVAlign::Middle));
    // The name takes 1.2 of the font size, 48 units by default, and the text begins below it.
    top -= nameHeight;
  }
  out.commands.push_back(uiTextCommand(at, {lo.x + padding, lo.y + padding}, {hi.x - padding, top},
                                       visibleText(), fontSize, textColor, TextAlign::Left, TextVAlign::Top));
  if (!choicesShown()) return;
  for (size_t i = 0; i < line.choices.size(); ++i) {
    choiceRow(at, i, lo, hi);
    out.commands.push_back(uiImageCommand(at, lo, hi, "", choiceColor));
    out.commands.push_back(uiTextCommand(at, lo, hi, line.choices[i].text, fontSize * 0.9f, choiceTextColor,
                                         TextAlign::Center, TextVAlign::Middle));
  }
}

void DialogueBox::describe(TypeBuilder<DialogueBox>& type) {
  ENGINE_FIELDS(type, charactersPerSecond, panelSprite, panelColor, textColor, nameColor, panelHeight, margin,
                fontSize, padding, choiceHeight, choiceColor, choiceTextColor);
}

}  // namespace engine
