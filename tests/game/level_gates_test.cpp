#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/level_layout.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/register_types.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/game_fixture.hpp"

// Every gate of the shipped levels holds: from where the hero drops in, no way through the free
// tiles reaches a section's barrier without crossing its trigger line, and none reaches the finish
// past the barrier once it is shut. The search ignores how high the hero can jump, so a roof that
// stops below the top edge, or a line that a bounce could clear, fails it.
namespace Velbrin::testing {
namespace {
using engine::LevelLayout;
using engine::Object;

std::string contentDir() {
  const char* dir = std::getenv("VELBRIN_CONTENT");
  return dir ? dir : VELBRIN_CONTENT_DIR;
}

// The scenes of the build list that are drawn as layouts.
std::vector<std::string> layoutLevels() {
  std::ifstream in(contentDir() + "/build.json");
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array())
    for (const auto& n : doc["scenes"])
      if (n.is_string() && std::filesystem::exists(contentDir() + "/levels/" + n.get<std::string>() + ".level"))
        names.push_back(n.get<std::string>());
  return names;
}

struct Cell {
  int column, row;
};

// The grid's tiles as the hero could move through them: ground is solid, and so is whatever a test
// adds (a line it must not cross, a shut barrier).
class Passages {
 public:
  Passages(const LevelLayout& l, engine::Vec2 origin) : layout_(l), origin_(origin) {}

  Cell cellAt(engine::Vec2 p) const {
    return {static_cast<int>(std::floor(p.x - origin_.x)), static_cast<int>(std::floor(p.y - origin_.y))};
  }
  // The tiles of the object's column that its box covers from bottom to top.
  std::vector<Cell> covered(const Object& o) const {
    std::vector<Cell> cells;
    auto* box = o.getComponent<engine::BoxCollider2D>();
    if (!box) return cells;
    const engine::Vec2 at = o.position() + box->offset;
    const float low = at.y - box->size.y / 2 - origin_.y, high = at.y + box->size.y / 2 - origin_.y;
    const int column = cellAt(at).column;
    for (int r = static_cast<int>(std::ceil(low - 1e-3f)); r + 1 <= high + 1e-3f; ++r) cells.push_back({column, r});
    return cells;
  }
  // Which tiles can be reached from `start` with `closed` shut, moving between free neighbours
  // inside the grid (past its sides there is no ground, above it the top edge).
  std::vector<bool> reach(Cell start, const std::vector<Cell>& closed) const {
    const int w = layout_.width, h = layout_.height;
    std::vector<bool> shut(w * h), seen(w * h);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) shut[r * w + c] = layout_.isGround(c, r);
    for (Cell c : closed)
      if (inside(c)) shut[c.row * w + c.column] = true;
    std::deque<Cell> todo;
    if (inside(start) && !shut[start.row * w + start.column]) todo.push_back(start);
    while (!todo.empty()) {
      Cell c = todo.front();
      todo.pop_front();
      if (!inside(c) || shut[c.row * w + c.column] || seen[c.row * w + c.column]) continue;
      seen[c.row * w + c.column] = true;
      todo.insert(todo.end(), {{c.column + 1, c.row}, {c.column - 1, c.row}, {c.column, c.row + 1}, {c.column, c.row - 1}});
    }
    return seen;
  }
  bool reached(const std::vector<bool>& seen, Cell c) const { return inside(c) && seen[c.row * layout_.width + c.column]; }

 private:
  bool inside(Cell c) const { return c.column >= 0 && c.row >= 0 && c.column < layout_.width && c.row < layout_.height; }
  const LevelLayout& layout_;
  engine::Vec2 origin_;
};

class ShippedGates : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedGates() { engine::registerPhysicsTypes(); }
};

TEST_P(ShippedGates, NoWayPastAGateAvoidsItsLineOrItsShutBarrier) {
  const std::string scene = GetParam();
  auto layout = LevelLayout::load(contentDir() + "/levels/" + scene + ".level");
  ASSERT_TRUE(layout);
  engine::Vec2 origin{0, 0};
  if (auto o = layout->value("origin")) std::istringstream(*o) >> origin.x >> origin.y;
  ASSERT_TRUE(eng().scenes().loadScene(scene));
  frames(2);

  // The level is closed above along the whole grid, and the hero drops in under that edge.
  Object* edge = eng().findObject("World/TopEdge");
  ASSERT_TRUE(edge);
  auto* edgeBox = edge->getComponent<engine::BoxCollider2D>();
  ASSERT_TRUE(edgeBox);
  const float gridTop = origin.y + layout->height;
  EXPECT_FLOAT_EQ(edge->position().y + edgeBox->offset.y - edgeBox->size.y / 2, gridTop);
  EXPECT_FLOAT_EQ(edgeBox->size.x, static_cast<float>(layout->width));
  auto* hero = eng().findObjectOfType<PlayerController>();
  ASSERT_TRUE(hero);
  auto* body = hero->object().getComponent<engine::BoxCollider2D>();
  ASSERT_TRUE(body);
  EXPECT_LT(hero->object().position().y + body->offset.y + body->size.y / 2, gridTop) << "the hero drops in under the top edge";

  const Passages grid(*layout, origin);
  const Cell start = grid.cellAt(hero->object().position() + body->offset);
  std::optional<Cell> finish;
  for (const auto& p : layout->placements)
    if (layout->legend.at(p.glyph).name == "FinishLine") finish = Cell{p.column, p.row};
  ASSERT_TRUE(finish) << "the level has its finish line";
  ASSERT_TRUE(grid.reached(grid.reach(start, {}), *finish)) << "the finish can be reached at all";

  auto* gates = UnlockLockedManager::i.get();
  ASSERT_TRUE(gates);
  for (int k = 0; k < LevelLayout::kSections; ++k) {
    const LockedManager& section = gates->section(k);
    if (!section.batas && !section.batas_trigger) continue;
    ASSERT_TRUE(section.batas && section.batas_trigger) << "section " << k << " has both a barrier and a line";
    const std::vector<Cell> line = grid.covered(*section.batas_trigger), barrier = grid.covered(*section.batas);
    ASSERT_FALSE(line.empty());
    ASSERT_FALSE(barrier.empty());
    const auto avoidingTheLine = grid.reach(start, line);
    EXPECT_FALSE(std::any_of(barrier.begin(), barrier.end(), [&](Cell c) { return grid.reached(avoidingTheLine, c); }))
        << "section " << k << ": the barrier at column " << barrier.front().column << " is reached over or around its line";
    EXPECT_FALSE(grid.reached(grid.reach(start, barrier), *finish))
        << "section " << k << ": the finish is reached past the shut barrier (over its roof?)";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedGates, ::testing::ValuesIn(layoutLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Velbrin::testing
