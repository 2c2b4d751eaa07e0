#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

// A sound: samples in -1..1, interleaved by channel. A clip may also be known only by its length
// (the null backend needs nothing more), or have its samples made when first needed.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;  // frames per second
  int channels = 1;
  mutable std::vector<float> samples;  // filled by pcm() for a clip made on first use
  double lengthSeconds = 0;            // used when there are no samples (yet)
  // Makes the samples on first use (synthesised sounds), so start-up does not pay for sounds that
  // are never played; empty when the samples are given.
  mutable std::function<std::vector<float>()> makeSamples;

  // Seconds of sound at pitch 1.
  double length() const {
    return samples.empty() ? lengthSeconds : double(samples.size()) / (double(channels) * sampleRate);
  }
  // The samples, made now if they are still to be made.
  const std::vector<float>& pcm() const {
    if (makeSamples) {
      samples = makeSamples();
      makeSamples = nullptr;
    }
    return samples;
  }
};

// Clips by name, held for the whole run so the plain pointers behaviours keep stay valid. Scene
// files name a clip by its name.
class AudioClips {
 public:
  // Makes a clip for a name not added yet (the synthesiser of the content module).
  using Loader = std::function<std::optional<AudioClip>(const std::string& name)>;

  // A clip of the same name is replaced in place. Null and a log line for a malformed clip.
  static const AudioClip* add(AudioClip clip);
  // Null when there is no such clip and the loader cannot make it.
  static const AudioClip* find(std::string_view name);
  static void setLoader(Loader loader);
  // Forgets every clip and the loader (between tests); pointers to them dangle from here on.
  static void clear();
};

template <>
struct FieldCodec<const AudioClip*> {
  static std::string read(const AudioClip*& v, const Json& j, FieldContext&);
  static void copy(const AudioClip*& d, const AudioClip* const& s, const CloneMap&) { d = s; }
};

}  // namespace engine
