/*
 * Runs a level's arena gates. At start it counts the enemies each section lists, hides the
 * barriers and switches the trigger lines on. Crossing a line shows that section's barrier, each
 * reported death lowers its count, and the per-frame update removes the barrier and shows a hint
 * once the count is used up. Crossings and deaths arrive through static calls that act on the
 * instance in `i`, so they do nothing while it is empty.
 */
#include "game/level/gates/unlock_locked_manager.hpp"

#include "engine/core/type_registry.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {
using namespace engine;

namespace {
// The number indexes a fixed array, so 0 to 5 pass; for -1 or 6 the callers return without
// touching a section.
bool validSection(Sesion s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) < UnlockLockedManager::kSections; }
}  // namespace

LockedManager& UnlockLockedManager::section(int k) { return lockedManager[k]; }
bool& UnlockLockedManager::shownFlag(int k) { return ShowTextGoToNext[k]; }

void UnlockLockedManager::onCreate() { claimSceneInstance(this, i); }

void UnlockLockedManager::onStart() {
  for (int k = 0; k < kSections; ++k) shownFlag(k) = false;
  for (int k = 0; k < kSections; ++k) Set_unlock_count_and_checkSesion(section(k));
  disable_batas_Locked();
  for (int k = 0; k < kSections; ++k)
    if (section(k).batas_trigger) section(k).batas_trigger->setActive(true);
  TextGotoNext = engine().loadResource("TextGoToNext");
}

// Three filled slots give a count of 3 and a section in use. The count is the list's length, and
// an empty list leaves both fields as they were.
void UnlockLockedManager::Set_unlock_count_and_checkSesion(LockedManager& s) {
  for (const Ref<Object>& slot : s.enemy) {
    if (slot) {
      s.useSesion = true;
      s.unlock_count = static_cast<int>(s.enemy.size());
    } else {
      s.useSesion = false;
    }
  }
}

void UnlockLockedManager::disable_batas_Locked() {
  for (int k = 0; k < kSections; ++k)
    if (section(k).batas) section(k).batas->setActive(false);
}

void UnlockLockedManager::update() {
  for (int k = 0; k < kSections; ++k) {
    LockedManager& s = section(k);
    // A section that lists no enemies can also stand at 0, so `useSesion` keeps it from opening as
    // if it were beaten. A count below zero reads as beaten too.
    if (s.unlock_count > 0 || !s.useSesion) continue;
    if (s.batas) destroy(s.batas.get());
    // A beaten section gets here again on later frames; the flag holds its hint to one showing.
    if (!shownFlag(k)) {
      startRoutine(SetTextGotoNext());
      shownFlag(k) = true;
    }
  }
}

void UnlockLockedManager::min_unlock_count(Sesion sesion) {
  if (i && validSection(sesion)) --i->section(static_cast<int>(sesion)).unlock_count;
}

void UnlockLockedManager::Destroy_batas_trigger(Sesion sesion) {
  if (!i || !validSection(sesion)) return;
  LockedManager& s = i->section(static_cast<int>(sesion));
  if (s.batas_trigger) i->destroy(s.batas_trigger.get());
  // If the enemies died before the hero crossed, update has already destroyed the barrier and
  // nothing closes.
  if (s.batas) s.batas->setActive(true);
}

void UnlockLockedManager::ShowTextGotoNext() { startRoutine(SetTextGotoNext()); }

Routine UnlockLockedManager::SetTextGotoNext() {
  Object* canvas = findObject("Canvas");
  if (canvas && TextGotoNext) instantiate(*TextGotoNext, canvas->position() + Vec2{0, 1.5f}, 0, canvas);
  // The co_await is what makes this function a coroutine; without one it would have to return a
  // Routine itself.
  co_await nextFrame();
}

void UnlockLockedManager::describe(engine::TypeBuilder<UnlockLockedManager>& type) {
  type.fieldList("lockedManager", 0, &UnlockLockedManager::lockedManager);
  // "min_unlock_count_0" .. and "Destroy_batas_trigger_0" ..: one operation per section.
  for (int k = 0; k < kSections; ++k)
    type.op("min_unlock_count_" + std::to_string(k), &UnlockLockedManager::min_unlock_count, static_cast<Sesion>(k));
  for (int k = 0; k < kSections; ++k)
    type.op("Destroy_batas_trigger_" + std::to_string(k), &UnlockLockedManager::Destroy_batas_trigger,
            static_cast<Sesion>(k));
  ENGINE_OPS(type, ShowTextGotoNext);
}

}  // namespace Velbrin

namespace engine {

std::string FieldCodec<Velbrin::LockedManager>::read(Velbrin::LockedManager& v, const Json& j, FieldContext& ctx) {
  if (!j.is_object()) return jsonTypeError("an object", j);
  // Filled apart and moved into `v` at the end, so an unknown key or a bad value leaves `v`
  // unchanged.
  Velbrin::LockedManager out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    std::string err;
    if (key == "enemy") err = FieldCodec<std::vector<Ref<Object>>>::read(out.enemy, *it, ctx);
    else if (key == "batas") err = FieldCodec<Ref<Object>>::read(out.batas, *it, ctx);
    else if (key == "batas_trigger") err = FieldCodec<Ref<Object>>::read(out.batas_trigger, *it, ctx);
    else if (key == "useSesion") err = FieldCodec<bool>::read(out.useSesion, *it, ctx);
    else if (key == "unlock_count") err = FieldCodec<int>::read(out.unlock_count, *it, ctx);
    else err = "unknown key";
    if (!err.empty()) return key + ": " + err;
  }
  v = std::move(out);
  return {};
}

void FieldCodec<Velbrin::LockedManager>::copy(Velbrin::LockedManager& d, const Velbrin::LockedManager& s,
                                               const CloneMap& map) {
  FieldCodec<std::vector<Ref<Object>>>::copy(d.enemy, s.enemy, map);
  FieldCodec<Ref<Object>>::copy(d.batas, s.batas, map);
  FieldCodec<Ref<Object>>::copy(d.batas_trigger, s.batas_trigger, map);
  d.useSesion = s.useSesion;
  d.unlock_count = s.unlock_count;
}
}  // namespace engine
