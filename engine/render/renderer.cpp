#include "engine/render/renderer.hpp"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/ui_pass.hpp"

namespace engine {
namespace {
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;  // the software renderer's own format
#ifdef __EMSCRIPTEN__
constexpr bool kHostPacesFrames = true;  // the browser's animation frames call the frame loop
#else
constexpr bool kHostPacesFrames = false;
#endif

// The name of the GL under one of SDL's GL renderers when that GL rasterises on the CPU
// (Mesa's llvmpipe and softpipe, the old swrast, SwiftShader); empty otherwise.
std::string softwareGlName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
  using GetString = const unsigned char*(SDLCALL*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return {};
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
    if (std::strstr(name, cpu)) return name;
  return {};
}

// On Linux a GL that draws on the GPU needs a GPU device: without one the GL could only be a CPU
// one, and loading it (Mesa's llvmpipe brings LLVM) costs a start hundreds of milliseconds.
bool withoutGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  std::error_code ec;
  return !std::filesystem::exists("/dev/dri", ec) && !std::filesystem::exists("/dev/nvidia0", ec);
#else
  return false;
#endif
}
}  // namespace


Renderer::Renderer() = default;

Renderer::~Renderer() {
  text_.reset();
  batch_.reset();
  releasePages();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool Renderer::open(const RendererSettings& settings) {
  if (!settings.window) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, kPixelFormat);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
      logError(std::string("offscreen renderer cannot be made: ") + SDL_GetError());
      return false;
    }
  } else {
    window_ = settings.window;
    const Uint32 gpu = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const bool noGpu = withoutGpuDevice();
    sdl_ = noGpu ? nullptr : SDL_CreateRenderer(window_, -1, gpu);
    // A GL that rasterises on the CPU shades every pixel through its general path: the engine's
    // own rasteriser draws the same frame in a fraction of that, into the window's pixels, shown
    // straight (not through a GL texture of them). Where the system cannot show them so (SDL 2 on
    // Wayland), the GL stays.
    const std::string gl = sdl_ ? softwareGlName(sdl_) : std::string();
    if (noGpu || !gl.empty()) {
      const std::string why = noGpu ? "no GPU device, a GL would draw on the CPU" : "the GL (" + gl + ") draws on the CPU";
      if (sdl_) SDL_DestroyRenderer(sdl_);
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (sdl_) {
        log("renderer: " + why + "; the engine rasterises the window itself");
      } else {
        logWarning("renderer: " + why + ", and the window's own pixels cannot be shown (" + SDL_GetError() +
                   "): drawing through it");
        sdl_ = SDL_CreateRenderer(window_, -1, gpu);
      }
    }
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
      logError(std::string("renderer cannot be made: ") + SDL_GetError());
      return false;
    }
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(sdl_, &width_, &height_);
  rasterise_ = isSoftwareRenderer(sdl_);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdl_, &info) == 0) {
    // SDL's software renderer says it waits for vsync, and does not.
    paced_ = window_ && settings.vsync && !kHostPacesFrames && (rasterise_ || !(info.flags & SDL_RENDERER_PRESENTVSYNC));
    log(std::string("renderer: ") + info.name + ", " + std::to_string(width_) + " x " + std::to_string(height_) +
        (headless() ? ", offscreen" : "") + (paced_ ? ", frames paced by the clock" : ""));
  }
  fonts_.open();
  text_ = std::make_unique<TextCache>(sdl_, fonts_);
  batch_ = std::make_unique<QuadBatch>(sdl_);
  return true;
}

void Renderer::refreshOutputSize() {
  if (window_ && sdl_) SDL_GetRendererOutputSize(sdl_, &width_, &height_);
}

void Renderer::releasePages() {
  for (SDL_Texture* t : pages_) destroyTexture(t);
  pages_.clear();
}

int Renderer::loadSprites(const std::string& dir, const std::vector<std::string>& packs) {
  pendingSprites_.reset();
  const int errors = sprites_.loadFolder(dir, packs);
  uploadPages();
  return errors;
}

void Renderer::useSprites(std::string dir, std::vector<std::string> packs) {
  pendingSprites_.emplace(std::move(dir), std::move(packs));
}

void Renderer::loadPendingSprites() {
  if (!pendingSprites_) return;
  const auto [dir, packs] = *std::exchange(pendingSprites_, std::nullopt);
  loadSprites(dir, packs);
}

