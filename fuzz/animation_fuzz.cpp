#include "engine/anim/animation_loader.hpp"
#include "fuzz/fuzz_support.hpp"

// An animator graph and a motion file: both readers see every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  std::string error;
  engine::parseAnimatorController("fuzz", velbrin_fuzz::text(data, size), error);
  engine::parseMotion("fuzz", velbrin_fuzz::text(data, size), error);
  return 0;
}
