#pragma once
#include <SDL_mixer.h>

namespace engine {

// SDL_mixer's functions, the library opened when the sound device is, not by the loader at
// start: it brings some thirty libraries (MIDI synthesis, codecs, sound servers) that a run
// without sound never uses, and loading them is a good part of the game's start-up. In the
// browser the library is linked in and the functions are its own.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_GroupAvailable) GroupAvailable;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
};

// The library, opened on the first call; null, with one warning, when it cannot be opened or
// lacks a function (the game then plays without sound).
const MixerLibrary* mixerLibrary();

}  // namespace engine
