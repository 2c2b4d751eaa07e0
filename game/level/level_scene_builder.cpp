#include "game/level/level_scene_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/content/content_library.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/gates/lock_batas.hpp"
#include "game/level/gates/sesion.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/level/level_world.hpp"
#include "game/level/world_dressing.hpp"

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

// Where the physics stays exact: a level placed near the float's limits breaks the world's sums.
constexpr float kWorldLimit = 100000;

// `n` numbers within the world's limits; sizes (from `firstSize` on) must not be negative.
bool readPlace(const std::string& text, float* out, int n, int firstSize) {
  float v[4];
  if (!readFloats(text, v, n)) return false;
  for (int k = 0; k < n; ++k)
    if (!(std::fabs(v[k]) <= kWorldLimit) || (k >= firstSize && v[k] < 0)) return false;
  std::copy(v, v + n, out);
  return true;
}

// Which ground sprite a tile shows, by its open neighbours. The grid's bottom row runs on below
// the level, so it shows no underside.
std::string groundSprite(const LevelLayout& l, int c, int r) {
  const bool up = !l.isGround(c, r + 1), down = r > 0 && !l.isGround(c, r - 1);
  const bool left = !l.isGround(c - 1, r), right = !l.isGround(c + 1, r);
  if (up) {
    if (left && !right) return "ground_top_left";
    if (right && !left) return "ground_top_right";
    return "ground_top";
  }
  if (left && !right) return "ground_left";
  if (right && !left) return "ground_right";
  if (down) return "ground_bottom";
  return "ground_fill";
}

void addGroundBox(Engine& e, Object* parent, const char* name, Vec2 centre, Vec2 size) {
  Object* g = e.createObject(name, parent);
  g->setTag("ground");
  g->setLayer(Layers::index("Ground"));
  g->setPosition(centre);
  auto* box = g->addComponent<BoxCollider2D>();
  box->size = size;
  box->friction = 0;
}

