#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "game/audio/sfx_manager.hpp"
#include "tests/game/as_played_fixture.hpp"

// The music and effects sliders of the options as played: each changes its own sound only, at
// once and for later levels.
namespace Velbrin::testing {
namespace {

using VolumesPlayed = AsPlayedTest;

float groupGain(const char* group) {
  const engine::AudioMixerGroup* g = engine::AudioMixers::findGroup(group);
  return g ? g->gain() : -1.0f;
}

TEST_F(VolumesPlayed, TheEffectsSliderChangesOnlyTheSoundEffects) {
  startReturning(2, {});
  idle(3);
  tapNow("Canvas/ButtonOptions");
  play("velbrin-input 1\n" + tapAt("Canvas/OptionsPanel/SliderEffects", 1, 0.5f) + "end 4\n");
  EXPECT_NEAR(store().getFloat("SFX_VOLUME"), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(store().getFloat("VOLUME"), 1) << "the music's volume is untouched";
  EXPECT_NEAR(groupGain("AudioMixer/Effects"), 0.5f, 0.01f) << "applied at once";
  EXPECT_FLOAT_EQ(groupGain("AudioMixer/Music"), 1);

  play("velbrin-input 1\n" + tapAt("Canvas/OptionsPanel/SliderVolume", 1, 0.25f) + "end 4\n");
  EXPECT_NEAR(store().getFloat("VOLUME"), 0.25f, 0.01f);
  EXPECT_NEAR(store().getFloat("SFX_VOLUME"), 0.5f, 0.01f) << "the music slider leaves the effects";
  EXPECT_NEAR(groupGain("AudioMixer/Music"), 0.25f, 0.01f);

  // A level opened later: its effects through the effects group, its music at the music volume.
  start(9);
  idle(10);
  ASSERT_TRUE(SfxManager::i && SfxManager::i->source && SfxManager::i->bgm_source);
  const engine::AudioSource& effects = *SfxManager::i->source;
  ASSERT_NE(effects.output, nullptr);
  EXPECT_NEAR(effects.volume * effects.output->gain(), 0.5f, 0.01f);
  EXPECT_NEAR(SfxManager::i->bgm_source->volume, 0.25f, 0.01f);
  EXPECT_EQ(SfxManager::i->bgm_source->output, nullptr);
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace Velbrin::testing
