#include "game/ui/in_app_review.hpp"

#include "engine/device/device.hpp"
#include "engine/services/build_settings.hpp"

namespace Velbrin {

void InAppReview::Rate() { engine::Device::openUrl(engine::BuildSettings::current().storePage); }

}  // namespace Velbrin
