/*
 * Keeps a list of the constructed cameras, picks the main one from it, and converts between world
 * units and output pixels. Both conversions use one scale, taken from the view height alone, so a
 * wider output shows more of the world to the sides.
 */
#include "engine/camera/camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
namespace {
// Every camera that exists, so main() needs no walk over the scene. Kept from construction, not
// from onEnable: a behaviour's onCreate may ask for the main camera before the camera's own.
std::vector<Camera*>& cameras() {
  static std::vector<Camera*> all;
  return all;
}
Vec2 g_screen{1280, 720};

float pixelsPerUnit(const Camera& c, Vec2 output) {
  // An orthographicSize of 5 on 720 pixels gives 72 pixels a unit; the floor keeps a size of 0
  // from dividing by zero.
  return output.y / (2 * std::max(c.orthographicSize, 1e-6f));
}
}  // namespace

Camera::Camera() { cameras().push_back(this); }
Camera::~Camera() { std::erase(cameras(), this); }

Camera* Camera::main() {
  Camera* best = nullptr;
  bool bestTagged = false;
  for (Camera* c : cameras()) {
    if (c->isDestroyed() || !c->enabled() || !c->object().activeInHierarchy()) continue;
    bool tagged = c->object().compareTag("MainCamera");
    // A tagged camera beats an untagged one of higher depth; on equal tag and depth the one
    // constructed first stays.
    if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
      best = c;
      bestTagged = tagged;
    }
  }
  return best;
}

void Camera::setScreenSize(Vec2 pixels) {
  if (pixels.x >= 1 && pixels.y >= 1) g_screen = pixels;
}
Vec2 Camera::screenSize() { return g_screen; }

Vec2 Camera::viewCentre() const { return object().position() + viewOffset; }

float Camera::aspect(Vec2 output) const { return output.y > 0 ? output.x / output.y : 1.0f; }

Vec2 Camera::halfExtents(Vec2 output) const { return {orthographicSize * aspect(output), orthographicSize}; }

Vec2 Camera::worldToScreen(Vec2 world, Vec2 output) const {
  Vec2 d = (world - viewCentre()) * pixelsPerUnit(*this, output);
  // The y axis turns over: on 1280 × 720 at 72 pixels a unit, one unit right and up of the centre
  // is (712, 288).
  return {output.x / 2 + d.x, output.y / 2 - d.y};
}

Vec2 Camera::screenToWorld(Vec2 screen, Vec2 output) const {
  float ppu = pixelsPerUnit(*this, output);
  return viewCentre() + Vec2{(screen.x - output.x / 2) / ppu, (output.y / 2 - screen.y) / ppu};
}

void Camera::describe(TypeBuilder<Camera>& type) {
  ENGINE_FIELDS(type, orthographicSize, depth, backgroundColor, backgroundColorBottom);
}

}  // namespace engine
