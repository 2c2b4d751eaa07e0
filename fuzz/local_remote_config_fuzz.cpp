#include "engine/core/engine.hpp"
#include "engine/services/remote_config.hpp"
#include "fuzz/fuzz_support.hpp"

// The remote settings of a build without a server: a JSON file beside the build settings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine engine;
  velbrin_fuzz::quietLog();
  velbrin_fuzz::writeScratch("config/remote_config.json", velbrin_fuzz::text(data, size));
  engine::RemoteConfig config(engine, "remote_config.json", (velbrin_fuzz::scratchDir() / "config").string());
  config.fetch({{"device", "fuzz"}}, {});
  for (int i = 0; i < 2; ++i) engine.runFrame(1.0f / 60);
  config.getString("newAppVersion");
  return 0;
}
