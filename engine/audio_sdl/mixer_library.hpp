#pragma once
#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions the backend calls, each named once.
// One function a line, which the formatter would fold.
// clang-format off
#define ENGINE_MIXER_FUNCTIONS(X) \
  X(OpenAudio) \
  X(CloseAudio) \
  X(QuerySpec) \
  X(AllocateChannels) \
  X(QuickLoad_RAW) \
  X(FreeChunk) \
  X(GroupAvailable) \
  X(PlayChannelTimed) \
  X(Playing) \
  X(HaltChannel) \
  X(Volume) \
  X(Pause) \
  X(Resume)
// clang-format on

// SDL_mixer's functions, the library opened when the sound device is, not by the loader at
// start: it brings some thirty libraries (MIDI synthesis, codecs, sound servers) that a run
// without sound never uses, and loading them is a good part of the game's start-up. In the
// browser the library is linked in and the functions are its own.
struct MixerLibrary {
#define ENGINE_MIXER_POINTER(name) decltype(&Mix_##name) name;
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_POINTER)
#undef ENGINE_MIXER_POINTER
};

// The library, opened on the first call; null, with one warning, when it cannot be opened or
// lacks a function (the game then plays without sound).
const MixerLibrary* mixerLibrary();

}  // namespace engine
