/*
 * Gives each animation test an engine with an AnimationSystem and a temporary folder that
 * AnimationLibrary reads from. Tests write JSON files there and load them by name without the
 * extension. The library is used through static calls, so the fixture clears it before and after
 * each test to keep loaded files from leaking into the next. EventRecorder turns received events
 * into text that a test can compare.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/animation_library.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/anim/register_types.hpp"
#include "engine/core/type_registry.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {

// Remembers the animation events it receives, in order.
class EventRecorder : public Behaviour {
 public:
  // One entry per event: frame(3) adds "frame 3", and mark adds its label unchanged.
  std::vector<std::string> calls;
  void hit() { calls.push_back("hit"); }
  void mark(std::string label) { calls.push_back(label); }
  void frame(int n) { calls.push_back("frame " + std::to_string(n)); }
};

// An engine with its animation system, and a folder of animation files of the test's own.
class AnimTest : public EngineTest {
 protected:
  AnimTest() {
    registerAnimTypes();
    TypeRegistry::add<EventRecorder>("EventRecorder")
        .op("Hit", &EventRecorder::hit)
        .op("Mark", &EventRecorder::mark)
        .op("Frame", &EventRecorder::frame);
    // The test's name and a random number keep tests that run at the same time out of each other's
    // folders.
    dir = std::filesystem::temp_directory_path() /
          ("velbrin_anim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    AnimationLibrary::setDirectory(dir.string());
    AnimationLibrary::clear();
  }
  ~AnimTest() override {
    AnimationLibrary::clear();
    std::filesystem::remove_all(dir);
  }

  // Replaces a file of the same name, but a copy the library has already loaded may still be
  // served.
  void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(dir / (name + ".json")) << text;
  }
  std::shared_ptr<const AnimatorController> controller(const std::string& name, const std::string& text) {
    writeFile(name, text);
    return AnimationLibrary::controller(name);
  }
  std::string pathOf(const std::string& name) const { return (dir / (name + ".json")).string(); }

  // This initializer runs before the constructor's body; `engine` comes from the base class and
  // already exists.
  AnimationSystem& system = engine->add(std::make_unique<AnimationSystem>(*engine));
  std::filesystem::path dir;
};

}  // namespace engine::testing
