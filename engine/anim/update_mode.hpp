#pragma once

namespace engine {

// The clock an animation runs on: the game clock (frozen at time scale 0) or the real clock, for
// menus and screens shown while the game is paused.
enum class AnimUpdateMode { Normal, Unscaled };

}  // namespace engine
