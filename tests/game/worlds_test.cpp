/*
 * Checks that a level's map number or named world decides its scenery, sound and monsters, at
 * three depths: a parsed layout text, the shipped levels run in a Session without a display, and
 * screenshots taken by the executable. ShippedLevel carries the middle group: a test loads a level
 * by build index, then looks up objects in the running scene by path or type. Lookups are made
 * anew after each load, and values to be compared across levels are copied out first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/level_world.hpp"
#include "game/level/world_dressing.hpp"
#include "app/session.hpp"
#include "game/ui/decorations.hpp"
#include "game/ui/game_language_manager.hpp"
#include "tests/game/game_fixture.hpp"
#include "tests/game/run_report.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;

class WorldsTest : public GameTest {};

// The shipped game, started as the app starts it (no drawing), with one level loaded.
class ShippedLevel {
 public:
  ShippedLevel() : session_(settings()) {}
  // Clearing the log first makes later error counts cover this load alone. The three frames give
  // the new scene time to start and update before a test inspects it. The result is the session's
  // own state, so callers assert it before looking anything up.
  bool load(int buildIndex) {
    Log::clear();
    session_.engine().scenes().loadScene(buildIndex);
    for (int i = 0; i < 3; ++i) session_.engine().runFrame(1.0f / 60);
    return session_.ok();
  }
  engine::Engine& eng() { return session_.engine(); }
  engine::SettingsStore& store() { return session_.store(); }
  // Gives an empty text when the level, the banner path or the text component is absent, so a
  // broken hierarchy shows up as a failed comparison and not as a crash.
  std::string subtitle() {
    engine::Object* level = eng().findObject("Level");
    engine::Object* o = level ? level->find("Judul/Banner/Subtitle") : nullptr;
    auto* t = o ? o->getComponent<engine::TextMesh>() : nullptr;
    return t ? t->text : "";
  }
  LevelWorld* world() { return eng().findObjectOfType<LevelWorld>(); }
  engine::Color sky() {
    engine::Object* cam = eng().findObject("Level/Main Camera");
    auto* c = cam ? cam->getComponent<engine::Camera>() : nullptr;
    return c ? c->backgroundColor : engine::Color{};
  }
  std::vector<std::string> backdropSprites() {
    std::vector<std::string> out;
    if (engine::Object* b = eng().findObject("Level/Main Camera/Backdrop"))
      for (auto* s : b->getComponentsInChildren<engine::SpriteRenderer>()) out.push_back(s->sprite);
    return out;
  }

 private:
  // Static because it runs in the constructor's initializer list, before session_ exists.
  static SessionSettings settings() {
    SessionSettings s;
    s.contentDir = VELBRIN_CONTENT_DIR;
    s.display = false;
    return s;
  }
  Session session_;
};

// A layout's world comes from its "world" header, else from its map; an unknown world names the
// file and what it found.
TEST_F(WorldsTest, LayoutPicksItsWorldByMapOrByName) {
  struct Case {
    const char* header;
    const char* world;
  };
  const Case cases[] = {{"map: 1", "WorldValley"},      {"map: 2", "WorldWoods"},
                        {"map: 3", "WorldCaves"},       {"map: 4", "WorldFortress"},
                        {"map: 1\nworld: caves", "WorldCaves"}, {"map: 4\nworld: lava", ""}};
  for (const Case& c : cases) {
    Log::clear();
    // The smallest layout that parses: the header under test, a legend with one symbol and a map
    // of one cell. An unknown world does not fail the parse, as the assertion below holds for the
    // lava row too.
    auto layout = engine::LevelLayout::parse(std::string(c.header) + "\nlegend:\n  # = ground\n---\n#\n", "t.level");
    ASSERT_TRUE(layout) << c.header;
    EXPECT_EQ(worldTemplateFor(*layout), c.world) << c.header;
    EXPECT_EQ(Log::errorCount(), *c.world ? 0 : 1) << c.header;
  }
  // The log is cleared at the start of each round, so it still holds the lines of the last row,
  // the one with lava.
  EXPECT_TRUE(Log::contains("t.level: header 'world': expected valley, woods, caves or fortress, found 'lava'"));
}

// The shipped first levels of map 1 and map 4 are built in different worlds: backdrop layers,
// sky, tiles, props, monsters and tune.
TEST(ShippedWorlds, FirstLevelsOfMapOneAndFourLookAndSoundDifferent) {
  ShippedLevel game;
  ASSERT_TRUE(game.load(9));
  ASSERT_NE(game.world(), nullptr);
  const std::string valleyMusic = game.world()->music;
  const engine::Color valleySky = game.sky();
  const auto valley = game.backdropSprites();
  EXPECT_GE(valley.size(), 3u) << "three parallax layers";

  ASSERT_TRUE(game.load(39));
  ASSERT_NE(game.world(), nullptr);
  EXPECT_EQ(game.world()->variant, "fortress");
  EXPECT_NE(game.world()->music, valleyMusic);
  auto* sfx = game.eng().findObjectOfType<SfxManager>();
  ASSERT_TRUE(sfx && sfx->bg_musik);
  EXPECT_EQ(sfx->bg_musik->name, game.world()->music) << "the level plays its world's tune";
  EXPECT_NE(game.sky(), valleySky);
  const auto fortress = game.backdropSprites();
  ASSERT_GE(fortress.size(), 3u);
  // Layers are compared in pairs by position, back to front or otherwise, and only as far as both
  // levels have one. Any picture shared at the same position fails.
  for (size_t k = 0; k < std::min(valley.size(), fortress.size()); ++k) EXPECT_NE(valley[k], fortress[k]);

  engine::Object* tiles = game.eng().findObject("World/Tiles");
  ASSERT_NE(tiles, nullptr);
  for (auto* s : tiles->getComponentsInChildren<engine::SpriteRenderer>()) ASSERT_EQ(s->variant, "fortress");
  auto* fog = game.eng().findObjectOfType<FogController>();
  ASSERT_NE(fog, nullptr) << "the fortress has a thin haze";
  engine::Object* level = game.eng().findObject("Level");
  ASSERT_NE(level, nullptr);
  // Asserted before the comparison, because a missing panel on both sides would make null equal
  // null and pass.
  ASSERT_NE(fog->panel_pause.get(), nullptr);
  EXPECT_EQ(fog->panel_pause.get(), level->find("CanvasPause/Panel")) << "off behind the pause panel";
  EXPECT_EQ(fog->canvasWin.get(), level->find("CanvasWin"));
  engine::Object* props = game.eng().findObject("World/Props");
  ASSERT_NE(props, nullptr);
  // Without at least one prop the loop below would check nothing and still pass.
  ASSERT_GT(props->childCount(), 0u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: a name with the text further in gives npos, not 0.
  for (auto* s : props->getComponentsInChildren<engine::SpriteRenderer>()) EXPECT_EQ(s->sprite.rfind("prop_fortress_", 0), 0u);
  auto monsters = game.eng().findObjectsOfType<EnemyAI>();
  ASSERT_FALSE(monsters.empty());
  // Only the ending is compared, since a monster's variant can name its kind ahead of the world.
  for (EnemyAI* m : monsters)
    for (auto* s : m->object().getComponentsInChildren<engine::SpriteRenderer>()) EXPECT_TRUE(s->variant.ends_with("fortress")) << s->variant;
  EXPECT_EQ(Log::errorCount(), 0);
}

// Every monster of the shipped levels draws its kind's own frames, in its world's colours: two
// kinds never share a picture within a world, and one kind keeps one picture in it.
TEST(ShippedWorlds, EachMonsterKindDrawsItsOwnFramesInItsWorldsColours) {
  // A library of the test's own, used to resolve names to regions. Two looks are the same picture
  // exactly when their region pointers are equal, so it has to outlive the sets that hold those
  // pointers.
  engine::SpriteLibrary lib;
  ASSERT_EQ(lib.loadFolder(std::string(VELBRIN_CONTENT_DIR) + "/sprites"), 0);
  lib.build();
  ShippedLevel game;
  // Pictures seen for each pair of world and kind, gathered over all levels and judged only after
  // the loop, since a clash may lie between two different levels.
  std::map<std::pair<std::string, EnemyName>, std::set<const engine::SpriteRegion*>> drawn;
  std::string key;
  const auto& levels = game.eng().scenes().buildList();
  for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
    // The build list also holds scenes that are not levels; those with names starting with Map are
    // the ones visited.
    if (!levels[index].starts_with("Map")) continue;
    ASSERT_TRUE(game.load(index)) << levels[index];
    const std::string world = game.world() ? game.world()->variant : "";
    for (EnemyAI* m : game.eng().findObjectsOfType<EnemyAI>()) {
      auto* s = m->getComponent<engine::SpriteRenderer>();
      ASSERT_NE(s, nullptr) << levels[index];
      const engine::SpriteRegion* r = lib.findLook("monster_walk_0", s->variant, key);
      ASSERT_NE(r, nullptr);
      EXPECT_NE(r, lib.findLook("monster_walk_0", world, key)) << levels[index] << ": " << s->variant << " draws the plain monster";
      // Outside the valley the picture must be the one made for both kind and world, named like
      // monster_walk_0@<look>@caves. An exact find is used, so a fallback to a more general
      // picture is caught.
      if (!world.empty() && world != "valley") {
        EXPECT_EQ(r, lib.find("monster_walk_0@" + std::string(EnemyAI::lookOf(m->AIName)) + "@" + world))
            << levels[index] << ": " << s->variant << " is not painted in the world's colours";
      }
      drawn[{world, m->AIName}].insert(r);
    }
  }
  std::set<EnemyName> kinds;
  std::map<std::string, std::set<const engine::SpriteRegion*>> perWorld;
  for (const auto& [where, regions] : drawn) {
    EXPECT_EQ(regions.size(), 1u) << where.first << ": one kind, one picture";
    // The insert reports false when another kind of the same world already put that region in.
    // Taking the first element is valid because an entry in drawn is created only together with a
    // region.
    EXPECT_TRUE(perWorld[where.first].insert(*regions.begin()).second) << where.first << ": two kinds look alike";
    kinds.insert(where.second);
  }
  EXPECT_EQ(kinds.size(), 6u) << "the levels use all six kinds";
}

// The world's name under the level's banner, in the player's language.
TEST(ShippedWorlds, BannerNamesTheWorldInThePlayersLanguage) {
  ShippedLevel game;
  ASSERT_TRUE(game.load(39));
  EXPECT_EQ(game.subtitle(), "SKY FORTRESS");
  game.store().setInt("LANGUAGE", 1);
  // A manager that already exists keeps its own language value, so it is changed along with the
  // stored one. The level is then loaded again to have the banner filled in the new language.
  if (GameLanguageManager::Instance) GameLanguageManager::Instance->Language = 1;
  ASSERT_TRUE(game.load(39));
  EXPECT_EQ(game.subtitle(), "BENTENG LANGIT");
}

std::string readFile(const std::string& path) {
  // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads
  // as an empty string, which the caller rejects.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a player sees: the same moment of a map 1 and a map 4 level, through the executable.
TEST(WorldScreenshots, MapOneAndMapFourLevelsDoNotLookAlike) {
  const std::string dir = ::testing::TempDir();
  const std::string a = dir + "world_map1.png", b = dir + "world_map4.png";
  auto ra = runVelbrin("--level 9 --frames 90 --screenshot " + a, "world1");
  auto rb = runVelbrin("--level 39 --frames 90 --screenshot " + b, "world4");
  // Both reports must be JSON objects before their error counts are looked up.
  ASSERT_TRUE(ra.is_object() && rb.is_object());
  EXPECT_EQ(ra["errors"], 0);
  EXPECT_EQ(rb["errors"], 0);
  const std::string pa = readFile(a), pb = readFile(b);
  ASSERT_FALSE(pa.empty());
  ASSERT_FALSE(pb.empty());
  // Compares the raw file bytes, so any difference is enough; the checks above keep two unreadable
  // files from counting as a result.
  EXPECT_NE(pa, pb);
}

}  // namespace
}  // namespace Velbrin::testing
