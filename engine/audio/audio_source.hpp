#pragma once
#include "engine/core/behaviour.hpp"

namespace engine {

struct AudioClip;
struct AudioMixerGroup;

// Plays clips from its object through the current Audio. Sounds keep the real clock: a time scale
// of 0 does not hold them, pause() and the listener's pause do. A clip that does not loop plays
// for its length / pitch. Disabling the source or its object stops it.
class AudioSource : public Behaviour {
 public:
  static void describe(TypeBuilder<AudioSource>& type);
  const AudioClip* clip = nullptr;
  float volume = 1;  // linear, 0..1
  float pitch = 1;   // playback speed of the clip and the one-shots, > 0
  bool loop = false;
  bool playOnAwake = true;            // play clip each time the source becomes enabled
  AudioMixerGroup* output = nullptr;  // null: straight to the listener

  // The clip from its start (a paused source resumes); one-shots already playing go on.
  void play();
  // Another clip over whatever plays, at volume × volumeScale; stop() ends it too.
  void playOneShot(const AudioClip* oneShot, float volumeScale = 1);
  void stop();
  void pause();
  void unpause();
  // The clip or a one-shot is sounding and the source is not paused (the listener's pause does
  // not count: the source still plays, held).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Audio;
  bool canPlay() const;
  bool paused_ = false;
};

}  // namespace engine
