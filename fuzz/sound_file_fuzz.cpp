#include "engine/synth/sound_file.hpp"
#include "fuzz/fuzz_support.hpp"

// A sound and music description file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  engine::SoundDefinitions defs;
  engine::parseSoundText(velbrin_fuzz::text(data, size), "fuzz.json", defs);
  return 0;
}
