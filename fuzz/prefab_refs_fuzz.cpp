/*
 * Splits the input into templates A, B and C, writes them beside a fixed scene that places all
 * three, and loads that scene into a new engine. After two frames A is instantiated once more
 * directly and another frame runs. The folder is emptied for each input, while the UI types are
 * registered once per process.
 */
#include <filesystem>

#include "engine/content/content_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/register_types.hpp"
#include "fuzz/fuzz_support.hpp"

// Three templates that may name one another (as children made from a template, and in
// "prefab:" fields), given as one input split at lines of "---", placed by a scene.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool types = [] {
    engine::registerUiTypes();
    return true;
  }();
  (void)types;
  velbrin_fuzz::quietLog();
  namespace fs = std::filesystem;
  const fs::path dir = velbrin_fuzz::scratchDir() / "prefab_content";
  std::error_code ec;
  fs::remove_all(dir, ec);
  std::string_view rest = velbrin_fuzz::text(data, size);
  for (const char* name : {"A", "B", "C"}) {
    // The separator is five characters long, so one found at 2 leaves the rest from 7. With none
    // left, substr takes everything and the templates after it are written empty.
    const size_t cut = rest.find("\n---\n");
    velbrin_fuzz::writeScratch("prefab_content/prefabs/" + std::string(name) + ".json", rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 5);
  }
  velbrin_fuzz::writeScratch("prefab_content/build.json", R"({"scenes": ["s"]})");
  velbrin_fuzz::writeScratch("prefab_content/scenes/s.json",
                             R"({"objects": [{"prefab": "A"}, {"prefab": "B", "name": "b"}, {"prefab": "C"}]})");
  engine::Engine engine;
  engine::ContentLibrary::install(engine, dir.string());
  engine.scenes().loadScene("s");
  for (int i = 0; i < 2; ++i) engine.runFrame(1.0f / 60);
  if (engine::Object* a = engine.loadTemplate("A")) engine.instantiate(*a);
  engine.runFrame(1.0f / 60);
  engine::ContentLibrary::clearSceneSources();
  return 0;
}
