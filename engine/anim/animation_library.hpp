#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/motion.hpp"

namespace engine {

// Animation files by name: "<directory>/<name>.json", read once and shared. The directory is
// set by the game's start-up to "<content>/anim" (the build's own content until then).
class AnimationLibrary {
 public:
  static void setDirectory(std::string directory);
  static const std::string& directory();

  // Null, and one error line naming the file and the fault, when the file is missing or wrong;
  // a name that failed is not read again until clear().
  static std::shared_ptr<const AnimatorController> controller(std::string_view name);
  static std::shared_ptr<const Motion> motion(std::string_view name);

  // Forgets every file read so far; animators keep the ones they hold.
  static void clear();
};

}  // namespace engine
