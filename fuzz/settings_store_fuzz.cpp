#include <filesystem>

#include "engine/store/settings_store.hpp"
#include "fuzz/fuzz_support.hpp"

// The settings store's file as found in the data folder: opened, read, written and opened again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  namespace fs = std::filesystem;
  const fs::path dir = velbrin_fuzz::scratchDir() / "store";
  std::error_code ec;
  fs::remove_all(dir, ec);
  const std::string path = velbrin_fuzz::writeScratch("store/settings.db", velbrin_fuzz::text(data, size));
  int gold = 0;
  {
    auto store = engine::SettingsStore::open(path);
    gold = store->getInt("CURRENT_GOLD") / 2;
    store->getString("LASTCHESTOPEN", "0");
    store->getFloat("VOLUME", 1.0f);
    engine::SettingsStore::Transaction change(*store);
    store->setInt("CURRENT_GOLD", gold);
    store->setString("SAVE_STAMP", "1");
  }
  // Whatever the file was, the store that replaced or kept it keeps what was written.
  auto reopened = engine::SettingsStore::open(path);
  if (reopened->saving() && reopened->getInt("CURRENT_GOLD", -1) != gold) __builtin_trap();
  return 0;
}
