#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/device/device.hpp"
#include "fuzz/fuzz_support.hpp"
#include "app/session.hpp"

namespace velbrin_fuzz {

// The whole game without a display, made once: inputs are built into it as the game would, then
// everything they made is destroyed again.
// It is never destroyed: at exit the engine's own statics may already be gone before it.
inline Velbrin::Session& gameSession() {
  static Velbrin::Session* session = [] {
    quietLog();
    engine::Device::setDataDirectory(scratchDir().string());
    Velbrin::SessionSettings settings;
    settings.contentDir = contentDir();
    settings.display = false;
    return new Velbrin::Session(settings);
  }();
  return *session;
}

inline void runAndClear(engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.runFrame(1.0f / 60);
  for (engine::Object* root : std::vector<engine::Object*>(engine.roots())) engine.destroyNow(root);
}

}  // namespace velbrin_fuzz
