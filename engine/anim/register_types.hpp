#pragma once

namespace engine {

// Registers SpriteRenderer, Animator, SimpleAnimation and ParticleSystem with their scene fields.
void registerAnimTypes();

}  // namespace engine
