#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

class AudioMixer;

// Volumes in decibels: 0 dB is unchanged, -6 dB about half, kSilenceDb and below silent.
constexpr float kSilenceDb = -80;
constexpr float kLoudestDb = 20;
float decibelsToGain(float decibels);

// A group of a mixer. Its volume applies to the sources routed to it and to its child groups.
struct AudioMixerGroup {
  std::string name;
  AudioMixer* mixer = nullptr;
  AudioMixerGroup* parent = nullptr;  // null for the mixer's master group
  float volumeDb = 0;

  // Linear gain of this group and its parents together.
  float gain() const;
};

// A mixer: a tree of groups under "Master", and parameters exposed by name that set a group's
// volume in decibels ("MusicVol").
class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }
  AudioMixerGroup& master() { return *groups_.front(); }
  // A new group under parent (the master group when null); an existing name returns that group.
  AudioMixerGroup& addGroup(std::string name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* findGroup(std::string_view name) const;

  void exposeVolume(std::string parameter, AudioMixerGroup& group);
  // Decibels, clamped to kSilenceDb..kLoudestDb; minus infinity (the level of a volume of 0) is
  // silence. False and a log line for a parameter not exposed or a value that is not a number.
  bool setFloat(std::string_view parameter, float decibels);
  // False when the parameter is not exposed.
  bool getFloat(std::string_view parameter, float& decibels) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

// Mixers by name, held for the whole run. Scene files name a mixer by its name and a group as
// "Mixer/Group".
class AudioMixers {
 public:
  // A new mixer, or the one already made under that name.
  static AudioMixer& create(const std::string& name);
  static AudioMixer* find(std::string_view name);
  static AudioMixerGroup* findGroup(std::string_view mixerSlashGroup);
  // Forgets every mixer (between tests); pointers to them and their groups dangle from here on.
  static void clear();
};

template <>
struct FieldCodec<AudioMixer*> {
  static std::string read(AudioMixer*& v, const Json& j, FieldContext&);
  static void copy(AudioMixer*& d, AudioMixer* const& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<AudioMixerGroup*> {
  static std::string read(AudioMixerGroup*& v, const Json& j, FieldContext&);
  static void copy(AudioMixerGroup*& d, AudioMixerGroup* const& s, const CloneMap&) { d = s; }
};

}  // namespace engine
