/*
 * Passes one input, as the same scratch file, to three configuration loaders in turn. The engine
 * and its physics world are made once and serve every input, while the sorting layers start new
 * each time.
 */
#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/services/build_settings.hpp"
#include "fuzz/fuzz_support.hpp"

// The small configuration files: build settings, physics layers and sorting layers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine engine;
  static engine::PhysicsWorld& physics = engine.add(std::make_unique<engine::PhysicsWorld>(engine));
  velbrin_fuzz::quietLog();
  const std::string path = velbrin_fuzz::writeScratch("config.json", velbrin_fuzz::text(data, size));
  engine::BuildSettings::load(path);
  physics.loadLayers(path);
  engine::SortingLayers layers;
  layers.load(path);
  return 0;
}
