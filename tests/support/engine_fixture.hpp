#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/settings_store.hpp"

namespace engine::testing {

// A fresh engine for each test, thrown away after it: deterministic clock, seeded random numbers,
// captured log, and an empty in-memory settings store among its parts.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    Log::clear();
    Log::setEcho(false);
    Random::seed(1);
    // The engine knows only "Default"; tests name their objects' layers as the game does.
    Layers::set({"Default", "", "", "", "", "UI", "", "", "Player", "Enemy", "Bird", "Boss Battle", "Ground", "Pad", "Axe"});
    engine = std::make_unique<Engine>();
    store = &engine->add(SettingsStore::inMemory());
  }
  ~EngineTest() override {
    engine.reset();
    Log::setEcho(true);
  }

  // Runs n frames of dt seconds each (1/60 s by default).
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->runFrame(dt);
  }
  Engine& eng() { return *engine; }

  std::unique_ptr<Engine> engine;
  SettingsStore* store = nullptr;
};

}  // namespace engine::testing
