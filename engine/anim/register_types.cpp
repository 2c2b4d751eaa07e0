#include "engine/anim/register_types.hpp"

#include "engine/anim/anim_field_codecs.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/simple_animation.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// The module's behaviour types, one line each; each describes itself in its own .cpp.
void registerAnimTypes() {
  registerEnum<AnimUpdateMode>({{"Normal", 0}, {"Unscaled", 1}});
  registerEnum<ParticleShape>({{"Cone", 0}, {"Circle", 1}});
  registerEnum<SimulationSpace>({{"Local", 0}, {"World", 1}});
  ENGINE_REGISTER_TYPE(SpriteRenderer);
  ENGINE_REGISTER_TYPE(Animator);
  ENGINE_REGISTER_TYPE(SimpleAnimation);
  ENGINE_REGISTER_TYPE(ParticleSystem);
}

}  // namespace engine
