#include "game/level/level_scene_builder.hpp"

#include <filesystem>
#include <sstream>

#include "engine/audio/audio_clip.hpp"
#include "engine/content/content_library.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/ui/sfx_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
struct Origin {
  float x = 0, y = 0;
};

bool readFloats(const std::string& text, float* out, int n) {
  std::istringstream in(text);
  for (int k = 0; k < n; ++k)
    if (!(in >> out[k])) return false;
  std::string rest;
  return !(in >> rest);
}

// Which ground sprite a tile shows, by its neighbours.
std::string groundSprite(const LevelLayout& l, int c, int r) {
  const bool open = !l.isGround(c, r + 1);
  if (!open) return "ground_fill";
  const bool left = !l.isGround(c - 1, r), right = !l.isGround(c + 1, r);
  if (left && !right) return "ground_top_left";
  if (right && !left) return "ground_top_right";
  return "ground_top";
}

void buildGround(Engine& e, Object* parent, const LevelLayout& l, Origin o) {
  const int groundLayer = Layers::index("Ground");
  for (const auto& rect : l.groundRects()) {
    Object* g = e.createObject("Ground", parent);
    g->setTag("ground");
    g->setLayer(groundLayer);
    g->setPosition({o.x + rect.column + rect.width / 2.0f, o.y + rect.row + rect.height / 2.0f});
    auto* box = g->addComponent<BoxCollider2D>();
    box->size = {static_cast<float>(rect.width), static_cast<float>(rect.height)};
    box->friction = 0;
  }
  Object* tiles = e.createObject("Tiles", parent);
  for (int r = 0; r < l.height; ++r)
    for (int c = 0; c < l.width; ++c) {
      if (!l.isGround(c, r)) continue;
      Object* t = e.createObject("Tile", tiles);
      t->setPosition({o.x + c + 0.5f, o.y + r + 0.5f});
      auto* s = t->addComponent<SpriteRenderer>();
      s->sprite = groundSprite(l, c, r);
      s->sortingLayer = "Default";
    }
}

void placeTemplates(Engine& e, Object* parent, const LevelLayout& l, Origin o) {
  for (const auto& p : l.placements) {
    const std::string name = p.meaning.substr(std::string("prefab:").size());
    Object* t = e.loadTemplate(name);
    if (!t) {
      logError(l.file + ": glyph '" + std::string(1, p.glyph) + "': no template '" + name + "'");
      continue;
    }
    Object* copy = e.instantiate(*t, Vec2{o.x + p.column + 0.5f, o.y + p.row + 0.5f}, 0, parent);
    if (copy) copy->setName(t->name());
  }
}

// The header's values go onto the level base's behaviours before any of them is created.
void applyHeader(Object* base, const LevelLayout& l, Origin o) {
  if (auto* gm = base->getComponentInChildren<GameManager>(true)) {
    if (auto map = l.value("map")) {
      int m = std::atoi(map->c_str());
      if (m >= 1 && m <= 4) gm->map = static_cast<Map>(m - 1);
      else logError(l.file + ": header 'map': expected 1 to 4, found '" + *map + "'");
    }
    gm->LastLevel = l.value("last_level").value_or("false") == "true";
  }
  if (auto music = l.value("music")) {
    if (auto* sfx = base->getComponentInChildren<SfxManager>(true)) {
      sfx->bg_musik = AudioClips::find(*music);
      if (!sfx->bg_musik) logError(l.file + ": header 'music': no sound '" + *music + "'");
    }
  }
  if (auto* cam = base->getComponentInChildren<LevelCamera>(true)) {
    float b[4] = {o.x, o.y, static_cast<float>(l.width), static_cast<float>(l.height)};
    if (auto bounds = l.value("bounds"); bounds && !readFloats(*bounds, b, 4))
      logError(l.file + ": header 'bounds': expected 'x y width height', found '" + *bounds + "'");
    cam->_levelBounds = {b[0], b[1], b[2], b[3]};
  }
  if (auto title = l.value("title"))
    if (Object* judul = base->find("Judul"))
      if (auto* text = judul->getComponentInChildren<TextMesh>(true)) text->text = *title;
}
}  // namespace

bool LevelSceneBuilder::build(Engine& e, const LevelLayout& l) {
  Origin o;
  if (auto origin = l.value("origin")) {
    float v[2];
    if (readFloats(*origin, v, 2)) o = {v[0], v[1]};
    else logError(l.file + ": header 'origin': expected 'x y', found '" + *origin + "'");
  }
  Object* baseTemplate = e.loadTemplate("LevelBase");
  if (!baseTemplate) return false;
  Object* base = e.instantiate(*baseTemplate);
  base->setName("Level");
  applyHeader(base, l, o);
  Object* world = e.createObject("World");
  buildGround(e, world, l, o);
  placeTemplates(e, world, l, o);
  return true;
}

void LevelSceneBuilder::install() {
  ContentLibrary::addSceneSource([](Engine& e, const SceneInfo& scene) {
    const std::string file = ContentLibrary::path("levels/" + scene.name + ".level");
    if (!std::filesystem::exists(file)) return false;
    if (auto layout = LevelLayout::load(file)) build(e, *layout);
    return true;
  });
}

}  // namespace Velbrin
