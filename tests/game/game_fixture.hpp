/*
 * Sets up an engine with the game's types, content and start-up objects for tests to build on. The
 * system language and scene sources are static, so the destructor resets them for the next test.
 */
#pragma once
#include <cstdlib>

#include "engine/content/content_library.hpp"
#include "engine/device/device.hpp"
#include "game/register_types.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velbrin::testing {

// An engine with the game's types and the project's own content.
class GameTest : public engine::testing::EngineTest {
 protected:
  GameTest() {
    engine::Device::setSystemLanguage("English");
    registerGameTypes();
    // The environment variable, when set, takes the place of the content directory fixed at build
    // time.
    const char* dir = std::getenv("VELBRIN_CONTENT");
    engine::ContentLibrary::install(eng(), dir ? dir : VELBRIN_CONTENT_DIR);
    installGame(eng());
  }
  ~GameTest() override {
    engine::ContentLibrary::clearSceneSources();
    engine::Device::setSystemLanguage("");
  }
  void load(const std::string& scene, int frameCount = 2) {
    eng().scenes().loadScene(scene);
    frames(frameCount);
  }
};

}  // namespace Velbrin::testing
