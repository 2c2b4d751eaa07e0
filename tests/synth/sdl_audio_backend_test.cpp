#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio_sdl/sdl_audio_backend.hpp"
#include "engine/synth/sound_bank.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// The device backend on SDL's silent "dummy" driver: real mixer channels, no sound card.
class SdlAudioBackendTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!backend.open()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    SampleBuffer tone;
    tone.samples.assign(44100, 0.25f);
    clip = toAudioClip("tone", tone);
  }

  SdlAudioBackend backend;
  AudioClip clip;
};

TEST_F(SdlAudioBackendTest, VoicesPlayOnChannelsUntilStopped) {
  VoiceStart v;
  v.clip = &clip;
  v.loop = true;
  VoiceId a = backend.start(v);
  VoiceId b = backend.start(v);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(backend.channelOf(a), -1);
  EXPECT_NE(backend.channelOf(a), backend.channelOf(b));
  const int channel = backend.channelOf(a);
  backend.update(a, VoiceMix{0.5f, 1, false});
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  backend.stop(a);
  EXPECT_EQ(backend.channelOf(a), -1);
  EXPECT_NE(backend.channelOf(b), -1);
  backend.stop(b);
}

// A voice that ended by itself leaves its channel to the next voice; stopping the old one later
// must not silence the new one.
TEST_F(SdlAudioBackendTest, LateStopOfAnEndedVoiceLeavesTheNextVoiceOnItsChannel) {
  VoiceStart v;
  v.clip = &clip;
  VoiceId first = backend.start(v);
  ASSERT_NE(first, 0u);
  const int channel = backend.channelOf(first);
  Mix_HaltChannel(channel);  // as if it had played to its end
  VoiceId next = backend.start(v);
  ASSERT_EQ(backend.channelOf(next), channel);
  backend.stop(first);
  EXPECT_EQ(backend.channelOf(next), channel);
  backend.stop(next);
}

}  // namespace
}  // namespace engine
