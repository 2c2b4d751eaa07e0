#pragma once
#include <memory>

#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/settings_store.hpp"

namespace velbrin_app {

// Sets up the engine, its modules, the player's store and the content, then runs frames: as fast
// as possible with a fixed frame duration when headless, in real time in a window otherwise.
class Runtime {
 public:
  explicit Runtime(const Options& options);
  ~Runtime();
  int run();

 private:
  bool setUp();
  int64_t frameBudget() const;
  void printReport(int64_t frames) const;

  Options options_;
  std::unique_ptr<engine::SettingsStore> store_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace velbrin_app
