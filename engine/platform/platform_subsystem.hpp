#pragma once
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/platform/window.hpp"
#include "engine/platform/window_events.hpp"

namespace engine {

// The window and its events' turn in the frame: beginFrame hands every pending event to the
// input, the UI and the device. Add it before the renderer and the Input, so the events of a
// frame are sampled in that frame and the renderer sees the window's new size at once.
class PlatformSubsystem : public Subsystem {
 public:
  explicit PlatformSubsystem(Engine& engine) : Subsystem(FrameSlot::WindowEvents), engine_(engine) {}
  // False, with a log line, when the window cannot be made.
  bool open(const WindowSettings& settings);
  Window& window() { return window_; }

  void beginFrame() override;

 private:
  Engine& engine_;
  Window window_;
  std::unique_ptr<WindowEvents> events_;
};

}  // namespace engine
