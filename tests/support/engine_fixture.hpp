#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/settings_store.hpp"

namespace engine::testing {

// A fresh engine for each test: deterministic clock, seeded random numbers, captured log, and an
// empty in-memory settings store as the current one.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    Log::clear();
    Log::setEcho(false);
    Random::seed(1);
    // The engine knows only "Default"; tests name their objects' layers as the game does.
    Layers::set({"Default", "", "", "", "", "UI", "", "", "Player", "Enemy", "Bird", "Boss Battle", "Ground", "Pad", "Axe"});
    store = SettingsStore::inMemory();
    SettingsStore::setCurrent(store.get());
    engine = std::make_unique<Engine>();
  }
  ~EngineTest() override {
    engine.reset();
    SettingsStore::setCurrent(nullptr);
    Log::setEcho(true);
  }

  // Runs n frames of dt seconds each (1/60 s by default).
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->runFrame(dt);
  }
  Engine& eng() { return *engine; }

  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<Engine> engine;
};

}  // namespace engine::testing
