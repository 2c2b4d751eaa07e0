#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
}

namespace Velbrin {

// An axis-aligned rectangle in world units.
struct WorldRect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
};

// On the main camera: follows the hero with an offset after all other per-frame work, and keeps
// the view inside the level's rectangle when asked.
class LevelCamera : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LevelCamera>& type);
  static inline engine::Ref<LevelCamera> i;

  engine::Ref<engine::Object> Target;
  engine::Vec2 Offset{2, 0};
  WorldRect _levelBounds;
  WorldRect _screenExtents;
  engine::Ref<engine::Camera> _camera;
  bool _useBoundRestrictions = true;
  float depth = -10;

  engine::Camera* Camera() const;

  void onCreate() override;
  void onStart() override;
  void lateUpdate() override;

  static void useBoundRestrictions(bool value);
  void SetTarget(engine::Object* t);
  // The camera position for the followed point p, inside the bounds when they are on.
  engine::Vec2 clampToBounds(engine::Vec2 p) const;

 private:
  void measureScreen();  // the view's extents at the output's current shape
};

}  // namespace Velbrin

namespace engine {
template <>
struct FieldCodec<Velbrin::WorldRect> {
  static std::string read(Velbrin::WorldRect& v, const Json& j, FieldContext&);
  static void copy(Velbrin::WorldRect& d, const Velbrin::WorldRect& s, const CloneMap&) { d = s; }
};
}  // namespace engine
