#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/pixel_art.hpp"
#include "engine/render/quad_batch.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/view.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

struct RendererSettings {
  SDL_Window* window = nullptr;    // the window to draw into; none: an offscreen software surface
  int width = 1280, height = 720;  // the offscreen surface
  bool vsync = true;
};

// Figures of the last drawn frame.
struct RenderStats {
  int drawCalls = 0;
  int quadsDrawn = 0;
  size_t worldItems = 0;
  double outputsCovered = 0;  // quads' area over the output's, the sky's fill not counted
};

// Draws a frame, the same code for both outputs: a window with vsync (closed after the renderer),
// or an offscreen surface (no display needed). Offscreen, and in a window whose GL rasterises on
// the CPU, SDL's software renderer holds the pixels and the engine's rasteriser draws the quads.
// World first, through a view, then the UI's commands on top. Sprites come from one atlas
// uploaded at start-up.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False, with a log line, when the output cannot be made. Fonts that are missing are logged
  // and text is left out; the rest still draws.
  bool open(const RendererSettings& settings);
  bool isOpen() const { return sdl_ != nullptr; }
  bool headless() const { return surface_ != nullptr; }

  // Reads the pixel-art folder (or the first fresh one of `packs`, SpriteLibrary::loadFolder)
  // and uploads its atlas; returns the number of errors logged.
  int loadSprites(const std::string& dir, const std::vector<std::string>& packs = {});
  // The same, put off until the first frame drawn or the first call of sprites(): a run that
  // draws nothing reads no art.
  void useSprites(std::string dir, std::vector<std::string> packs);
  // Uploads what `sprites()` holds (after adding frames in code).
  void uploadSprites();
  bool loadSortingLayers(const std::string& path) { return layers_.load(path); }

  void drawFrame(Engine& engine, const View& view, const UiDrawList* ui);
  void present();  // shows the last frame in the window; nothing offscreen
  // The last drawn frame as PNG; false (logged) when it cannot be written. In a window, call it
  // before present(): the shown buffer is not kept.
  bool screenshot(const std::string& path);
  // The last drawn frame, row-major from the top-left (in a window, before present()).
  std::vector<Rgba> capture();

  int width() const { return width_; }
  int height() const { return height_; }
  // Follows the window's size.
  void refreshOutputSize();

  SpriteLibrary& sprites() {
    loadPendingSprites();
    return sprites_;
  }
  SortingLayers& sortingLayers() { return layers_; }
  const RenderStats& stats() const { return stats_; }

 private:
  void clearBackground(const View& view);
  void releasePages();
  void uploadPages();
  void loadPendingSprites();
  void waitForNextFrame();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  int width_ = 0, height_ = 0;
  bool rasterise_ = false;  // SDL's software renderer: quads go through the engine's rasteriser
  bool slowPathNoted_ = false;
  bool paced_ = false;      // a window without vsync: present() keeps to the display's rate
  std::chrono::steady_clock::time_point nextFrame_{};

  SpriteLibrary sprites_;
  std::optional<std::pair<std::string, std::vector<std::string>>> pendingSprites_;  // folder, packs
  std::vector<SDL_Texture*> pages_;
  SortingLayers layers_;
  FontLibrary fonts_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<QuadBatch> batch_;
  WorldPass world_;
  std::vector<RowSpan> bandRows_;
  RenderStats stats_;
};

}  // namespace engine
