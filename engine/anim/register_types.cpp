#include "engine/anim/register_types.hpp"

#include "engine/anim/anim_field_codecs.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/simple_animation.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

void registerAnimTypes() {
  registerEnum<AnimUpdateMode>({{"Normal", 0}, {"Unscaled", 1}});
  registerEnum<ParticleShape>({{"Cone", 0}, {"Circle", 1}});
  registerEnum<SimulationSpace>({{"Local", 0}, {"World", 1}});

  TypeRegistry::add<SpriteRenderer>("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("variant", &SpriteRenderer::variant)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("sortingLayer", &SpriteRenderer::sortingLayer)
      .field("sortingOrder", &SpriteRenderer::sortingOrder);

  TypeRegistry::add<Animator>("Animator")
      .field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("updateMode", &Animator::updateMode);

  TypeRegistry::add<SimpleAnimation>("SimpleAnimation")
      .field("motion", &SimpleAnimation::motion)
      .field("playOnAwake", &SimpleAnimation::playOnAwake)
      .field("updateMode", &SimpleAnimation::updateMode)
      .op("Play", &SimpleAnimation::play)
      .op("Stop", &SimpleAnimation::stop);

  TypeRegistry::add<ParticleSystem>("ParticleSystem")
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("bursts", &ParticleSystem::bursts)
      .field("shape", &ParticleSystem::shape)
      .field("shapeDirection", &ParticleSystem::shapeDirection)
      .field("shapeAngle", &ParticleSystem::shapeAngle)
      .field("shapeRadius", &ParticleSystem::shapeRadius)
      .field("colorOverLifeStart", &ParticleSystem::colorOverLifeStart)
      .field("colorOverLifeEnd", &ParticleSystem::colorOverLifeEnd)
      .field("sizeOverLifeStart", &ParticleSystem::sizeOverLifeStart)
      .field("sizeOverLifeEnd", &ParticleSystem::sizeOverLifeEnd)
      .field("simulationSpace", &ParticleSystem::simulationSpace)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("updateMode", &ParticleSystem::updateMode)
      .field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
      .field("scenery", &ParticleSystem::scenery)
      .field("sprite", &ParticleSystem::sprite)
      .field("sortingLayer", &ParticleSystem::sortingLayer)
      .field("sortingOrder", &ParticleSystem::sortingOrder)
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop)
      .op("Clear", &ParticleSystem::clear);
}

}  // namespace engine
