/*
 * Runs the controls page, where a pressed row waits for a key or gamepad button and binds it to
 * that row's action. Listen starts the wait and records the action in listening_; update polls the
 * Input until a press arrives, and take rebinds, reports the outcome and stores it. listening_ is
 * the page's whole state: while it is empty update does nothing, and Refresh uses it to choose
 * which row shows the prompt. The bindings themselves stay in the Input.
 */
#include "game/ui/controls_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/control_bindings.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;
using Outcome = RebindResult::Outcome;

namespace {
void setText(Object* row, const char* child, const std::string& text) {
  Object* o = row ? row->find(child) : nullptr;
  if (Text* t = o ? o->getComponent<Text>() : nullptr) t->text = text;
}
bool indonesian(const Engine& e) { return GameLanguageManager::language(e) == 1; }
}  // namespace

void ControlsPanel::onEnable() { Refresh(); }

void ControlsPanel::onDisable() {
  // Stops the Input only if this page is waiting, so closing it does not end a wait started
  // elsewhere.
  if (listening_.empty()) return;
  if (Input* in = engine().get<Input>()) in->stopListening();
  listening_.clear();
}

Object* ControlsPanel::row(const std::string& action) const {
  for (const Ref<Object>& r : rows)
    if (r && r->name() == action) return r.get();
  return nullptr;
}

// Falls back to the action's own name when its row, label or text is not there, so a message still
// names something.
std::string ControlsPanel::labelOf(const std::string& action) const {
  Object* label = row(action) ? row(action)->find("Label") : nullptr;
  Text* t = label ? label->getComponent<Text>() : nullptr;
  return t ? t->text : action;
}

void ControlsPanel::say(const std::string& english, const std::string& indonesian_) {
  if (status) status->text = indonesian(engine()) ? indonesian_ : english;
}

void ControlsPanel::Refresh() {
  Input* in = engine().get<Input>();
  if (!in) return;
  for (const Ref<Object>& r : rows) {
    if (!r) continue;
    const ActionBinding* a = in->bindings().find(r->name());
    // Rows are matched by object name; one that names no action keeps the texts it has.
    if (!a) continue;
    const bool waiting = listening_ == a->name;
    setText(r.get(), "Keys", waiting ? (indonesian(engine()) ? "TEKAN TOMBOL..." : "PRESS A KEY...") : ControlBindings::keysLabel(*a));
    setText(r.get(), "Pad", waiting ? (indonesian(engine()) ? "ATAU TOMBOL PAD" : "OR A PAD BUTTON") : ControlBindings::padLabel(*a));
  }
}

void ControlsPanel::Listen(const std::string& action) {
  Input* in = engine().get<Input>();
  if (!in) return;
  const ActionBinding* a = in->bindings().find(action);
  if (!a || !a->remappable) {
    logError("ControlsPanel: no remappable action '" + action + "'");
    return;
  }
  if (listening_ == action) {  // the row pressed again: a tap cancels
    in->stopListening();
    listening_.clear();
    say("", "");
  } else {
    in->listenForPress();
    // A row pressed while another waits takes the wait over; the Refresh below gives the earlier
    // row its bindings back.
    listening_ = action;
    say("PRESS THE NEW KEY OR BUTTON FOR " + labelOf(action) + " (ESC: CANCEL)",
        "TEKAN TOMBOL BARU UNTUK " + labelOf(action) + " (ESC: BATAL)");
  }
  Refresh();
}

void ControlsPanel::update() {
  Input* in = engine().get<Input>();
  if (listening_.empty() || !in) return;
  if (std::optional<Input::Press> p = in->takePress()) take(*p);
  else if (!in->listening()) listening_.clear();  // someone else took the listening over
}

void ControlsPanel::take(const Input::Press& press) {
  Input& in = *engine().get<Input>();
  // Emptied before the Refresh at the end, or the row would go on showing the prompt instead of
  // its new binding.
  const std::string action = std::exchange(listening_, {});
  // The change is tried on a copy, so a refused press leaves the Input's bindings untouched.
  InputBindings b = in.bindings();
  // A press without a key is read as a pad button, so one of the two must be set.
  const std::string name = press.key ? ControlBindings::keyLabel(*press.key) : ControlBindings::padButtonLabel(*press.pad);
  const RebindResult r = press.key ? b.rebindKey(action, *press.key) : b.rebindPad(action, *press.pad);
  const std::string mine = labelOf(action), theirs = labelOf(r.other);
  switch (r.outcome) {
    case Outcome::Refused:
      say(name + " IS KEPT FOR " + theirs + ": NOT CHANGED", name + " TETAP UNTUK " + theirs + ": TIDAK DIUBAH");
      break;
    case Outcome::Moved:
      say(mine + ": " + name + " (TAKEN FROM " + theirs + ")", mine + ": " + name + " (DIAMBIL DARI " + theirs + ")");
      break;
    case Outcome::Swapped: {
      // Looked up after the rebind, so it shows what the other action holds now, not what it gave
      // up.
      const ActionBinding* other = b.find(r.other);
      const std::string given = other ? (press.key ? ControlBindings::keysLabel(*other) : ControlBindings::padLabel(*other)) : "";
      say(mine + ": " + name + ", " + theirs + ": " + given + " (SWAPPED)",
          mine + ": " + name + ", " + theirs + ": " + given + " (DITUKAR)");
      break;
    }
    case Outcome::Bound:
    case Outcome::Unchanged: say(mine + ": " + name, mine + ": " + name); break;
  }
  // Every outcome but Refused is stored, and store also gives the new set to the Input, which
  // Refresh then reads.
  if (r.outcome != Outcome::Refused) ControlBindings::store(engine(), b);
  Refresh();
}

// The wait ends first, so a key pressed afterwards is not bound to the row that was waiting.
// Refresh comes last, to show the restored bindings.
void ControlsPanel::ResetDefaults() {
  if (Input* in = engine().get<Input>()) in->stopListening();
  listening_.clear();
  ControlBindings::resetToDefaults(engine());
  say("DEFAULT CONTROLS RESTORED", "KONTROL BAWAAN DIKEMBALIKAN");
  Refresh();
}

void ControlsPanel::describe(TypeBuilder<ControlsPanel>& type) {
  ENGINE_FIELDS(type, rows, status);
  ENGINE_OPS(type, Listen, ResetDefaults, Refresh);
}

}  // namespace Velbrin
