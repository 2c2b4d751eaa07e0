#include "engine/audio_sdl/mixer_library.hpp"

#include <SDL_loadso.h>

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/log.hpp"

namespace engine {
namespace {
std::optional<MixerLibrary> open() {
  MixerLibrary m{};
  bool whole = true;
#ifdef __EMSCRIPTEN__
  auto bind = [&](auto& fn, auto* linked, const char*) { fn = linked; };
#else
  void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!lib) {
    logWarning(std::string("SDL_mixer cannot be opened, playing without sound: ") + SDL_GetError());
    return std::nullopt;
  }
  auto bind = [&](auto& fn, auto*, const char* symbol) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, symbol));
    whole = whole && fn;
  };
#endif
  bind(m.OpenAudio, &Mix_OpenAudio, "Mix_OpenAudio");
  bind(m.CloseAudio, &Mix_CloseAudio, "Mix_CloseAudio");
  bind(m.QuerySpec, &Mix_QuerySpec, "Mix_QuerySpec");
  bind(m.AllocateChannels, &Mix_AllocateChannels, "Mix_AllocateChannels");
  bind(m.QuickLoad_RAW, &Mix_QuickLoad_RAW, "Mix_QuickLoad_RAW");
  bind(m.FreeChunk, &Mix_FreeChunk, "Mix_FreeChunk");
  bind(m.GroupAvailable, &Mix_GroupAvailable, "Mix_GroupAvailable");
  bind(m.PlayChannelTimed, &Mix_PlayChannelTimed, "Mix_PlayChannelTimed");
  bind(m.Playing, &Mix_Playing, "Mix_Playing");
  bind(m.HaltChannel, &Mix_HaltChannel, "Mix_HaltChannel");
  bind(m.Volume, &Mix_Volume, "Mix_Volume");
  bind(m.Pause, &Mix_Pause, "Mix_Pause");
  bind(m.Resume, &Mix_Resume, "Mix_Resume");
  if (!whole) {
    logWarning("the SDL_mixer found lacks functions the game uses, playing without sound");
    return std::nullopt;
  }
  return m;  // the library stays open for the rest of the process
}
}  // namespace

const MixerLibrary* mixerLibrary() {
  static const std::optional<MixerLibrary> library = open();
  return library ? &*library : nullptr;
}

}  // namespace engine
