#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// Every level of the build list, played headless by the built-in player.
namespace {

nlohmann::json run(int buildIndex) {
  const std::string dir = ::testing::TempDir() + "velbrin_levels_" + std::to_string(::getpid());
  const std::string cmd = std::string(VELBRIN_EXECUTABLE) + " --headless --bot --seconds 150 --report --level " +
                          std::to_string(buildIndex) + " --data-dir " + dir + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buf{};
  while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  size_t start = out.rfind("{\"scene\"");
  if (start == std::string::npos) return nullptr;
  return nlohmann::json::parse(out.substr(start), nullptr, false);
}

TEST(AllLevels, EachLoadsWithoutErrorsAndCanBeFinished) {
  for (int index = 9; index <= 48; ++index) {
    auto r = run(index);
    ASSERT_TRUE(r.is_object()) << "level " << index;
    EXPECT_EQ(r["errors"], 0) << r["scene"];
    EXPECT_EQ(r["outcome"], "won") << r["scene"];
    EXPECT_EQ(r["level_reached"], index + 1) << r["scene"];
  }
}

}  // namespace
