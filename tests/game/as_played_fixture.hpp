#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/recording_format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/device/device.hpp"
#include "engine/input/input_recording.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_system.hpp"
#include "app/session.hpp"

namespace Velbrin::testing {

// The game as the executable starts it (the build list and content of the repository, a settings
// store file and game services in a data folder of the test's own), played only by recorded
// input given as the text of a recording.
class AsPlayedTest : public ::testing::Test {
 protected:
  AsPlayedTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("velbrin_played_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Log::clear();
    engine::Log::setEcho(false);
  }
  ~AsPlayedTest() override {
    session.reset();
    engine::Log::setEcho(true);
    std::filesystem::remove_all(dataDir);
  }

  // Starts (or restarts, keeping the data folder) the game at a scene of the build list.
  void start(int buildIndex, bool online = false) {
    session.reset();
    engine::Random::seed(1);
    engine::Device::setDataDirectory(dataDir.string());
    SessionSettings s;
    s.contentDir = VELBRIN_CONTENT_DIR;
    s.headless = true;
    s.online = online;
    s.storePath = (dataDir / "settings.db").string();
    session = std::make_unique<Session>(s);
    ASSERT_TRUE(session->ok());
    ASSERT_TRUE(session->engine().scenes().loadScene(buildIndex));
  }

  // Starts at `buildIndex` as a returning player with these values stored (the language, the
  // level reached, ...): a first start writes the first-run defaults, then the values are set.
  void startReturning(int buildIndex, const std::vector<std::pair<const char*, int>>& stored) {
    start(2);
    idle(2);
    for (const auto& [key, value] : stored) store().setInt(key, value);
    start(buildIndex);
  }

  // Plays the recording to its end, or `frames` frames when given.
  void play(const std::string& recording, int frames = -1) {
    ASSERT_TRUE(replay.parse(recording, "as played"));
    session->input().setReplay(&replay);
    const int n = frames >= 0 ? frames : replay.frameCount();
    for (int i = 0; i < n; ++i) session->engine().runFrame(1.0f / 60);
  }
  void idle(int frames) { play("velbrin-input 1\nend " + std::to_string(frames) + "\n"); }
  // Taps the shown UI object at `path` now and plays `after` frames more.
  void tapNow(const std::string& path, int after = 3) {
    play("velbrin-input 1\n" + tap(path, 1) + "end " + std::to_string(after + 2) + "\n");
  }
  // Taps a button that leads to `scene` and waits for it (the loading screen takes about a second).
  void tapInto(const std::string& path, const std::string& scene) {
    tapNow(path);
    idleUntil([&] { return sceneName() == scene; }, 600);
    ASSERT_EQ(sceneName(), scene) << "after tapping " << path;
    idle(2);
  }
  // Idles until `done` holds, at most `limit` frames; answers the frames it took.
  int idleUntil(const std::function<bool()>& done, int limit) {
    int n = 0;
    while (!done() && n < limit) {
      idle(1);
      ++n;
    }
    return n;
  }

  // The shipped winning run of a level (tests/proofs/runs), played from the level's first frame.
  static std::string proofRun(const std::string& scene, const std::string& difficulty = "easy") {
    std::ifstream in(std::string(VELBRIN_SOURCE_DIR) + "/tests/proofs/runs/" + scene + "-" + difficulty + ".input");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << scene << " has no proof run";
    return text.str();
  }

  // The texts on screen in drawing order: the last one is on top.
  std::vector<std::string> textsOnScreen() {
    engine::UiSystem* ui = eng().get<engine::UiSystem>();
    engine::UiDrawList list;
    if (ui) ui->buildDrawList(ui->outputWidth(), ui->outputHeight(), list);
    std::vector<std::string> out;
    for (const auto& c : list.commands)
      if (c.kind == engine::UiDrawCommand::Kind::Text) out.push_back(c.text);
    return out;
  }
  // Screens held sideways, 4:3 tablets to 21:9 phones.
  struct Screen { int width, height; };
  static constexpr Screen kSidewaysScreens[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {844, 390}, {2340, 1080}, {2520, 1080}};

  // The names of the shown buttons whose boxes overlap `box` in the current layout.
  std::vector<std::string> shownButtonsUnder(const engine::UiRect& box) {
    std::vector<std::string> out;
    engine::UiSystem* ui = eng().get<engine::UiSystem>();
    for (engine::Button* b : eng().findObjectsOfType<engine::Button>()) {
      const engine::UiNode* node = ui ? ui->nodeOf(&b->object()) : nullptr;
      if (b->object().activeInHierarchy() && node && overlap(box, node->placement.box())) out.push_back(b->object().name());
    }
    return out;
  }
  static bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static bool contains(const engine::UiRect& outer, const engine::UiRect& inner) {
    return outer.x <= inner.x && inner.x + inner.w <= outer.x + outer.w && outer.y <= inner.y &&
           inner.y + inner.h <= outer.y + outer.h;
  }
  bool shown(const std::string& path) {
    engine::Object* o = eng().findObject(path);
    return o && o->activeInHierarchy();
  }

  // Recording lines of a tap (press, release a frame later) on the middle of the shown UI object at
  // `path`, where the current layout puts it, in reference canvas coordinates.
  std::string tap(const std::string& path, int frame, int holdFrames = 1) { return tapAt(path, frame, 0.5f, holdFrames); }
  // The same at `across` (0 left edge, 1 right edge) of the object's width: a slider's far end.
  std::string tapAt(const std::string& path, int frame, float across, int holdFrames = 1) {
    engine::Object* o = eng().findObject(path);
    engine::UiSystem* ui = eng().get<engine::UiSystem>();
    EXPECT_TRUE(o && ui) << path;
    if (!o || !ui) return "";
    ui->layout(ui->outputWidth(), ui->outputHeight());
    const engine::UiNode* node = ui->nodeOf(o);
    EXPECT_TRUE(node) << path << " is not shown";
    if (!node) return "";
    const engine::UiRect r = node->placement.box();
    const float x = (r.x + r.w * across) * 1920 / ui->outputWidth(), y = (r.y + r.h / 2) * 1080 / ui->outputHeight();
    const std::string at = "@" + std::to_string(int(x)) + "," + std::to_string(int(y));
    return std::to_string(frame) + " press" + at + "\n" + std::to_string(frame + holdFrames) + " release" + at + "\n";
  }

  // The level's jump, sword and shuriken buttons have this width and image alpha.
  void expectLevelControls(float width, float alpha) {
    for (const char* b : {"ButtonJump", "ButtonAttack", "ButtonAttack2"}) {
      engine::Object* o = eng().findObject(std::string("Level/CanvasGame/Controls/") + b);
      ASSERT_TRUE(o) << b;
      EXPECT_FLOAT_EQ(o->getComponent<engine::RectTransform>()->sizeDelta.x, width) << b;
      EXPECT_FLOAT_EQ(o->getComponent<engine::Image>()->color.a, alpha) << b;
    }
  }

  engine::Engine& eng() { return session->engine(); }
  engine::SettingsStore& store() { return session->store(); }
  std::string sceneName() { return eng().scenes().activeScene().name; }

  std::filesystem::path dataDir;
  std::unique_ptr<Session> session;
  engine::InputReplay replay{Velbrin::kRecordingFormat};
};

}  // namespace Velbrin::testing
