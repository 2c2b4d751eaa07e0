/*
 * Turns decibel settings into linear gains and looks up mixers and groups by name. Each mixer owns
 * its groups, while parents, exposed parameters and scene fields refer to them by plain pointer.
 * setFloat() only stores decibels; gain() reads them afresh on each call, so a change shows the
 * next time a mix is computed. Mixers must be created before scene fields naming them are read.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

float decibelsToGain(float decibels) {
  // Written as a negated comparison so that NaN also gives silence.
  if (!(decibels > kSilenceDb)) return 0;
  // Every 20 dB is a factor of ten: -20 gives 0.1 and 20 gives 10.
  return std::pow(10.0f, std::min(decibels, kLoudestDb) / 20.0f);
}

// Multiplies up to the master: a group at -20 dB under a master at -20 dB gives 0.1 × 0.1 = 0.01.
// One silent parent silences all below it.
float AudioMixerGroup::gain() const {
  float g = 1;
  for (const AudioMixerGroup* x = this; x; x = x->parent) g *= decibelsToGain(x->volumeDb);
  return g;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // Must come first, as master() returns the front group.
  groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{"Master", this}));
}

AudioMixerGroup& AudioMixer::addGroup(std::string name, AudioMixerGroup* parent) {
  // The existing group keeps its parent, even if another is passed.
  if (AudioMixerGroup* g = findGroup(name)) return *g;
  // A parent from another mixer is replaced by the master, so a chain stays within one mixer.
  if (!parent || parent->mixer != this) parent = &master();
  // Held by unique_ptr so that group addresses stay valid when the vector grows.
  groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{std::move(name), this, parent}));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::findGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name == name) return g.get();
  return nullptr;
}

void AudioMixer::exposeVolume(std::string parameter, AudioMixerGroup& group) {
  // Exposing a name again points it at the new group.
  exposed_[std::move(parameter)] = &group;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) {
    logError("audio mixer '" + name_ + "' has no exposed parameter '" + std::string(parameter) + "'");
    return false;
  }
  if (std::isnan(decibels)) {
    logError("audio mixer '" + name_ + "': parameter '" + std::string(parameter) +
             "' set to a value that is not a number");
    return false;
  }
  // Minus infinity becomes kSilenceDb, which decibelsToGain() turns into a gain of 0.
  it->second->volumeDb = std::clamp(decibels, kSilenceDb, kLoudestDb);
  return true;
}

// decibels is left unchanged when this returns false.
bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  decibels = it->second->volumeDb;
  return true;
}

namespace {
// Built on first use, so it is ready whenever a caller needs it. std::less<> allows lookup by
// string_view without building a string.
std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>>& mixers() {
  static std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> m;
  return m;
}
}  // namespace

AudioMixer& AudioMixers::create(const std::string& name) {
  auto& m = mixers()[name];
  if (!m) m = std::make_unique<AudioMixer>(name);
  return *m;
}

AudioMixer* AudioMixers::find(std::string_view name) {
  auto it = mixers().find(name);
  return it == mixers().end() ? nullptr : it->second.get();
}

// Splits at the first slash, so "A/B/C" means group "B/C" of mixer "A".
AudioMixerGroup* AudioMixers::findGroup(std::string_view mixerSlashGroup) {
  size_t slash = mixerSlashGroup.find('/');
  if (slash == std::string_view::npos) return nullptr;
  AudioMixer* m = find(mixerSlashGroup.substr(0, slash));
  return m ? m->findGroup(mixerSlashGroup.substr(slash + 1)) : nullptr;
}

void AudioMixers::clear() { mixers().clear(); }

// Returns an error text, empty on success. JSON null clears the pointer; on an error v keeps its
// old value.
std::string FieldCodec<AudioMixer*>::read(AudioMixer*& v, const Json& j, FieldContext&) {
  if (j.is_null()) {
    v = nullptr;
    return {};
  }
  if (!j.is_string()) return jsonTypeError("a mixer name", j);
  AudioMixer* m = AudioMixers::find(j.get<std::string>());
  if (!m) return "unknown audio mixer '" + j.get<std::string>() + "'";
  v = m;
  return {};
}

// Follows the same rules as the mixer codec. An unknown mixer and an unknown group give the same
// message.
std::string FieldCodec<AudioMixerGroup*>::read(AudioMixerGroup*& v, const Json& j, FieldContext&) {
  if (j.is_null()) {
    v = nullptr;
    return {};
  }
  if (!j.is_string()) return jsonTypeError("a mixer group as \"Mixer/Group\"", j);
  AudioMixerGroup* g = AudioMixers::findGroup(j.get<std::string>());
  if (!g) return "unknown audio mixer group '" + j.get<std::string>() + "' (expected \"Mixer/Group\")";
  v = g;
  return {};
}

}  // namespace engine
