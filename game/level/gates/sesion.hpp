#pragma once

namespace Velbrin {

// The level section whose arena gate counts an enemy's death.
enum class Sesion : int {
  sesion_0 = 0,
  sesion_1 = 1,
  sesion_2 = 2,
  sesion_3 = 3,
  sesion_4 = 4,
  sesion_5 = 5
};

// Anything whose death an arena gate counts (monsters, flyers, bosses): the level builder lists
// each in the section it names.
class SectionMember {
 public:
  virtual ~SectionMember() = default;
  virtual Sesion section() const = 0;
};

}  // namespace Velbrin
