#pragma once
#include "engine/core/math.hpp"

namespace Velbrin {

// The colour of an equipped skin (0 white, 1 green, 2 red, 3 magenta; anything else white).
inline engine::Color skinColour(int skin) {
  switch (skin) {
    case 1:
      return {0, 1, 0, 1};
    case 2:
      return {1, 0, 0, 1};
    case 3:
      return {1, 0, 1, 1};
    default:
      return engine::Color::white();
  }
}

}  // namespace Velbrin
