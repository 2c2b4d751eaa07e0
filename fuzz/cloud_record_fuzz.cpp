#include "engine/store/settings_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/progress/online/cloud_record.hpp"

// A cloud record from another device: applied to a store, then built again from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  auto store = engine::SettingsStore::inMemory();
  if (Velbrin::CloudRecord::apply(*store, velbrin_fuzz::text(data, size))) Velbrin::CloudRecord::build(*store);
  return 0;
}
