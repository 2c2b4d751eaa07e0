#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class CanvasRenderMode {
  ScreenSpaceOverlay,  // on top of everything
  ScreenSpaceCamera,   // over the world; ordered with the overlays by sortOrder, first on a tie
  WorldSpace,          // a rect in the world (its RectTransform, world units), seen through the camera
};

enum class CanvasScaleMode {
  ConstantPixelSize,    // scaleFactor pixels per canvas unit
  ScaleWithScreenSize,  // the reference resolution is stretched to the output
};

// How ScaleWithScreenSize stretches the reference resolution to an output of another shape.
enum class CanvasScreenMatch {
  MatchWidthOrHeight,  // by matchWidthOrHeight
  Expand,              // the whole reference fits: the output's other side gets more room
};

// The root of a UI tree. A disabled canvas, or one on an inactive object, draws nothing and takes
// no pointer. Screen-space canvases fill the output; their size in canvas units is the output size
// divided by scaleFor(). Canvases below another canvas belong to it (its order, its scale) and
// their enabled flag hides their own part of the tree.
class Canvas : public Behaviour {
 public:
  static void describe(TypeBuilder<Canvas>& type);
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortOrder = 0;  // higher draws later (on top) among canvases of the same mode
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920, 1080};
  // Expand: a layout made for the reference shape stays whole on a 4:3 tablet and a 19.5:9 phone.
  CanvasScreenMatch screenMatchMode = CanvasScreenMatch::Expand;
  // MatchWidthOrHeight: 0 matches the width, 1 the height, between them a blend (in log space, so halfway
  // between double width and half height is no scaling).
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1;  // ConstantPixelSize only

  // Output pixels per canvas unit for an output of w × h pixels.
  float scaleFor(int w, int h) const;
};

}  // namespace engine
