#include "engine/input/input_recording.hpp"
#include "fuzz/fuzz_support.hpp"

// A recording given with --input: read, then replayed to its end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  engine::InputReplay replay{"velbrin-input"};
  if (!replay.parse(velbrin_fuzz::text(data, size), "fuzz.input")) return 0;
  for (int frame = 0; frame < 100000 && !replay.finished(); ++frame) replay.next();
  return 0;
}
