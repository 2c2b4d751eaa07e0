#include "engine/content/content_library.hpp"
#include "fuzz/fuzz_support.hpp"

// The build list (content/build.json), read as start-up reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  const std::string path = velbrin_fuzz::writeScratch("build.json", velbrin_fuzz::text(data, size));
  engine::ContentLibrary::readBuildList(path);
  return 0;
}
