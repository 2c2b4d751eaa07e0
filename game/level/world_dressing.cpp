#include "game/level/world_dressing.hpp"

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/level/level_world.hpp"
#include "game/ui/decorations.hpp"
#include "game/ui/sfx_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
// Map 1 to 4, in order.
constexpr std::array<std::pair<const char*, const char*>, 4> kWorlds = {{
    {"valley", "WorldValley"}, {"woods", "WorldWoods"}, {"caves", "WorldCaves"}, {"fortress", "WorldFortress"}}};
}  // namespace

std::string worldTemplateFor(const LevelLayout& layout) {
  if (auto world = layout.value("world")) {
    for (const auto& [name, templ] : kWorlds)
      if (*world == name) return templ;
    logError(layout.file + ": header 'world': expected valley, woods, caves or fortress, found '" + *world + "'");
    return {};
  }
  const int map = std::atoi(layout.value("map").value_or("1").c_str());
  return kWorlds[map >= 1 && map <= 4 ? map - 1 : 0].second;
}

LevelWorld* dressLevel(Engine& e, Object& base, const LevelLayout& layout) {
  const std::string name = worldTemplateFor(layout);
  if (name.empty()) return nullptr;
  Object* templ = e.loadTemplate(name);
  if (!templ) {
    logError(layout.file + ": no world template '" + name + "'");
    return nullptr;
  }
  Object* copy = e.instantiate(*templ, Vec2{0, 0}, 0, &base);
  copy->setName(name);
  auto* world = copy->getComponent<LevelWorld>();
  if (!world) {
    logError(name + ": the world template has no LevelWorld on its root");
    return nullptr;
  }
  if (Object* camera = base.find("Main Camera")) {
    if (Object* backdrop = copy->find("Backdrop")) backdrop->setParent(camera, false);
    if (auto* cam = camera->getComponent<Camera>()) {
      cam->backgroundColor = world->sky;
      cam->backgroundColorBottom = world->skyBottom;
    }
  }
  // The fog clears behind the level's own panels.
  for (FogController* fog : copy->getComponentsInChildren<FogController>(true)) {
    fog->panel_pause = base.find("CanvasPause");
    fog->canvasWin = base.find("CanvasWin");
    fog->canvasFailed = base.find("CanvasFailed");
    fog->canvasLoading = base.find("CanvasLoading");
  }
  if (auto* sfx = base.getComponentInChildren<SfxManager>(true); sfx && !world->music.empty()) {
    sfx->bg_musik = AudioClips::find(world->music);
    if (!sfx->bg_musik) logError(name + ": no sound '" + world->music + "' for the world's music");
  }
  if (Object* subtitle = base.find("Judul/Banner/Subtitle"))
    if (auto* text = subtitle->getComponent<TextMesh>()) text->text = world->title;
  return world;
}

void paintWorld(Object& root, const LevelWorld& world) {
  if (world.variant.empty()) return;
  for (SpriteRenderer* s : root.getComponentsInChildren<SpriteRenderer>(true)) s->variant = world.variant;
}

}  // namespace Velbrin
