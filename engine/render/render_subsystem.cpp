/*
 * Ties the renderer to the engine's frame loop. After open, beginFrame picks up the current output
 * size and passes it to the camera and UI, and render hands the main camera's view and the UI's
 * draw list to the renderer, then presents.
 */
#include "engine/render/render_subsystem.hpp"

#include "engine/camera/camera.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
RenderSubsystem::RenderSubsystem(Engine& engine) : Subsystem(FrameSlot::OutputSize), engine_(engine) {}

RenderSubsystem::~RenderSubsystem() = default;

bool RenderSubsystem::open(const RendererSettings& settings, const std::string& contentDir,
                           const std::vector<std::string>& packs) {
  if (!renderer_.open(settings)) return false;
  // Without a window, render does nothing until a screenshot is requested.
  drawEveryFrame = settings.window != nullptr;
  renderer_.loadSortingLayers(contentDir + "/config/sorting_layers.json");
  // The content's own pack comes first in the list, then the caller's in their order.
  std::vector<std::string> tried = {contentDir + "/sprites/atlas.pack"};
  tried.insert(tried.end(), packs.begin(), packs.end());
  renderer_.useSprites(contentDir + "/sprites", std::move(tried));
  syncOutputSize();
  return true;
}

void RenderSubsystem::syncOutputSize() {
  const int w = renderer_.width(), h = renderer_.height();
  Camera::setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  if (UiSystem* ui = engine_.get<UiSystem>()) ui->setOutputSize(w, h);
}

void RenderSubsystem::beginFrame() {
  renderer_.refreshOutputSize();
  syncOutputSize();
}

void RenderSubsystem::render() {
  if (!renderer_.isOpen() || (!drawEveryFrame && !screenshotPath_)) return;
  syncOutputSize();
  const int w = renderer_.width(), h = renderer_.height();
  View view;
  // With no main camera the view keeps its defaults and the frame is still drawn.
  if (const Camera* cam = Camera::main()) {
    view.center = cam->viewCentre();
    view.halfHeight = cam->orthographicSize;
    view.background = cam->backgroundColor;
    view.backgroundBottom = cam->backgroundColorBottom;
  }
  const UiDrawList* ui = nullptr;
  if (UiSystem* system = engine_.get<UiSystem>()) {
    system->setWorldView(worldToScreen(view, w, h));
    system->buildDrawList(w, h, ui_);
    ui = &ui_;
  }
  renderer_.drawFrame(engine_, view, ui);
  // Taken before present, after which a back buffer need not keep its picture. The path is cleared
  // even on failure, so each request is tried once.
  if (screenshotPath_) {
    screenshotWritten_ = renderer_.screenshot(*screenshotPath_);
    screenshotPath_.reset();
  }
  renderer_.present();
}

}  // namespace engine
