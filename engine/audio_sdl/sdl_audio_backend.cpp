/*
 * Turns voices into SDL_mixer channels. A start finds or makes the clip's conversion to the
 * device's format, takes a free channel and gives the voice a fresh id. Two tables tie ids and
 * channels together, and a voice still has its channel only while both agree, because the channel
 * of a finished voice is simply handed on. open() has to succeed first: until then start() gives 0
 * and the tables stay empty, so update() and stop() do nothing.
 */
#include "engine/audio_sdl/sdl_audio_backend.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio_sdl/mixer_library.hpp"
#include "engine/core/log.hpp"

namespace engine {

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    // Halted before the chunks go, as the mixer reads their samples from its own thread until
    // then.
    mixer_->HaltChannel(-1);
    for (auto& [key, c] : chunks_) mixer_->FreeChunk(c->chunk);
    mixer_->CloseAudio();
  }
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open(int sampleRate, int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // A machine without sound still plays the game, silently: a warning, not a fault.
    logWarning(std::string("sound cannot start, playing without sound: ") + SDL_GetError());
    return false;
  }
  // Set before the steps that can still fail, so the destructor ends the subsystem after a
  // half-finished open too.
  startedAudio_ = true;
  mixer_ = mixerLibrary();
  if (!mixer_) return false;
  if (mixer_->OpenAudio(sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    logWarning(std::string("the sound device cannot be opened, playing without sound: ") + SDL_GetError());
    return false;
  }
  int rate = 0, outChannels = 0;
  Uint16 format = 0;
  // The device may have been opened with other values than those asked for, and clips must be
  // converted to what it really takes.
  mixer_->QuerySpec(&rate, &format, &outChannels);
  deviceRate_ = rate;
  deviceFormat_ = format;
  deviceChannels_ = outChannels;
  channelVoice_.assign(static_cast<size_t>(mixer_->AllocateChannels(channels)), 0);
  open_ = true;
  return true;
}

Mix_Chunk* SdlAudioBackend::chunkFor(const AudioClip& clip, float pitch) {
  const std::vector<float>& pcm = clip.pcm();
  if (pcm.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return nullptr;
  // Pitch is keyed in hundredths, from 0.01 to 10: 1.004 and 1 share the key 100 and so one
  // conversion.
  const int pitchKey = std::clamp(static_cast<int>(std::lround(pitch * 100)), 1, 1000);
  auto& slot = chunks_[{&clip, pitchKey}];
  if (slot && slot->source == pcm.data() && slot->sourceSize == pcm.size()) return slot->chunk;
  if (slot) {
    mixer_->FreeChunk(slot->chunk);
    slot.reset();
  }
  // Playing faster is playing the same samples as if they had been recorded at a lower rate.
  const int fromRate = std::max(1, static_cast<int>(std::lround(clip.sampleRate * pitchKey / 100.0)));
  SDL_AudioCVT cvt;
  // At pitch 1.5 a 44100 Hz clip is declared as 66150 Hz, so on a 44100 Hz device it comes out two
  // thirds as long.
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), fromRate, deviceFormat_,
                        static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
    logError("clip '" + clip.name + "' cannot be converted for the sound device: " + SDL_GetError());
    return nullptr;
  }
  auto c = std::make_unique<Chunk>();
  const size_t inBytes = pcm.size() * sizeof(float);
  // The conversion works in place and may grow the data on the way, so the buffer is len_mult
  // times the input.
  c->bytes.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::copy_n(reinterpret_cast<const Uint8*>(pcm.data()), inBytes, c->bytes.data());
  cvt.buf = c->bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    logError("clip '" + clip.name + "' cannot be converted for the sound device: " + SDL_GetError());
    return nullptr;
  }
  c->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The mixer keeps a pointer into bytes, not a copy, so bytes must have its final size by now and
  // outlive the chunk.
  c->chunk = mixer_->QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
  if (!c->chunk) {
    logError("clip '" + clip.name + "' cannot be given to the mixer: " + SDL_GetError());
    return nullptr;
  }
  c->source = pcm.data();
  c->sourceSize = pcm.size();
  slot = std::move(c);
  return slot->chunk;
}

void SdlAudioBackend::applyMix(int channel, const VoiceMix& mix) {
  mixer_->Volume(channel, std::clamp(static_cast<int>(std::lround(mix.volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
  if (mix.paused) mixer_->Pause(channel);
  else mixer_->Resume(channel);
}

VoiceId SdlAudioBackend::start(const VoiceStart& voice) {
  if (!open_ || !voice.clip) return 0;
  Mix_Chunk* chunk = chunkFor(*voice.clip, voice.mix.pitch);
  if (!chunk) return 0;
  // Set the volume first so the first samples are not heard at full volume.
  const int channel = mixer_->GroupAvailable(-1);
  if (channel < 0) return 0;
  applyMix(channel, voice.mix);
  if (mixer_->PlayChannelTimed(channel, chunk, voice.loop ? -1 : 0, -1) < 0) return 0;
  // Starting a channel clears its pause, so a voice that begins paused is paused after the start.
  if (voice.mix.paused) mixer_->Pause(channel);
  const VoiceId id = nextVoice_++;
  channelVoice_[static_cast<size_t>(channel)] = id;
  voiceChannel_[id] = channel;
  return id;
}

int SdlAudioBackend::channelOf(VoiceId voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end() || channelVoice_[static_cast<size_t>(it->second)] != voice) return -1;
  return mixer_->Playing(it->second) ? it->second : -1;
}

// mix.pitch has no effect here; the pitch was fixed by the chunk chosen at the start.
void SdlAudioBackend::update(VoiceId voice, const VoiceMix& mix) {
  auto it = voiceChannel_.find(voice);
  // A channel that has been handed to a later voice is not this voice's any more.
  if (it != voiceChannel_.end() && channelVoice_[static_cast<size_t>(it->second)] == voice) applyMix(it->second, mix);
}

void SdlAudioBackend::stop(VoiceId voice) {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  const size_t channel = static_cast<size_t>(it->second);
  // Without this test, stopping a finished voice would cut off the later voice that now has its
  // channel.
  if (channelVoice_[channel] == voice) {
    mixer_->HaltChannel(it->second);
    channelVoice_[channel] = 0;
  }
  voiceChannel_.erase(it);
}

}  // namespace engine
