/*
 * Loads the project's real menu scenes and walks through them as a player would, from the splash
 * to Home and from Home to the first level. Scene changes are found by running frames until the
 * active scene has the wanted name, and the number of frames taken is compared with the speed of
 * the loading bar. Buttons are pressed by their path in the scene, so a renamed object fails here.
 */
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/register_types.hpp"
#include "engine/camera/register_types.hpp"
#include "engine/core/log.hpp"
#include "engine/services/remote_config.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "tests/game/front_door_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;

// The real menu scenes: they also hold cameras, sounds and the update prompt.
class FrontDoorScenesTest : public FrontDoorTest {
 protected:
  // The types are registered and the clips added in the constructor, before a test can load a
  // scene that uses them.
  FrontDoorScenesTest() {
    engine::registerCameraTypes();
    engine::registerAudioTypes();
    // The menu music and Home's interface sounds stand in as named clips; the synthesiser is not
    // part of these tests.
    for (const char* name : {"menu_music", "ui_success", "ui_failure"}) {
      // The clip registry is static and can still hold a clip from an earlier test, so a name
      // already present is not added again.
      if (engine::AudioClips::find(name)) continue;
      engine::AudioClip clip;
      clip.name = name;
      clip.lengthSeconds = 1;
      engine::AudioClips::add(clip);
    }
  }
  // The engine owns the config and this is only a reference to it.
  engine::RemoteConfig& remoteConfig = eng().add(std::make_unique<engine::RemoteConfig>(eng(), ""));
  // Frames until `scene` is the active one; -1 when it is not within `limit`.
  int framesUntilScene(const std::string& scene, int limit) {
    // Counting starts at 1 and the name is checked after the frame, so the result includes the
    // frame in which the scene became active.
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (engine::SceneManager::sameName(eng().scenes().activeScene().name, scene)) return n;
    }
    return -1;
  }
  static std::string errors() {
    std::string out;
    for (const auto& l : Log::lines())
      if (l.level == engine::LogLevel::Error) out += l.text + "\n";
    return out;
  }
  // A failed assert leaves only this helper: the failure is recorded and the calling test goes on.
  void press(const std::string& path) {
    engine::Object* o = eng().findObject(path);
    ASSERT_TRUE(o) << path;
    auto* b = o->getComponent<engine::Button>();
    ASSERT_TRUE(b) << path;
    b->press();
  }
};

TEST_F(FrontDoorScenesTest, StartUpPathReachesHomeOnlineAndSignedIn) {
  web.online = true;
  services.signInNow("Rin");
  // Empties the log so that the error count at the end covers this path alone.
  Log::clear();
  eng().scenes().loadScene(0);
  EXPECT_GT(framesUntilScene("loadData", 60 * 8), 60 * 5) << "the splash title runs about 5.9 s";
  EXPECT_NE(eng().findObject("PlayerPrefs_TAG"), nullptr) << "the managers came with the first scene";
  // From 0.85 to 1 at 0.001 a frame takes 150 frames; the two checks below allow about ten either
  // way.
  const int loadDataFrames = framesUntilScene("Home", 1100);
  EXPECT_GT(loadDataFrames, 140) << "the bar starts at 0.85 and gains 0.001 a frame";
  EXPECT_LT(loadDataFrames, 160);
  EXPECT_TRUE(Log::contains("Loading game progress from the cloud."));
  EXPECT_EQ(Log::errorCount(), 0) << errors();
}

TEST_F(FrontDoorScenesTest, MenuButtonsGoThroughTheLoadingScreenToTheLevel) {
  startManagers();
  engine::settings(eng()).setInt("LEVEL_REACHED", 9);
  load("Home");
  EXPECT_EQ(Log::errorCount(), 0) << errors();
  engine::Object* loading = eng().findObject("CanvasLoading");
  EXPECT_EQ(loading, nullptr) << "hidden until a scene change starts";
  press("Canvas/ButtonPlay");
  frames(2);
  // findObject gave null while the canvas was hidden, so finding it now shows that it is active.
  ASSERT_NE(eng().findObject("CanvasLoading"), nullptr);
  EXPECT_EQ(eng().time().timeScale, 0.0f);
  // The bar starts at 0.88 and gains 0.002 a frame: about a second.
  EXPECT_NEAR(framesUntilScene("Menu", 600), 60, 3);

  EXPECT_FALSE(eng().findObject("Canvas/Map2/Gembok") == nullptr) << "map 2 padlocked at LEVEL_REACHED 9";
  press("Canvas/Map1");
  // The same bar again: (1 - 0.88) / 0.002 = 60 frames for each change of scene.
  EXPECT_NEAR(framesUntilScene("Map1", 600), 60, 3);
  EXPECT_EQ(eng().findObject("Canvas/buttonlvl2"), nullptr) << "level 2 locked";
  EXPECT_NE(eng().findObject("Canvas/buttonlvl2_lock"), nullptr);
  press("Canvas/buttonlvl1");
  EXPECT_NEAR(framesUntilScene("Map1_Level1", 600), 60, 3);
  EXPECT_EQ(eng().scenes().activeScene().buildIndex, 9);
}

}  // namespace
}  // namespace Velbrin::testing
