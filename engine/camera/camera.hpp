#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

// An orthographic view centred on its object. Screen coordinates are output pixels, origin top
// left, y down; world y is up. The object's rotation does not turn the view.
class Camera : public Behaviour {
 public:
  static void describe(TypeBuilder<Camera>& type);
  Camera();
  ~Camera() override;

  float orthographicSize = 5;  // half the view height, world units
  float depth = 0;             // cameras draw in increasing depth
  Color backgroundColor{0.36f, 0.62f, 0.86f, 1};
  // With alpha above 0, the background runs in bands from backgroundColor at the top to this at
  // the bottom (a sky); plain fills, far cheaper than a picture stretched over the output.
  Color backgroundColorBottom{0, 0, 0, 0};
  Vec2 viewOffset;  // added to the object's position for the view (shake); set by CameraBrain

  // The camera tagged "MainCamera" of highest depth, else the camera of highest depth, among the
  // enabled cameras on active objects; null when there is none.
  static Camera* main();

  // The size of the output the game draws to (the window, the phone's screen); set by the
  // renderer. 1280 × 720 until then.
  static void setScreenSize(Vec2 pixels);
  static Vec2 screenSize();

  Vec2 viewCentre() const;
  float aspect(Vec2 output = screenSize()) const;      // width / height
  Vec2 halfExtents(Vec2 output = screenSize()) const;  // (size × aspect, size), world units
  Vec2 worldToScreen(Vec2 world, Vec2 output = screenSize()) const;
  Vec2 screenToWorld(Vec2 screen, Vec2 output = screenSize()) const;
};

}  // namespace engine
