#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/motion.hpp"

namespace engine {

// Readers of the animation file formats (docs/animation.md). On a fault they return null and set
// `error` to what was wrong and where inside the file; they never throw.
std::shared_ptr<AnimatorController> parseAnimatorController(std::string name, std::string_view text,
                                                            std::string& error);
std::shared_ptr<Motion> parseMotion(std::string name, std::string_view text, std::string& error);

}  // namespace engine
