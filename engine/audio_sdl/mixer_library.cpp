/*
 * Fills one table with the SDL_mixer functions, from the linked ones in the browser and by looking
 * them up in a shared library elsewhere, so callers test a single pointer for null.
 */
#include "engine/audio_sdl/mixer_library.hpp"

#include <SDL_loadso.h>

#include <optional>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {
std::optional<MixerLibrary> open() {
  MixerLibrary m{};
#ifdef __EMSCRIPTEN__
#define ENGINE_MIXER_BIND(name) m.name = &Mix_##name;
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_BIND)
#undef ENGINE_MIXER_BIND
#else
  void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!lib) {
    logWarning(std::string("SDL_mixer cannot be opened, playing without sound: ") + SDL_GetError());
    return std::nullopt;
  }
  bool whole = true;
// The Mix_ prefix is added to each listed name, and one missing symbol leaves whole false.
#define ENGINE_MIXER_BIND(name)                                                            \
  m.name = reinterpret_cast<decltype(m.name)>(SDL_LoadFunction(lib, "Mix_" #name)); \
  whole = whole && m.name;
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_BIND)
#undef ENGINE_MIXER_BIND
  if (!whole) {
    logWarning("the SDL_mixer found lacks functions the game uses, playing without sound");
    return std::nullopt;
  }
#endif
  return m;  // the library stays open for the rest of the process
}
}  // namespace

const MixerLibrary* mixerLibrary() {
  // The static runs open() once; a failure is kept too, so later calls give null without another
  // try.
  static const std::optional<MixerLibrary> library = open();
  return library ? &*library : nullptr;
}

}  // namespace engine
