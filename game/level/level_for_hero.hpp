#pragma once

namespace Velbrin {

// Lets the hero reach this level's play display, health bar, ammunition, finish, fire power-up
// and camera shake (the HeroLevel the hero asks). Each of those level objects calls it as it comes
// up; the level it gives answers through the objects of whatever scene is current.
void provideLevelToHero();

}  // namespace Velbrin
