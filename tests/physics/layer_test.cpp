/*
 * Checks how layers steer physics: names and ignored pairs come from a file, a bad file leaves the
 * current setup as it was, and the collision matrix decides which objects meet. Layer names are
 * shared static state, whereas the matrix belongs to the physics world. Tests that replace the
 * names therefore rely on the fixture's destructor to put them back.
 */
#include <cstdlib>
#include <fstream>

#include "tests/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

using LayerTest = PhysicsTest;

std::string contentFile(const std::string& relative) {
  // A set environment variable wins over the directory compiled in; getenv gives null when it is
  // unset.
  const char* dir = std::getenv("VELBRIN_CONTENT");
  return std::string(dir ? dir : VELBRIN_CONTENT_DIR) + "/" + relative;
}

TEST_F(LayerTest, TheGamesLayerFileNamesLayersAndKeepsUiOutOfPhysics) {
  ASSERT_TRUE(physics.loadLayers(contentFile("config/layers.json")));
  for (auto [name, index] : {std::pair{"Default", 0},
                             {"UI", 5},
                             {"Player", 8},
                             {"Enemy", 9},
                             {"Bird", 10},
                             {"Boss Battle", 11},
                             {"Ground", 12},
                             {"Pad", 13},
                             {"Axe", 14}})
    EXPECT_EQ(Layers::index(name), index) << name;
  const CollisionMatrix& m = physics.collisionMatrix();
  // Indices from the table above: 5 is UI, 12 Ground, 8 Player and 9 Enemy. UI is asked about once
  // as the first and once as the second layer.
  EXPECT_FALSE(m.collides(5, 0));
  EXPECT_FALSE(m.collides(12, 5));
  EXPECT_TRUE(m.collides(8, 12));
  EXPECT_TRUE(m.collides(9, 9));
}

TEST_F(LayerTest, ABadLayerFileIsReportedAndChangesNothing) {
  const std::vector<std::string> before = {"Default", "Player", "Ground"};
  Layers::set(before);
  CollisionMatrix matrix;
  // Together with Ground at index 2, this switched-off pair is the known state that has to survive
  // each bad file.
  matrix.set(1, 2, false);
  physics.setCollisionMatrix(matrix);
  const std::pair<const char*, const char*> files[] = {
      {"not json", "{\"layers\": ["},
      {"no layer list", "{\"layers\": \"Default\"}"},
      {"unknown layer in a pair", "{\"layers\": [\"Default\"], \"ignore\": [[\"Default\", \"Lava\"]]}"},
      {"a pair of three", "{\"layers\": [\"A\", \"B\"], \"ignore\": [[\"A\", \"B\", \"A\"]]}"},
  };
  for (auto [name, text] : files) {
    SCOPED_TRACE(name);
    const std::string path = ::testing::TempDir() + "/layers_bad.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadLayers reads it.
    std::ofstream(path) << text;
    Log::clear();
    EXPECT_FALSE(physics.loadLayers(path));
    ASSERT_EQ(Log::errorCount(), 1);
    EXPECT_NE(Log::lines().back().text.find(path), std::string::npos) << Log::lines().back().text;
    EXPECT_EQ(Layers::index("Ground"), 2);
    EXPECT_FALSE(physics.collisionMatrix().collides(1, 2));
  }
  EXPECT_FALSE(physics.loadLayers(::testing::TempDir() + "/no_such_layers.json"));
}

TEST_F(LayerTest, LayersThatIgnoreEachOtherNeitherCollideNorTouch) {
  CollisionMatrix matrix;
  matrix.set(Layers::index("Player"), Layers::index("Ground"), false);
  physics.setCollisionMatrix(matrix);
  ground();
  Object* ghost = make("Ghost", {0, 2}, "Player");
  box(ghost, {1, 1});
  body(ghost);
  Object* sensor = make("Sensor", {3, -0.5f}, "Player");  // inside the floor
  box(sensor, {1, 1}, true);
  body(sensor, BodyType::Dynamic, 0);
  listen(ghost);
  listen(sensor);
  steps(50);
  // One second of free fall takes it from y = 2 to about -2.9; on the floor it would have stopped
  // at 0.5.
  EXPECT_LT(ghost->position().y, -1);  // fell through the floor
  EXPECT_TRUE(journal.lines.empty());

  // Colliding again from the next step.
  physics.setCollisionMatrix(CollisionMatrix{});
  steps(1);
  // The sensor has no gravity and never left the floor, so this enter comes from the changed
  // matrix and not from movement.
  EXPECT_EQ(journal.count("Sensor:enter:Ground"), 1);
}

}  // namespace
}  // namespace engine::testing
