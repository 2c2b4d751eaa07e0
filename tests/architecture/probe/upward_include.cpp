// Built only by the test below it in CMakeLists.txt: core links no other module, so this include
// must not compile.
#include "engine/physics/physics_world.hpp"
