/*
 * Decides whether the device or a cloud save holds the newer progress, using a stamp kept in the
 * settings store. A change listener advances the stamp whenever a record key changes, unless a
 * NotProgress object is alive. On loading, compare picks the newer side, and after a cloud save is
 * applied adopt records its stamp as the new baseline.
 */
#include "game/state/progress_stamp.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/device/device.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using P = PlayerPrefs_TAG;

namespace {
// A count rather than a flag, so nested NotProgress objects work: stamping resumes when the last
// one is destroyed.
int notProgress = 0;

// The whole text must be a number: a missing key, empty text, "12a" or an overflowing value all
// give no stamp.
std::optional<uint64_t> readStamp(const engine::SettingsStore& store, const char* key) {
  if (!store.hasKey(key)) return std::nullopt;
  const std::string text = store.getString(key);
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isRecordKey(std::string_view key) {
  const auto& keys = ProgressStamp::recordKeys();
  // Compares the characters, not the pointers, so a key built at run time matches too.
  return std::any_of(keys.begin(), keys.end(), [key](const char* k) { return key == k; });
}
}  // namespace

const std::array<const char*, 40>& ProgressStamp::recordKeys() {
  static const std::array<const char*, 40> keys = {
      P::TAG_FIRST_LOGIN,          P::TAG_LEVEL_REACHED,        P::TAG_SCORE,
      P::TAG_LASTCHESTOPEN,        P::TAG_CURRENT_GOLD,         P::TAG_CURRENT_DIAMOND,
      P::TAG_TAMBAHAN_HEALTH,      P::TAG_TAMBAHAN_SHURIKEN_DMG, P::TAG_TAMBAHAN_SPEED,
      P::TAG_TAMBAHAN_SWORD_DMG,   P::TAG_SKIN_0,               P::TAG_SKIN_1,
      P::TAG_SKIN_2,               P::TAG_SKIN_3,               P::TAG_PICK_SKIN_0,
      P::TAG_PICK_SKIN_1,          P::TAG_PICK_SKIN_2,          P::TAG_PICK_SKIN_3,
      P::TAG_SWORD_0,              P::TAG_SWORD_1,              P::TAG_SWORD_2,
      P::TAG_SWORD_3,              P::TAG_SWORD_4,              P::TAG_SWORD_5,
      P::TAG_SWORD_6,              P::TAG_PICK_SWORD_0,         P::TAG_PICK_SWORD_1,
      P::TAG_PICK_SWORD_2,         P::TAG_PICK_SWORD_3,         P::TAG_PICK_SWORD_4,
      P::TAG_PICK_SWORD_5,         P::TAG_PICK_SWORD_6,         P::TAG_SHURIKEN_0,
      P::TAG_SHURIKEN_1,           P::TAG_SHURIKEN_2,           P::TAG_SHURIKEN_3,
      P::TAG_PICK_SHURIKEN_0,      P::TAG_PICK_SHURIKEN_1,      P::TAG_PICK_SHURIKEN_2,
      P::TAG_PICK_SHURIKEN_3};
  return keys;
}

// The listener keeps a reference to the store, so the store must outlive it.
void ProgressStamp::watch(engine::SettingsStore& store) {
  store.setChangeListener([&store](std::string_view key) {
    // The stamp's own key is not a record key, so writing it below cannot trigger another stamp.
    // If the stored stamp is 500 and the clock reads 300, the next stamp is 501.
    if (notProgress > 0 || !isRecordKey(key)) return;
    // Never backwards, even when the clock is set back: a later change always has a later stamp.
    const uint64_t next = std::max(engine::Device::utcClockTicks(), readStamp(store, kStampKey).value_or(0) + 1);
    store.setString(kStampKey, std::to_string(next));
  });
}

uint64_t ProgressStamp::local(const engine::SettingsStore& store) { return readStamp(store, kStampKey).value_or(0); }

ProgressStamp::NotProgress::NotProgress() { ++notProgress; }
ProgressStamp::NotProgress::~NotProgress() { --notProgress; }

ProgressStamp::Newer ProgressStamp::compare(const engine::SettingsStore& store, std::optional<uint64_t> cloud) {
  const uint64_t device = local(store);
  // Equal stamps mean that both sides hold the same state.
  if (cloud) return *cloud > device ? Newer::Cloud : *cloud < device ? Newer::Device : Newer::Neither;
  const std::optional<uint64_t> loaded = readStamp(store, kLoadedKey);
  // Without a cloud stamp, the device wins only if it changed since the last adopt: loaded 500 and
  // device 501 gives Device, while 500 and 500, or no loaded stamp, gives Cloud.
  return loaded && device > *loaded ? Newer::Device : Newer::Cloud;
}

void ProgressStamp::adopt(engine::SettingsStore& store, std::optional<uint64_t> cloud) {
  // Groups both writes, so the stamp and its baseline change together.
  engine::SettingsStore::Transaction group(store);
  if (cloud) store.setString(kStampKey, std::to_string(*cloud));
  // Comes after the stamp write because local() must return the adopted value; with no cloud stamp
  // the baseline becomes the device's present stamp.
  store.setString(kLoadedKey, std::to_string(local(store)));
}

}  // namespace Velbrin
