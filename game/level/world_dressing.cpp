/*
 * Gives a level the look and sound of its world. A template is chosen from the layout's headers
 * and copied under the level base, and its LevelWorld then supplies the sky, music and subtitle.
 * That same LevelWorld is handed back for placeProps and paintWorld, which read their sprites and
 * variant from it. Parts of the base that are not found are skipped, while a missing template or
 * LevelWorld ends the dressing with null.
 */
#include "game/level/world_dressing.hpp"

#include <array>
#include <set>

#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/level_world.hpp"
#include "game/ui/decorations.hpp"
#include "game/ui/language_labels.hpp"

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
  // Text that is not a number becomes 0 and, like any value outside 1 to 4, falls back to the
  // first world; map 3 picks index 2, WorldCaves.
  const int map = std::atoi(layout.value("map").value_or("1").c_str());
  return kWorlds[map >= 1 && map <= 4 ? map - 1 : 0].second;
}

LevelWorld* dressLevel(Engine& e, Object& base, const LevelLayout& layout) {
  const std::string name = worldTemplateFor(layout);
  // The unknown world name has already been logged by worldTemplateFor.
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
    fog->panel_pause = base.find("CanvasPause/Panel");  // the canvas itself is always there
    fog->canvasWin = base.find("CanvasWin");
    fog->canvasFailed = base.find("CanvasFailed");
    fog->canvasLoading = base.find("CanvasLoading");
  }
  // A world without music leaves the base's own tune in place.
  if (auto* sfx = base.getComponentInChildren<SfxManager>(true); sfx && !world->music.empty()) {
    sfx->bg_musik = AudioClips::find(world->music);
    if (!sfx->bg_musik) logError(name + ": no sound '" + world->music + "' for the world's music");
  }
  if (Object* subtitle = base.find("Judul/Banner/Subtitle")) {
    if (auto* text = subtitle->getComponent<TextMesh>()) text->text = world->title;
    // The label holds both languages, so it needs the world's names too, not just the text shown
    // now.
    if (auto* label = subtitle->getComponent<ChangeTextController>()) {
      label->bahasa_inggris = world->title;
      label->bahasa_indo = world->title_id;
    }
  }
  return world;
}

void placeProps(Engine& e, Object& parent, const LevelLayout& l, Vec2 origin, const LevelWorld& world) {
  // A spacing below 1 must stop here, since it is the divisor below and 0 would be a division by
  // zero.
  if (world.props.empty() || world.propSpacing < 1) return;
  std::set<std::pair<int, int>> taken;
  for (const auto& p : l.placements) taken.insert({p.column, p.row});
  Object* props = e.createObject("Props", &parent);
  for (int r = 0; r < l.height; ++r)
    for (int c = 0; c < l.width; ++c) {
      // A prop needs ground with two cells free of ground above it, and no placement in the first
      // of them.
      if (!l.isGround(c, r) || l.isGround(c, r + 1) || l.isGround(c, r + 2) || taken.count({c, r + 1})) continue;
      // Hashes the cell in unsigned arithmetic, where overflow wraps predictably. With spacing 6,
      // cell (0, 0) hashes to 0 and gets a prop, while (1, 0) gives 73856093, remainder 5, and
      // gets none.
      const uint32_t h = (static_cast<uint32_t>(c) * 73856093u) ^ (static_cast<uint32_t>(r) * 19349663u);
      if (h % static_cast<uint32_t>(world.propSpacing) != 0) continue;
      Object* prop = e.createObject("Prop", props);
      // Centred on the tile and level with its top edge: column 4, row 2 from origin (0, 0) gives
      // (4.5, 3).
      prop->setPosition({origin.x + c + 0.5f, origin.y + r + 1});
      auto* s = prop->addComponent<SpriteRenderer>();
      // Dividing by the spacing first matters: h is a multiple of it here, so with spacing 6 and 3
      // props a plain h % 3 would always pick the first.
      s->sprite = world.props[(h / world.propSpacing) % world.props.size()];
      s->sortingLayer = "Default";
      s->sortingOrder = 1;
    }
}

void paintWorld(Object& root, const LevelWorld& world) {
  if (world.variant.empty()) return;
  // Run this once per renderer: an existing variant is kept in front of the world's, so a second
  // pass would append the world's name again.
  for (SpriteRenderer* s : root.getComponentsInChildren<SpriteRenderer>(true))
    s->variant = s->variant.empty() ? world.variant : s->variant + "@" + world.variant;
}

}  // namespace Velbrin
