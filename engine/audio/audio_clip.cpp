/*
 * Keeps one table of clips by name for the whole process, with a loader as its fallback. A name
 * missing from the table is passed to the loader, and what that makes goes through the same check
 * and insertion as a clip added directly, so the next lookup finds it there. The field codec
 * resolves names by the same lookup, so reading a scene can make clips.
 */
#include "engine/audio/audio_clip.hpp"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/log.hpp"

namespace engine {
namespace {
struct ClipTable {
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  AudioClips::Loader loader;
};
ClipTable& table() {
  static ClipTable t;
  return t;
}

std::string clipProblem(const AudioClip& c) {
  if (c.name.empty()) return "it has no name";
  if (c.sampleRate <= 0) return "its sample rate is " + std::to_string(c.sampleRate);
  // Must come before the modulo below, which would otherwise divide by zero. Five samples in 2
  // channels are refused, as 5 % 2 is 1.
  if (c.channels <= 0) return "it has " + std::to_string(c.channels) + " channels";
  if (c.samples.size() % size_t(c.channels) != 0) return "its samples do not fill whole frames";
  if (!std::isfinite(c.lengthSeconds) || c.lengthSeconds < 0) return "its length is negative or not a number";
  return {};
}
}  // namespace

const AudioClip* AudioClips::add(AudioClip clip) {
  if (auto problem = clipProblem(clip); !problem.empty()) {
    logError("audio clip '" + clip.name + "' not added: " + problem);
    return nullptr;
  }
  auto& clips = table().clips;
  auto it = clips.find(clip.name);
  // Assigning into the existing object keeps its address, so pointers already handed out show the
  // new sound.
  if (it != clips.end()) {
    *it->second = std::move(clip);
    return it->second.get();
  }
  // Copied out first, because the clip itself is moved from in the same call.
  std::string name = clip.name;
  return clips.emplace(std::move(name), std::make_unique<AudioClip>(std::move(clip))).first->second.get();
}

const AudioClip* AudioClips::find(std::string_view name) {
  ClipTable& t = table();
  auto it = t.clips.find(name);
  if (it != t.clips.end()) return it->second.get();
  if (!t.loader) return nullptr;
  std::optional<AudioClip> made = t.loader(std::string(name));
  if (!made) return nullptr;
  // Stored under the name asked for, whatever the loader called it, or the next lookup would miss
  // it.
  made->name = std::string(name);
  return add(std::move(*made));
}

void AudioClips::setLoader(Loader loader) { table().loader = std::move(loader); }

void AudioClips::clear() {
  table().clips.clear();
  table().loader = nullptr;
}

std::string FieldCodec<const AudioClip*>::read(const AudioClip*& v, const Json& j, FieldContext&) {
  if (j.is_null()) {
    v = nullptr;
    return {};
  }
  if (!j.is_string()) return jsonTypeError("a clip name", j);
  const AudioClip* clip = AudioClips::find(j.get<std::string>());
  if (!clip) return "unknown audio clip '" + j.get<std::string>() + "'";
  v = clip;
  return {};
}

}  // namespace engine
