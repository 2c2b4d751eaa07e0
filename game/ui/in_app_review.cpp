/*
 * Rate is registered as an operation of the type and has the device open the build settings' store
 * page.
 */
#include "game/ui/in_app_review.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/services/build_settings.hpp"

namespace Velbrin {

void InAppReview::Rate() { engine::Device::openUrl(buildSettings(engine()).storePage); }

void InAppReview::describe(engine::TypeBuilder<InAppReview>& type) {
  ENGINE_OPS(type, Rate);
}

}  // namespace Velbrin
