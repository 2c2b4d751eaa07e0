#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

// A translucent haze over the whole output, under the canvases, while this behaviour is enabled
// on an active object. Soft-edged horizontal bands drift up and down and breathe; the look is a
// function of the game clock only, so equal runs draw equal fog.
class ScreenFog : public Behaviour {
 public:
  static void describe(TypeBuilder<ScreenFog>& type);
  Color color{0.82f, 0.86f, 0.92f, 0.3f};  // alpha: about the densest the haze gets
  int bands = 7;
  float speed = 0.12f;  // drift cycles per second

  void draw(int outputW, int outputH, double time, UiDrawList& out) const;
};

}  // namespace engine