void Renderer::uploadSprites() {
  loadPendingSprites();
  sprites_.build();
  uploadPages();
}

void Renderer::uploadPages() {
  releasePages();
  if (!sdl_) return;
  for (const AtlasPage& page : sprites_.atlas().pages()) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(page.pixels.data()), page.width,
                                                           page.height, 32, page.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = rgba ? createTexture(sdl_, rgba) : nullptr;
    if (!t) logError("an atlas page of " + std::to_string(page.width) + " x " + std::to_string(page.height) +
                     " cannot be uploaded");
    SDL_FreeSurface(rgba);
    pages_.push_back(t);
  }
}

void Renderer::drawFrame(Engine& engine, const View& view, const UiDrawList* ui) {
  if (!sdl_) return;
  loadPendingSprites();
  // Straight into the window's back buffer: a frame texture copied over it would cost a whole
  // screen of extra fill on a software GL.
  refreshOutputSize();
  batch_->resetStats(width_, height_);
  if (rasterise_ && !batch_->setTarget(window_ ? SDL_GetWindowSurface(window_) : surface_) && !slowPathNoted_) {
    logWarning("the window's pixels are not 32-bit: SDL's slower software geometry draws the frames");
    slowPathNoted_ = true;
  }
  // Only a GL pays a third more for a blended pixel: the rasteriser copies an opaque texel
  // whether blending or not.
  DrawContext ctx(*batch_, sprites_, pages_, *text_, width_, height_, !rasterise_);
  world_.prepare(ctx, engine, view, layers_);
  clearBackground(view);
  world_.draw(ctx);
  if (ui)
    drawUi(ctx, *ui, [&](const UiDrawCommand& c) {
      world_.drawObject(ctx, *c.subject, c.subjectCentre, c.subjectHeight, c.rect, layers_);
    });
  batch_->flush();
  text_->endFrame();
  stats_ = {batch_->drawCalls(), ctx.spritesDrawn, world_.lastItemCount(), batch_->outputsCovered()};
}

void Renderer::clearBackground(const View& view) {
  const SDL_Color top = toSdlColor(view.background);
  SDL_SetRenderDrawColor(sdl_, top.r, top.g, top.b, 255);
  SDL_RenderClear(sdl_);
  if (view.backgroundBottom.a <= 0) return;
  constexpr int kBands = 8;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);  // opaque bands: the fast fill
  for (int i = 1; i < kBands; ++i) {
    const float t = static_cast<float>(i) / (kBands - 1);
    const Color& a = view.background;
    const Color& b = view.backgroundBottom;
    const SDL_Color c = toSdlColor({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1});
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    // Only where the world's opaque sprites leave the band showing.
    const int top = height_ * i / kBands, bottom = height_ * (i + 1) / kBands;
    bandRows_.clear();
    world_.cover().visibleRows({0, static_cast<float>(top), static_cast<float>(width_), static_cast<float>(bottom - top)},
                               bandRows_);
    for (const RowSpan& rows : bandRows_) {
      const SDL_Rect band{0, static_cast<int>(rows.top), width_, static_cast<int>(rows.bottom - rows.top)};
      SDL_RenderFillRect(sdl_, &band);
    }
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::present() {
  if (!window_) return;
  SDL_RenderPresent(sdl_);
  if (paced_) waitForNextFrame();
}

void Renderer::waitForNextFrame() {
  // No vsync here: frames keep to the display's rate on the clock instead of spinning.
  SDL_DisplayMode mode;
  const int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  const auto period = std::chrono::nanoseconds(1'000'000'000 / hz);
  const auto now = std::chrono::steady_clock::now();
  nextFrame_ = now - nextFrame_ > period ? now + period : nextFrame_ + period;  // a late frame starts afresh
  std::this_thread::sleep_until(nextFrame_);
}

std::vector<Rgba> Renderer::capture() {
  std::vector<Rgba> pixels;
  if (!sdl_ || width_ <= 0 || height_ <= 0) return pixels;
  pixels.resize(size_t(width_) * height_);
  const int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4);
  if (rc != 0) {
    logError(std::string("the frame cannot be read back: ") + SDL_GetError());
    pixels.clear();
  }
  return pixels;
}

bool Renderer::screenshot(const std::string& path) {
  std::vector<Rgba> pixels = capture();
  if (pixels.empty()) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) logError("screenshot " + path + " cannot be written: " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
