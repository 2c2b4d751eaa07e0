#pragma once

namespace engine {
class Engine;
}

namespace Velbrin {

// Lets the hero reach this level's play display, health bar, ammunition, finish, fire power-up
// and camera shake (the HeroLevel the hero asks). Each of those level objects calls it as it comes
// up; the level it gives the engine answers through the objects of whatever scene is current.
void provideLevelToHero(engine::Engine& engine);

}  // namespace Velbrin
