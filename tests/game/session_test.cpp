#include "app/session.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/device/device.hpp"

namespace {

// The whole game started and stopped the way the app does it: a level with bodies, animators and
// UI runs for a while, then everything is torn down. Under the sanitizers this is where a module
// outliving (or dying before) the engine it hooks into shows.
TEST(Session, ALevelRunsAndTheWholeGameShutsDownCleanly) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("velbrin_session_" + std::to_string(::getpid()));
  engine::Device::setDataDirectory(dir.string());
  std::filesystem::create_directories(dir);
  engine::Log::clear();
  {
    Velbrin::SessionSettings settings;
    const char* content = std::getenv("VELBRIN_CONTENT");
    settings.contentDir = content ? content : VELBRIN_CONTENT_DIR;
    Velbrin::Session session(settings);
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.engine().scenes().loadScene("Map1_Level1"));
    for (int i = 0; i < 60; ++i) session.engine().runFrame(1.0f / 60);
    EXPECT_TRUE(session.engine().scenes().isLoaded("Map1_Level1"));
  }
  EXPECT_EQ(engine::Log::errorCount(), 0);
  std::filesystem::remove_all(dir);
  engine::Device::setDataDirectory("");
}

}  // namespace
