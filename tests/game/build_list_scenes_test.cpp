#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/run_report.hpp"

// Every scene of the build list, started on its own through the executable: it loads and runs two
// seconds with no error line. One test case a scene, so a failure names it.
namespace {

std::vector<std::string> buildList() {
  const char* content = std::getenv("VELBRIN_CONTENT");
  std::ifstream in(std::string(content ? content : VELBRIN_CONTENT_DIR) + "/build.json");
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array())
    for (const auto& n : doc["scenes"])
      if (n.is_string()) names.push_back(n.get<std::string>());
  return names;
}

class BuildListScene : public ::testing::TestWithParam<std::string> {};

TEST_P(BuildListScene, LoadsAndRuns120FramesWithNoErrorLine) {
  const auto r = Velbrin::testing::runVelbrin("--scene " + GetParam() + " --frames 120", "scene");
  ASSERT_TRUE(r.is_object()) << GetParam();
  EXPECT_EQ(r["frames"], 120);
  EXPECT_EQ(r["errors"], 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BuildListScene, ::testing::ValuesIn(buildList()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
