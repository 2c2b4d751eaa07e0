/*
 * Opens the window and makes its event pump only on success; until then beginFrame does nothing.
 */
#include "engine/platform/platform_subsystem.hpp"

namespace engine {

bool PlatformSubsystem::open(const WindowSettings& settings) {
  if (!window_.open(settings)) return false;
  events_ = std::make_unique<WindowEvents>(window_, engine_);
  return true;
}

void PlatformSubsystem::beginFrame() {
  if (events_) events_->pump();
}

}  // namespace engine
