/*
 * Builds small levels from text and checks both the objects that come out and the messages left in
 * the log. The build helper parses the text under the name test.level, hands the layout to
 * LevelSceneBuilder and runs two frames, after which the tests look up objects, gate sections and
 * log lines. Expected positions and columns follow from the text itself, so changing a legend or a
 * grid row shifts the numbers asserted further down. The log is shared state, which build clears
 * on entry.
 */
#include <gtest/gtest.h>

#include "engine/anim/register_types.hpp"
#include "engine/audio/register_types.hpp"
#include "engine/content/level_layout.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_types.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/register_types.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/hazards/platforms.hpp"
#include "game/level/gates/lock_batas.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/level/level_scene_builder.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::LevelLayout;
using engine::Log;

class LevelBuilder : public GameTest {
 protected:
  LevelBuilder() {
    engine::registerPhysicsTypes();
    engine::registerAnimTypes();
    engine::registerAudioTypes();
    engine::registerUiTypes();
  }
  // Returns false when the text does not parse or the builder refuses it. The log is emptied
  // first, so the lines a test reads afterwards come from this build and the frames after it.
  bool build(const std::string& text) {
    Log::setEcho(false);
    Log::clear();
    auto layout = LevelLayout::parse(text, "test.level");
    if (!layout) return false;
    eng().beginCreationBatch();
    const bool ok = LevelSceneBuilder::build(eng(), *layout);
    // The batch is closed before any frame runs, and also when the builder returned false.
    eng().endCreationBatch();
    frames(2);
    return ok;
  }
};

TEST_F(LevelBuilder, SettingsConfigureCopiesAndSectionsGateTheirEnemies) {
  ASSERT_TRUE(build(
      "legend:\n"
      "  # = ground\n"
      "  h = prefab:Monster AIName=monster_hairy animasiType=gada_stun sesion=sesion_2\n"
      "  M = prefab:Monster\n"
      "  V = prefab:MovingPadV batasAtas=5 batasBawah=-1 name=Lift\n"
      "  | = barrier:2\n"
      "  ! = trigger:2\n"
      "---\n"
      "..........V.............\n"
      "......!...h...h..M..|...\n"
      "########################\n"));
  // rfind with position 0 matches only at the start of the line, so this fails on any message that
  // begins with the level's name: the layout has to build without complaint.
  for (const auto& line : Log::lines()) EXPECT_NE(line.text.rfind("test.level", 0), 0u) << line.text;
  std::vector<EnemyAI*> monsters = eng().findObjectsOfType<EnemyAI>();
  ASSERT_EQ(monsters.size(), 3u);
  int hairy = 0;
  for (EnemyAI* m : monsters)
    if (m->AIName == EnemyName::monster_hairy) {
      ++hairy;
      EXPECT_EQ(m->animasiType, Animasi::gada_stun);
      EXPECT_EQ(m->sesion, Sesion::sesion_2);
      EXPECT_EQ(m->HealthPoint, 400) << "the easy row of the hairy monster";
    }
  // The grid holds two h and one M, and the settings on the h line must reach both copies but not
  // the plain monster.
  EXPECT_EQ(hairy, 2);
  engine::Object* lift = eng().findObject("Lift");
  ASSERT_TRUE(lift);
  auto* pad = lift->getComponentInChildren<PadMovement>();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->batasAtas, 5);
  EXPECT_TRUE(pad->TopDown);

  auto* gates = UnlockLockedManager::i.get();
  ASSERT_TRUE(gates);
  const LockedManager& s = gates->section(2);
  // Two of the three monsters: M sets no sesion and is not counted.
  EXPECT_EQ(s.enemy.size(), 2u) << "the section lists the enemies that carry its number";
  EXPECT_EQ(s.unlock_count, 2);
  ASSERT_TRUE(s.batas && s.batas_trigger);
  EXPECT_FALSE(s.batas->activeSelf()) << "the barrier waits for the hero to cross the line";
  EXPECT_EQ(s.batas_trigger->getComponent<LockBatas>()->sesion, Sesion::sesion_2);
  EXPECT_FALSE(gates->section(0).batas);
}

TEST_F(LevelBuilder, BadSettingsNameTheLineAndColumn) {
  // The result is left unchecked, because this test is about the messages.
  build(
      "legend:\n"
      "  # = ground\n"
      "  h = prefab:Monster AIName=monster_dragon speeed=3\n"
      "  | = barrier:1\n"
      "---\n"
      "..h.|\n"
      "#####\n");
  EXPECT_TRUE(Log::contains("test.level:3:22: 'AIName': unknown value \"monster_dragon\""));
  EXPECT_TRUE(Log::contains("test.level:3:44: 'Monster' has no field 'speeed'"));
  // The monster carries no sesion, so nothing belongs to the barrier's section.
  EXPECT_TRUE(Log::contains("test.level: section 1 has a barrier but no enemies"));
}

