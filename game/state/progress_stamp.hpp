#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace engine {
class SettingsStore;
}

namespace Velbrin {

// When the player's progress last changed on this device. Every change of a key the cloud record
// carries moves "SAVE_STAMP" on, in the same commit; a cloud save carries the stamp of the state
// it was built from in its metadata, so loading keeps whichever of the two is newer.
class ProgressStamp {
 public:
  static constexpr const char* kStampKey = "SAVE_STAMP";
  // The local stamp right after a cloud save was applied: a save written without a stamp (by
  // another copy of the game) counts as older than any local change made after that.
  static constexpr const char* kLoadedKey = "SAVE_STAMP_LOADED";

  // The store keys of the cloud record's 40 fields, in record order. Fields 3 and 5 to 10 are
  // kept in memory by their owners (score and stats holders), which store them.
  static const std::array<const char*, 40>& recordKeys();

  // Moves the stamp on at every change of a record key in `store` from now on.
  static void watch(engine::SettingsStore& store);
  // 100-ns ticks of universal time; 0 while nothing has changed since the store was new.
  static uint64_t local(const engine::SettingsStore& store);

  // Writes made while one lives are not progress of the player's: a cloud save being applied,
  // the first-run defaults.
  class NotProgress {
   public:
    NotProgress();
    ~NotProgress();
    NotProgress(const NotProgress&) = delete;
    NotProgress& operator=(const NotProgress&) = delete;
  };

  enum class Newer { Cloud, Device, Neither };
  // Which holds the newer progress: a cloud save stamped `cloud` (none: written without a stamp)
  // or the store.
  static Newer compare(const engine::SettingsStore& store, std::optional<uint64_t> cloud);
  // After a cloud save stamped `cloud` was applied: the store holds its progress now.
  static void adopt(engine::SettingsStore& store, std::optional<uint64_t> cloud);
};

}  // namespace Velbrin
