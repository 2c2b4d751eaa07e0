/*
 * Tests scene loading: a request is accepted or refused at once, but an accepted one is carried
 * out in the next frame. The fixture supplies a build list and a loader that records the scene's
 * name and creates one probe object, so the tests can see what was loaded, removed or kept.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/core/probe_behaviours.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

class Scenes : public EngineTest {
 protected:
  Scenes() {
    registerProbes();
    journal().clear();
    // A scene's index is its place in this list: splash 0, Home 1, Level1 2.
    eng().scenes().setBuildList({"splash", "Home", "Level1"});
    eng().scenes().setLoader([this](const SceneInfo& s) {
      loads.push_back(s.name);
      Object* o = eng().createObject("from " + s.name);
      // The probe is tagged with the scene's name, so the journal shows "Home.destroy" when Home's
      // object is removed.
      o->addComponent<Probe>()->tag = s.name;
    });
  }
  std::vector<std::string> loads;
};

TEST_F(Scenes, LoadAppliesAtTheStartOfTheNextFrameAndKeepsKeptObjects) {
  Object* kept = eng().createObject("manager");
  eng().keepAcrossScenes(kept);
  ASSERT_TRUE(eng().scenes().loadScene("Home"));
  EXPECT_TRUE(loads.empty()) << "applied next frame";
  frames(1);
  EXPECT_EQ(loads, std::vector<std::string>{"Home"});
  EXPECT_TRUE(eng().scenes().isLoaded("home"));
  EXPECT_TRUE(eng().scenes().isLoaded(1));
  EXPECT_EQ(eng().scenes().activeScene().name, "Home");
  Ref<Object> homeObject(eng().findObject("from Home"));
  ASSERT_TRUE(homeObject);

  ASSERT_TRUE(eng().scenes().loadScene(2));
  frames(1);
  EXPECT_FALSE(homeObject) << "the old scene's objects are removed";
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Home.destroy"), 1);
  EXPECT_NE(eng().findObject("manager"), nullptr);
  EXPECT_NE(eng().findObject("from Level1"), nullptr);
}

TEST_F(Scenes, NamesMatchWithoutCaseAndUnknownScenesAreRefused) {
  EXPECT_EQ(eng().scenes().buildIndexOf("HOME"), 1);
  EXPECT_TRUE(eng().scenes().loadScene("LEVEL1"));
  EXPECT_FALSE(eng().scenes().loadScene("Shop"));
  EXPECT_TRUE(Log::contains("scene 'Shop' is not in the build list"));
  // Index 7 lies past the three scenes of the list. Neither refusal disturbs the pending request
  // for Level1, which the next frame applies.
  EXPECT_FALSE(eng().scenes().loadScene(7));
  frames(1);
  EXPECT_EQ(eng().scenes().activeScene().name, "Level1") << "a refused request leaves the earlier one";
}

}  // namespace
}  // namespace engine::testing
