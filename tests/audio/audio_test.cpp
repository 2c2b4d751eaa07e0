/*
 * Tests sources, mixers, the listener and clip lookup against NullAudioBackend, which records each
 * play with its clip, source, mix, time and whether it has stopped. A test starts sounds through
 * AudioSource, steps time with frames(), then reads the records or playingCount(). Stopped plays
 * stay in the list, so its size counts starts and not sounding voices. Clips and mixers live in
 * shared registries, which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    AudioClips::clear();
    AudioMixers::clear();
    music = AudioClips::add(clipOfLength("music", 10));
    // 0.45 s falls between two steps of 0.1 s, so at normal pitch the sound lasts through four
    // steps and is over by the fifth.
    hit = AudioClips::add(clipOfLength("hit", 0.45));
  }

  static AudioClip clipOfLength(const char* name, double seconds) {
    AudioClip c;
    c.name = name;
    c.lengthSeconds = seconds;
    return c;
  }
  // A source made as a scene file makes it: fields set before it is enabled.
  AudioSource* source(const char* name, const AudioClip* clip = nullptr) {
    // A source with a clip starts playing when the batch ends, through playOnAwake; without one,
    // nothing is recorded until the test starts a sound.
    eng().beginCreationBatch();
    auto* s = eng().createObject(name)->addComponent<AudioSource>();
    s->clip = clip;
    eng().endCreationBatch();
    return s;
  }
  const NullAudioBackend::Play& last() const { return backend.plays().back(); }

  NullAudioBackend& backend = eng().addAs<AudioBackend>(std::make_unique<NullAudioBackend>());
  // Declared after backend because its initializer uses it; both exist before the constructor body
  // runs.
  Audio& audio = eng().add(std::make_unique<Audio>(eng(), backend));
  const AudioClip* music = nullptr;
  const AudioClip* hit = nullptr;
};

TEST_F(AudioTest, PlayAndOneShotAreRecordedWithClipSourceVolumeAndTime) {
  frames(3, 0.1f);
  AudioSource* s = source("Sfx", music);
  EXPECT_EQ(backend.plays().size(), 1u) << "playOnAwake";
  s->volume = 0.5f;
  s->play();  // restarts the clip
  s->playOneShot(hit, 0.5f);
  // The three starts are the one on awake, the restart and the one-shot. The restart ended the
  // first, which leaves two sounding.
  ASSERT_EQ(backend.plays().size(), 3u);
  const auto& first = backend.plays()[0];
  const auto& clipPlay = backend.plays()[1];
  EXPECT_TRUE(first.stopped) << "play() replaces the clip already playing";
  EXPECT_EQ(clipPlay.clip, "music");
  EXPECT_EQ(clipPlay.source, "Sfx");
  EXPECT_FLOAT_EQ(clipPlay.mix.volume, 0.5f);
  EXPECT_NEAR(clipPlay.time, 0.3, 1e-6);
  EXPECT_FALSE(clipPlay.oneShot);
  EXPECT_EQ(last().clip, "hit");
  EXPECT_TRUE(last().oneShot);
  EXPECT_FLOAT_EQ(last().mix.volume, 0.25f) << "volume × volume scale";
  EXPECT_EQ(backend.playingCount(), 2);
  EXPECT_TRUE(s->isPlaying());

  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(backend.playingCount(), 0) << "stop ends the one-shots too";
  s->playOneShot(nullptr);
  EXPECT_EQ(backend.plays().size(), 3u);
  EXPECT_EQ(Log::errorCount(), 0) << "every voice stopped once";
}

TEST_F(AudioTest, PauseHoldsTheSoundAndUnpauseResumesWhereItWas) {
  AudioSource* s = source("Sfx");
  s->playOneShot(hit);
  frames(2, 0.1f);  // 0.2 of 0.45 played
  s->pause();
  EXPECT_TRUE(last().mix.paused);
  EXPECT_FALSE(s->isPlaying());
  // One second, far more than the 0.25 s still left of the sound.
  frames(10, 0.1f);
  EXPECT_FALSE(last().stopped) << "a paused sound does not run out";
  s->unpause();
  EXPECT_FALSE(last().mix.paused);
  EXPECT_TRUE(s->isPlaying());
  frames(2, 0.1f);
  EXPECT_TRUE(s->isPlaying()) << "0.4 played";
  frames(1, 0.1f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(last().stopped);
}

TEST_F(AudioTest, ASoundPlaysForItsLengthOverPitchOnTheRealClockUnlessItLoops) {
  struct Case {
    float pitch;
    bool loop;
    int framesPlaying;  // frames of 0.1 s after the one it started in
  };
  // Playing time is 0.45 / pitch: 0.45 s at pitch 1 covers four steps, 0.225 s at pitch 2 covers
  // two, and 0.9 s at pitch 0.5 ends on the ninth, leaving eight. The looping case reaches the
  // limit of 50 steps set below.
  for (Case c : {Case{1, false, 4}, Case{2, false, 2}, Case{0.5f, false, 8}, Case{1, true, 50}}) {
    AudioSource* s = source("Src", hit);
    s->playOnAwake = false;
    s->pitch = c.pitch;
    s->loop = c.loop;
    eng().time().timeScale = 0;  // sounds keep the real clock
    // The source already began on awake; this starts it again with the pitch and loop just set.
    s->play();
    int playing = 0;
    for (int i = 0; i < 50; ++i) {
      frames(1, 0.1f);
      if (!s->isPlaying()) break;
      ++playing;
    }
    EXPECT_EQ(playing, c.framesPlaying) << "pitch " << c.pitch << (c.loop ? " looping" : "");
    s->stop();
  }
  EXPECT_EQ(backend.playingCount(), 0);
}

TEST_F(AudioTest, DisablingTheSourceOrRemovingItsObjectStopsIt) {
  AudioSource* a = source("A", music);
  AudioSource* b = source("B", music);
  ASSERT_EQ(backend.playingCount(), 2);
  a->object().setActive(false);
  EXPECT_EQ(backend.playingCount(), 1);
  eng().destroyNow(&b->object());
  EXPECT_EQ(backend.playingCount(), 0);
  a->object().setActive(true);
  EXPECT_EQ(backend.playingCount(), 1) << "play on awake again";
}

TEST_F(AudioTest, MixerParameterInDecibelsSetsTheVolumeOfItsGroup) {
  AudioMixer& mixer = AudioMixers::create("Main");
  AudioMixerGroup& musicGroup = mixer.addGroup("Music");
  mixer.exposeVolume("MusicVol", musicGroup);
  AudioSource* s = source("Bgm", music);
  s->output = AudioMixers::findGroup("Main/Music");
  ASSERT_EQ(s->output, &musicGroup);

  struct Case {
    float slider;
    float decibels;
    float volume;
  };
  // A slider value becomes 20 * log10(slider) decibels and comes back as a volume: 0.1 gives -20
  // dB, then 10^(-20 / 20) = 0.1. Slider 0 gives minus infinity, which is accepted and read back
  // as kSilenceDb with volume 0, unlike NaN, which is refused further down.
  for (Case c : {Case{1, 0, 1}, Case{0.5f, -6.0206f, 0.5f}, Case{0.1f, -20, 0.1f}, Case{0, kSilenceDb, 0}}) {
    ASSERT_TRUE(mixer.setFloat("MusicVol", 20 * std::log10(c.slider)));
    // Starts at a value that no case expects, so a getFloat that writes nothing is noticed.
    float db = 1;
    ASSERT_TRUE(mixer.getFloat("MusicVol", db));
    EXPECT_NEAR(db, c.decibels, 1e-3) << "slider " << c.slider;
    // The music is already playing; the frame carries the new volume to it.
    frames(1);
    EXPECT_NEAR(last().mix.volume, c.volume, 1e-4) << "slider " << c.slider;
  }

  mixer.master().volumeDb = -6.0206f;
  // 0 dB leaves the music group at full volume, so the 0.5 comes from the master alone.
  mixer.setFloat("MusicVol", 0);
  frames(1);
  EXPECT_NEAR(last().mix.volume, 0.5f, 1e-4) << "the master group applies too";

  EXPECT_FALSE(mixer.setFloat("SfxVol", 0));
  EXPECT_TRUE(Log::contains("audio mixer 'Main' has no exposed parameter 'SfxVol'"));
  EXPECT_FALSE(mixer.setFloat("MusicVol", std::numeric_limits<float>::quiet_NaN()));
  float db = 1;
  mixer.getFloat("MusicVol", db);
  EXPECT_EQ(db, 0) << "a rejected value leaves the parameter as it was";
}

TEST_F(AudioTest, ListenerPauseHoldsEverySoundAndListenerVolumeScalesThem) {
  AudioSource* bgm = source("Bgm", music);
  AudioSource* sfx = source("Sfx");
  sfx->playOneShot(hit);
  // No frame runs between this call and the check, so the pause must reach sounding voices at
  // once.
  AudioListener::setPaused(eng(), true);
  for (const auto& p : backend.plays()) EXPECT_TRUE(p.mix.paused) << p.clip;
  sfx->playOneShot(hit);
  EXPECT_TRUE(last().mix.paused) << "a sound started during the pause waits for its end";
  frames(20, 0.1f);
  EXPECT_EQ(backend.playingCount(), 3) << "nothing runs out while paused";
  EXPECT_TRUE(bgm->isPlaying()) << "the source itself still plays";

  AudioListener::setPaused(eng(), false);
  AudioListener::setVolume(eng(), 0);
  for (const auto& p : backend.plays()) {
    EXPECT_FALSE(p.mix.paused) << p.clip;
    EXPECT_EQ(p.mix.volume, 0) << p.clip;
  }
  // 0.5 s is enough to finish both 0.45 s one-shots, which run on at volume 0; the 10 s music
  // remains.
  frames(5, 0.1f);
  EXPECT_EQ(backend.playingCount(), 1) << "the one-shots ran out once resumed";
  AudioListener::setVolume(eng(), 1);
  EXPECT_FLOAT_EQ(backend.plays()[0].mix.volume, 1) << "the music, still playing";
}

TEST_F(AudioTest, SceneFieldsNameClipsAndMixerGroups) {
  struct NoFile : FieldContext {
    Object* resolvePath(std::string_view) override { return nullptr; }
    Object* resolveTemplate(std::string_view) override { return nullptr; }
  } ctx;
  // The loader sets no name; the finished clip is expected to carry the name that was asked for.
  AudioClips::setLoader([](const std::string& name) -> std::optional<AudioClip> {
    if (name != "coin") return std::nullopt;
    AudioClip c;
    c.sampleRate = 100;
    c.samples.resize(50);
    return c;
  });
  const AudioClip* clip = nullptr;
  EXPECT_EQ(FieldCodec<const AudioClip*>::read(clip, Json("coin"), ctx), "");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "coin");
  // 50 samples at 100 per second, with lengthSeconds not set by the loader.
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_EQ(AudioClips::find("coin"), clip) << "made once";
  EXPECT_EQ(FieldCodec<const AudioClip*>::read(clip, Json("boom"), ctx), "unknown audio clip 'boom'");
  // JSON null is a valid value and clears the field.
  EXPECT_EQ(FieldCodec<const AudioClip*>::read(clip, Json(nullptr), ctx), "");
  EXPECT_EQ(clip, nullptr);

  AudioMixers::create("Main").addGroup("Music");
  AudioMixerGroup* group = nullptr;
  EXPECT_EQ(FieldCodec<AudioMixerGroup*>::read(group, Json("Main/Music"), ctx), "");
  EXPECT_EQ(group, AudioMixers::find("Main")->findGroup("Music"));
  EXPECT_EQ(FieldCodec<AudioMixerGroup*>::read(group, Json("Music"), ctx),
            "unknown audio mixer group 'Music' (expected \"Mixer/Group\")");

  // The length is given, yet a zero sample rate is still refused and add returns null.
  AudioClip bad = clipOfLength("bad", 1);
  bad.sampleRate = 0;
  EXPECT_EQ(AudioClips::add(bad), nullptr);
  EXPECT_TRUE(Log::contains("audio clip 'bad' not added: its sample rate is 0"));
}

}  // namespace
}  // namespace engine::testing
