/*
 * Places the camera each frame at its target plus an offset, then pulls it back so the view stays
 * within the level's rectangle. The view's extents are measured again before each clamp, and the
 * target defaults to the hero at start.
 */
#include "game/level/level_camera.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {
using namespace engine;

void LevelCamera::onCreate() {
  claimSceneInstance(this, i);
  _camera = object().getComponent<engine::Camera>();
  measureScreen();
}

// The view's extents follow the window: a resize (or a phone turned) changes the aspect, and the
// limits must keep the level's walls at the view's edges.
void LevelCamera::measureScreen() {
  if (!_camera) return;
  float s = _camera->orthographicSize, a = _camera->aspect();
  // The extents are relative to the camera's centre: a size of 5 at aspect 2 gives x from -10 to
  // 10 and y from -5 to 5.
  _screenExtents = {-s * a, -s, 2 * s * a, 2 * s};
}

void LevelCamera::onStart() {
  Offset = {2, 0};
  if (PlayerController::i) Target = &PlayerController::i->object();
}

engine::Camera* LevelCamera::Camera() const { return _camera.get(); }

void LevelCamera::lateUpdate() {
  if (!Target) return;  // the hero was removed: the view stays where it is
  Vec2 p = Target->position() + Offset;
  measureScreen();
  if (_useBoundRestrictions) p = clampToBounds(p);
  object().setPosition(p);
}

// With a right bound of 100 and a half view of 10, x = 95 overshoots by 5 and becomes 90. The left
// and bottom checks run last on the corrected point, so in a level smaller than the view those
// edges win.
Vec2 LevelCamera::clampToBounds(Vec2 p) const {
  const WorldRect& e = _screenExtents;
  const WorldRect& b = _levelBounds;
  if (float over = p.x + e.xMax() - b.xMax(); over > 0) p.x -= over;
  if (float under = p.x + e.xMin() - b.xMin(); under < 0) p.x -= under;
  if (float over = p.y + e.yMax() - b.yMax(); over > 0) p.y -= over;
  if (float under = p.y + e.yMin() - b.yMin(); under < 0) p.y -= under;
  return p;
}

void LevelCamera::useBoundRestrictions(bool value) {
  if (i) i->_useBoundRestrictions = value;
}

// Jumps to the target without clamping; the next lateUpdate applies the bounds. Null stops the
// following.
void LevelCamera::SetTarget(Object* t) {
  Target = t;
  if (t) object().setPosition(t->position() + Offset);
}

void LevelCamera::describe(engine::TypeBuilder<LevelCamera>& type) {
  ENGINE_FIELDS(type, Target, Offset, _levelBounds, _useBoundRestrictions, depth);
}

}  // namespace Velbrin

namespace engine {
std::string FieldCodec<Velbrin::WorldRect>::read(Velbrin::WorldRect& v, const Json& j, FieldContext&) {
  if (!j.is_array() || j.size() != 4 || !std::all_of(j.begin(), j.end(), [](const Json& x) { return x.is_number(); }))
    return jsonTypeError("[x, y, width, height]", j);
  v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return {};
}
}  // namespace engine
