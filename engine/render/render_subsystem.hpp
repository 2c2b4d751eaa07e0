#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

// The renderer's turn in the frame. beginFrame follows the output's size (the camera and the UI
// lay out for it; add it before the Input, after the window's events); render draws the main
// camera's view of the world and the UI on top, and shows it. Headless it draws only the
// frames asked for (a screenshot), unless drawEveryFrame is set.
class RenderSubsystem : public Subsystem {
 public:
  explicit RenderSubsystem(Engine& engine);
  ~RenderSubsystem() override;
  RenderSubsystem(const RenderSubsystem&) = delete;
  RenderSubsystem& operator=(const RenderSubsystem&) = delete;

  // Opens the output (the settings' window, or an offscreen surface) and reads
  // <contentDir>/config/sorting_layers.json; <contentDir>/sprites is read when the first frame is
  // drawn, from its pack sprites/atlas.pack or one of `packs` while one matches the text. False
  // when the output cannot be made; faulty art is logged and the rest drawn.
  bool open(const RendererSettings& settings, const std::string& contentDir,
            const std::vector<std::string>& packs = {});
  Renderer& renderer() { return renderer_; }

  // The next frame drawn is also written to `path` as PNG; headless, the next frame is drawn.
  void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
  // Whether the last requested screenshot was written.
  bool screenshotWritten() const { return screenshotWritten_; }
  bool drawEveryFrame = true;

  void beginFrame() override;
  void render() override;

 private:
  void syncOutputSize();

  Engine& engine_;
  Renderer renderer_;
  UiDrawList ui_;
  std::optional<std::string> screenshotPath_;
  bool screenshotWritten_ = false;
};

}  // namespace engine