void buildGround(Engine& e, Object* parent, const LevelLayout& l, Origin o) {
  for (const auto& rect : l.groundRects())
    addGroundBox(e, parent, "Ground", {o.x + rect.column + rect.width / 2.0f, o.y + rect.row + rect.height / 2.0f},
                 {static_cast<float>(rect.width), static_cast<float>(rect.height)});
  // The level is closed above, so no jump or stomp's bounce carries the hero over the top of the
  // grid, and a cave roof that reaches the top cannot be walked over.
  addGroundBox(e, parent, "TopEdge", {o.x + l.width / 2.0f, o.y + l.height + 0.5f},
               {static_cast<float>(l.width), 1});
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

// Settings name a field of the copy ("field" or "Type.field"), found on the copy's root or its
// children; values are JSON ("3", "true", "[1, 2]", "\"a b\"") or else a bare word.
class Placer : public FieldContext {
 public:
  Placer(Engine& e, Object* world, const LevelLayout& l) : engine_(e), world_(world), layout_(l) {}

  Object* place(const LevelLayout::Placement& p, const std::string& templateName, Origin o) {
    Object* t = engine_.loadTemplate(templateName);
    if (!t) {
      logError(layout_.where(p.line, p.lineColumn,
                             std::string("glyph '") + p.glyph + "': no template '" + templateName + "'"));
      return nullptr;
    }
    Object* copy = engine_.instantiate(*t, Vec2{o.x + p.column + 0.5f, o.y + p.row + 0.5f}, 0, world_);
    if (!copy) return nullptr;
    copy->setName(t->name());
    const auto& entry = layout_.legend.at(p.glyph);
    for (const auto& s : entry.settings)
      if (s.key == "name") {
        if (!named_.emplace(s.value, p.glyph).second)
          logError(layout_.where(p.line, p.lineColumn, "the name '" + s.value + "' is placed more than once"));
        copy->setName(s.value);
      }
    pending_.push_back({copy, &entry});
    return copy;
  }

  // After every copy exists, so references between them resolve.
  void applySettings() {
    for (const auto& [copy, entry] : pending_)
      for (const auto& s : entry->settings)
        if (s.key != "name") apply(*copy, s);
  }

  Object* resolvePath(std::string_view path) override {
    if (Object* o = world_->find(path)) return o;
    return engine_.findObject(path);
  }
  Object* resolveTemplate(std::string_view name) override { return engine_.loadTemplate(name); }

 private:
  void apply(Object& copy, const LevelLayout::Setting& s) {
    const size_t dot = s.key.find('.');
    const std::string type = dot == std::string::npos ? "" : s.key.substr(0, dot);
    const std::string field = dot == std::string::npos ? s.key : s.key.substr(dot + 1);
    Json value = Json::parse(s.value, nullptr, false);
    if (value.is_discarded() || s.value[0] == '@') value = s.value;
    for (Behaviour* b : copy.getComponentsInChildren<Behaviour>(true)) {
      if (!type.empty() && b->type().name != type) continue;
      const FieldInfo* f = b->type().field(field);
      if (!f) continue;
      if (auto err = f->read(*b, value, *this); !err.empty())
        logError(layout_.where(s.line, s.column, "'" + s.key + "': " + err));
      return;
    }
    logError(layout_.where(s.line, s.column, "'" + copy.name() + "' has no field '" + s.key + "'"));
  }

  Engine& engine_;
  Object* world_;
  const LevelLayout& layout_;
  std::map<std::string, char> named_;
  std::vector<std::pair<Object*, const LevelLayout::LegendEntry*>> pending_;
};

// The traps go under one object, "Rintangan", whose sounds the result panels pause. They are known
// by their behaviour types' names (the hazards sit above this folder).
bool isObstacle(const Object& o) {
  for (const Behaviour* b : o.getComponentsInChildren<Behaviour>(true)) {
    const std::string& type = b->type().name;
    if (type == "blade" || type == "saw" || type == "swingAxe" || type == "PadFall") return true;
  }
  return false;
}

void gatherObstacles(Engine& e, Object& world) {
  Object* obstacles = e.createObject("Rintangan", &world);
  for (Object* copy : std::vector<Object*>(world.children().begin(), world.children().end()))
    if (copy != obstacles && isObstacle(*copy)) copy->setParent(obstacles);
}

// A trigger line stands from its tile up to the top edge: no jump or bounce carries the hero over it.
void reachTopEdge(Object& line, const LevelLayout& l, int row) {
  auto* box = line.getComponent<BoxCollider2D>();
  if (!box) return;
  box->size.y = static_cast<float>(l.height - row);
  box->offset.y = box->size.y / 2 - 0.5f;
}

int sectionOf(const Object& o) {
  // A boss arena is one copy whose boss sits among its children.
  if (auto* member = o.getComponentInChildren<SectionMember>(true)) return static_cast<int>(member->section());
  return -1;
}

// Copies for every placed glyph; the barriers and trigger lines of sections become the records of
// the level's gate manager, and each section lists the enemies that carry its number.
void placeTemplates(Engine& e, Object* world, const LevelLayout& l, Origin o) {
  using Kind = LevelLayout::LegendEntry::Kind;
  Placer placer(e, world, l);
  std::vector<Object*> enemies;
  std::array<Object*, LevelLayout::kSections> barriers{}, lines{};
  for (const auto& p : l.placements) {
    const auto& entry = l.legend.at(p.glyph);
    const std::string name =
        entry.kind == Kind::Prefab ? entry.name : entry.kind == Kind::Barrier ? "GateBarrier" : "GateTrigger";
    Object* copy = placer.place(p, name, o);
    if (!copy || entry.kind == Kind::Prefab) {
      if (copy) enemies.push_back(copy);
      continue;
    }
    auto& slot = entry.kind == Kind::Barrier ? barriers[entry.section] : lines[entry.section];
    if (slot) {
      logError(l.where(p.line, p.lineColumn, std::string("section ") + std::to_string(entry.section) + " has a " +
                                                 (entry.kind == Kind::Barrier ? "barrier" : "trigger line") +
                                                 " already"));
      continue;
    }
    slot = copy;
    if (auto* line = copy->getComponent<LockBatas>()) line->sesion = static_cast<Sesion>(entry.section);
    if (entry.kind == Kind::Trigger) reachTopEdge(*copy, l, p.row);
  }
  placer.applySettings();

  Object* managerTemplate = e.loadTemplate("GateManager");
  Object* managerObject = managerTemplate ? e.instantiate(*managerTemplate, std::nullopt, 0, world) : nullptr;
  auto* manager = managerObject ? managerObject->getComponent<UnlockLockedManager>() : nullptr;
  if (!manager) return;
  managerObject->setName("GateManager");
  for (int k = 0; k < LevelLayout::kSections; ++k) {
    LockedManager& section = manager->section(k);
    section.batas = barriers[k];
    section.batas_trigger = lines[k];
    if (!barriers[k] && !lines[k]) continue;
    for (Object* enemy : enemies)
      if (sectionOf(*enemy) == k) section.enemy.emplace_back(enemy);
    // A closed barrier with nothing to beat would shut the hero in for good.
    if (section.enemy.empty() && barriers[k])
      logError(l.file + ": section " + std::to_string(k) + " has a barrier but no enemies");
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
    if (auto bounds = l.value("bounds"); bounds && !readPlace(*bounds, b, 4, 2))
      logError(l.file + ": header 'bounds': expected 'x y width height' within 100000, the sizes not negative, found '" +
               *bounds + "'; the grid's bounds are used");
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
    if (readPlace(*origin, v, 2, 2)) o = {v[0], v[1]};
    else logError(l.file + ": header 'origin': expected 'x y' within 100000, found '" + *origin + "'; 0 0 is used");
  }
  Object* baseTemplate = e.loadTemplate("LevelBase");
  if (!baseTemplate) return false;
  Object* base = e.instantiate(*baseTemplate);
  base->setName("Level");
  const LevelWorld* look = dressLevel(e, *base, l);
  applyHeader(base, l, o);
  Object* world = e.createObject("World");
  buildGround(e, world, l, o);
  if (look) placeProps(e, *world, l, {o.x, o.y}, *look);
  placeTemplates(e, world, l, o);
  gatherObstacles(e, *world);
  if (look) paintWorld(*world, *look);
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
