#pragma once
#include <array>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/level/gates/sesion.hpp"

namespace Velbrin {

// One level section's gate: its barrier, its trigger line and the enemies still to beat.
struct LockedManager {
  // Only the length and which slots are filled matter; the last slot decides `useSesion`.
  std::vector<engine::Ref<engine::Object>> enemy;
  engine::Ref<engine::Object> batas;          // the barrier, hidden until the hero crosses the line
  engine::Ref<engine::Object> batas_trigger;  // the trigger line (carries LockBatas)
  bool useSesion = false;                     // recomputed at start
  int unlock_count = 0;                       // recomputed at start; counts deaths down
};

// The arena gates of a level scene: six sections that close behind the hero at their trigger
// line and open, with a hint to move on, once as many of their enemies have died as they list.
class UnlockLockedManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<UnlockLockedManager>& type);
  static constexpr int kSections = 6;
  static inline engine::Ref<UnlockLockedManager> i;

  std::array<LockedManager, kSections> lockedManager;  // "lockedManager0" .. "lockedManager5"
  std::array<bool, kSections> ShowTextGoToNext{};      // the section's hint has been shown
  engine::Ref<engine::Object> TextGotoNext;            // resource "TextGoToNext", loaded at start

  void onCreate() override;
  void onStart() override;
  void update() override;

  // An enemy of the section died (killed or fallen into a dead zone).
  static void min_unlock_count(Sesion sesion);
  // The hero crossed the section's line: the line goes and the barrier, if still there, shows.
  static void Destroy_batas_trigger(Sesion sesion);

  // Shows the hint once more, whatever the sections' flags say (the end of a boss's dialogue).
  void ShowTextGotoNext();

  LockedManager& section(int k);
  bool& shownFlag(int k);

 private:
  void Set_unlock_count_and_checkSesion(LockedManager& s);
  void disable_batas_Locked();
  engine::Routine SetTextGotoNext();
};

}  // namespace Velbrin

namespace engine {
template <>
struct FieldCodec<Velbrin::LockedManager> {
  static std::string read(Velbrin::LockedManager& v, const Json& j, FieldContext& ctx);
  static void copy(Velbrin::LockedManager& d, const Velbrin::LockedManager& s, const CloneMap& map);
};
}  // namespace engine
