#include "engine/content/scene_file.hpp"
#include "fuzz/game_session.hpp"

// A scene file, built with the game's own types and templates, then run for two frames.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Velbrin::Session& session = velbrin_fuzz::gameSession();
  velbrin_fuzz::quietLog();
  const std::string path = velbrin_fuzz::writeScratch("scene.json", velbrin_fuzz::text(data, size));
  engine::SceneFile::loadScene(session.engine(), path);
  velbrin_fuzz::runAndClear(session.engine(), 2);
  return 0;
}
