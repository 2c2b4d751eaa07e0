#include "engine/content/level_layout.hpp"
#include "fuzz/game_session.hpp"
#include "game/level/level_scene_builder.hpp"

// A level layout: read, and when it reads, built into a level and run for two frames.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Velbrin::Session& session = velbrin_fuzz::gameSession();
  velbrin_fuzz::quietLog();
  auto layout = engine::LevelLayout::parse(std::string(velbrin_fuzz::text(data, size)), "fuzz.level");
  if (!layout) return 0;
  Velbrin::LevelSceneBuilder::build(session.engine(), *layout);
  velbrin_fuzz::runAndClear(session.engine(), 2);
  return 0;
}
