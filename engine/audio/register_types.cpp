#include "engine/audio/register_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// The module's behaviour types, one line each; each describes itself in its own .cpp.
void registerAudioTypes() { ENGINE_REGISTER_TYPE(AudioSource); }

}  // namespace engine