// A level is closed along the top of its grid, and a gate's line stands from its tile up to
// there: a bounce far stronger than any stomp's neither lifts a body out of the level nor carries
// the hero over the line.
TEST_F(LevelBuilder, TheGridIsClosedAboveAndAGateLineReachesItsTop) {
  engine::PhysicsWorld& physics = eng().add(std::make_unique<engine::PhysicsWorld>(eng()));
  std::string grid;
  for (int r = 0; r < 22; ++r) grid += "#..............\n";
  grid += "#.....!..h..|..\n";
  for (int r = 0; r < 3; ++r) grid += "###############\n";
  // 22 open rows, the marker row and 3 ground rows make 26. From y -3 that puts the floor's
  // surface at 0 and the top at 23.
  ASSERT_TRUE(build("origin: -14 -3\nlegend:\n  # = ground\n  h = prefab:Monster sesion=sesion_1\n"
                    "  | = barrier:1\n  ! = trigger:1\n---\n" + grid));  // the grid's top is at y 23

  // A hero-sized body on the floor at column 3, thrown upwards.
  engine::Object* probe = eng().createObject("Probe");
  probe->setTag("Player");
  probe->setLayer(engine::Layers::index("Player"));
  // Column 3 spans x -11 to -10, hence the centre at -10.5. The feet start just above the floor.
  probe->setPosition({-10.5f, 0.1f});
  auto* body = probe->addComponent<engine::Rigidbody2D>();
  auto* box = probe->addComponent<engine::BoxCollider2D>();
  box->size = {0.8f, 1.6f};
  // Half the height as offset puts the box's lower edge at the object's position, so position is
  // the feet and the head is 1.6 higher.
  box->offset = {0, 0.8f};
  frames(1);
  body->setVelocity({0, 80});
  float highest = 0;
  // The peak lies somewhere in the flight, so the height is sampled after each frame.
  for (int f = 0; f < 90; ++f) {
    frames(1);
    highest = std::max(highest, probe->position().y);
  }
  // Guards the next check, which a body that never left the floor would also pass. With its head
  // at 23 the feet are at 21.4.
  EXPECT_GT(highest, 15) << "the throw carries it up to the edge";
  EXPECT_LE(highest + 1.6f, 23.05f) << "its top stays under the top of the grid";

  // A reference, so the checks after later frames see the section's current state.
  const LockedManager& gate = UnlockLockedManager::i->section(1);
  ASSERT_TRUE(gate.batas);
  EXPECT_FALSE(gate.batas->activeSelf());
  body->setVelocity({0, 0});
  // The ! is at column 6: -14 + 6 + 0.5 = -7.5. The speed is cleared first, so nothing is left
  // over from the throw.
  probe->setPosition({-7.5f, 20});  // on the line's column, 17 tiles above its tile
  frames(3);
  ASSERT_TRUE(gate.batas);
  EXPECT_TRUE(gate.batas->activeSelf()) << "crossed high up, the line still shuts the gate";
}

// An origin near the float's limit once tripped the physics engine's own check (exit 134).
TEST_F(LevelBuilder, OriginsAndBoundsOutsideTheWorldAreRefusedByName) {
  engine::PhysicsWorld physics(eng());
  for (const char* header : {"origin: 3.3e38 -3.3e38", "origin: nan 0", "origin: 1e6 0", "bounds: 0 0 -40 12",
                             "bounds: 0 0 1e30 12"}) {
    SCOPED_TRACE(header);
    // A refused header costs only itself: the level must still be built.
    ASSERT_TRUE(build(std::string(header) + "\nlegend:\n  # = ground\n  h = prefab:Monster\n---\n"
                                            "...h...\n#######\n"));
    // The part before the colon, "origin" or "bounds", is the name the message has to quote.
    const std::string key = std::string(header).substr(0, std::string(header).find(':'));
    EXPECT_TRUE(std::any_of(Log::lines().begin(), Log::lines().end(), [&](const engine::LogLine& l) {
      return l.text.rfind("test.level: header '" + key + "'", 0) == 0;
    }));
    frames(30);  // the monster falls and walks in a world that stays exact
    // A NaN position fails here too, since comparisons with NaN are false.
    for (const auto& ground : eng().findObjectsOfType<engine::BoxCollider2D>())
      EXPECT_LE(std::fabs(ground->object().position().x), 100000.0f);
    eng().scenes().loadScene("sample");
    frames(1);
  }
}

TEST_F(LevelBuilder, ASettingThatIsNotUtf8IsNamedNotFatal) {
  // Bytes that are not UTF-8 reach the error message as replacement characters.
  build(
      "legend:\n"
      "  # = ground\n"
      "  h = prefab:Monster AIName=mon\xff\xfeter\n"
      "---\n"
      "..h..\n"
      "#####\n");
  // Each of the two bad bytes becomes one U+FFFD, which is EF BF BD in UTF-8. The column is still
  // that of the setting's name.
  EXPECT_TRUE(Log::contains("test.level:3:22: 'AIName': unknown value \"mon\xEF\xBF\xBD\xEF\xBF\xBDter\""));
}
}  // namespace
}  // namespace Velbrin::testing
