/*
 * Turns the parsed options into one run of the game and the exit code of the process. The folders
 * are settled first, because the session's settings are built from them; then the session and its
 * input are made and the first scene is loaded. From there the run is a proof search, a headless
 * loop with a fixed frame duration or a windowed loop on the real clock. Both loops count frames
 * in frames_ and end in finish(), which writes the files asked for and prints the report.
 */
#include "app/runtime.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/content_lookup.hpp"
#include "app/proof_search.hpp"
#include "app/recording_format.hpp"
#include "app/sample_behaviours.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/run_report.hpp"
#include "engine/device/device.hpp"
#include "engine/platform/frame_loop.hpp"
#include "game/bosses/boss_bot.hpp"
#include "game/player/hero_bot.hpp"
#include "game/progress/level_manager.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace velbrin_app {
using namespace engine;

namespace {
// Moves the proof search may try in all before it gives up on a level.
constexpr int kProofSearchSteps = 6000;

// The filler in addReportFields() sets six of these: scene, build_index, frames, game_time,
// progress_saved and errors. A new name here needs a filler that sets it.
const std::vector<std::string> kReportFields = {"scene",
                                                "build_index",
                                                "frames",
                                                "game_time",
                                                "outcome",
                                                "hero_alive",
                                                "hero_x",
                                                "hero_y",
                                                "health",
                                                "gold",
                                                "bonus",
                                                "ammo",
                                                "time_left",
                                                "score",
                                                "level_reached",
                                                "diamonds",
                                                "leaderboard_best",
                                                "cloud_level_reached",
                                                "boss",
                                                "boss_health",
                                                "boss_defeated",
                                                "progress_saved",
                                                "errors"};
}  // namespace

Runtime::Runtime(const Options& options) : options_(options) {}

// Members go in reverse order of declaration, so without the reset bot_, replay_ and recorder_
// would be gone before the session, whose input was given raw pointers to them.
Runtime::~Runtime() {
  // The bot is an input source of the session's input: the session goes first.
  session_.reset();
}

bool Runtime::setUp() {
  // Seeded before the session exists, so random draws made during set-up or the first scene load
  // follow the seed too.
  Random::seed(options_.seed);
  if (options_.verbose) Log::setEchoLevel(LogLevel::Info);
  // With an error code the call does not throw: when the folder cannot be made the run goes on
  // without a log file. A folder that is already there is no error.
  std::error_code ec;
  std::filesystem::create_directories(Device::dataDirectory(), ec);
  if (ec)
    logError("data directory " + Device::dataDirectory() + " cannot be made: " + ec.message());
  else
    Log::openFile(Device::dataDirectory() + "/velbrin.log");

  Velbrin::SessionSettings settings;
  settings.contentDir = contentDir_;
  if (auto pack = buildTreeSpritePack()) settings.spritePacks.push_back(*pack);
  settings.headless = options_.headless;
  // Headless runs (and the tests through them) never reach out to the network.
  settings.network = !options_.headless;
  settings.online = options_.online;
  settings.storePath = Device::dataDirectory() + "/settings.db";
  if (auto window = WindowPlacement::load(windowFile())) settings.window = *window;
  registerSampleBehaviours();
  session_ = std::make_unique<Velbrin::Session>(settings);
  // The order of the test matters: setUpInput() reaches into the session's engine, so it runs only
  // when the session is ok.
  if (!session_->ok() || !setUpInput()) return false;
  if (options_.difficulty) {
    // As the difficulty selector stores it: the level manager reads it when the first scene starts.
    session_->store().setInt(Velbrin::PlayerPrefs_TAG::TAG_LEVEL_TYPE, *options_.difficulty);
    Velbrin::LevelManager::setLevelType(static_cast<Velbrin::LevelType>(*options_.difficulty));
  }
  addReportFields();
  // A scene name wins over a level number; with neither, the scene at build index 0 starts.
  if (options_.scene) return session_->engine().scenes().loadScene(*options_.scene);
  return session_->engine().scenes().loadScene(options_.level.value_or(0));
}

// Replay, recorder and bot are wired independently, so a run may combine them. The input gets raw
// pointers while Runtime keeps the ownership. Only a replay file that does not load makes this
// return false.
bool Runtime::setUpInput() {
  engine::Input& input = session_->input();
  if (options_.inputFile) {
    replay_ = std::make_unique<InputReplay>(Velbrin::kRecordingFormat);
    if (!replay_->load(*options_.inputFile)) return false;
    input.setReplay(replay_.get());
  }
  if (options_.recordFile) {
    recorder_ = std::make_unique<InputRecorder>(Velbrin::kRecordingFormat);
    input.setRecorder(recorder_.get());
  }
  if (options_.bot) {
    bot_ = std::make_unique<Velbrin::HeroBot>(session_->engine(),
                                              std::make_unique<Velbrin::BossBot>(session_->engine()));
    input.addSource(bot_.get());
  }
  return true;
}

// The first setting present wins: frames, then seconds, then the length of the replay. Seconds are
// rounded to the nearest frame: 0.33 s at 60 fps is 19.8, plus 0.5 is 20.3, cut to 20. A headless
// run with none of them gets ten seconds, 600 frames at 60 fps; -1 stands for no limit.
int64_t Runtime::frameBudget() const {
  if (options_.frames) return *options_.frames;
  if (options_.seconds) return static_cast<int64_t>(*options_.seconds * options_.fps + 0.5);
  if (replay_) return replay_->frameCount();  // a replay runs to its end
  return options_.headless ? static_cast<int64_t>(10 * options_.fps) : -1;
}

bool Runtime::findFolders() {
  Device::setAppName(kAppName);
  // Applied before the check for an empty folder, so --data-dir also serves where the environment
  // names no home.
  if (options_.dataDir) Device::setDataDirectory(*options_.dataDir);
  // Never the working folder: without a known home the player says where the data goes.
  if (Device::dataDirectory().empty()) {
    std::fprintf(stderr,
                 "velbrin: no folder for player data: neither XDG_DATA_HOME nor HOME is set to an "
                 "absolute path; give one with --data-dir DIR\n");
    return false;
  }
  std::string error;
  std::optional<std::string> content = findContentFolder(options_.contentDir, error);
  if (!content) {
    std::fprintf(stderr, "velbrin: %s\n", error.c_str());
    return false;
  }
  contentDir_ = *content;
  return true;
}

// An index outside the build list gives an empty name, which counts as no level and is printed as
// "the start scene". What makes a scene a level is its .level file in the content folder, not its
// index.
bool Runtime::startsInALevel() const {
  const engine::SceneManager& scenes = session_->engine().scenes();
  const int index = options_.scene ? scenes.buildIndexOf(*options_.scene) : options_.level.value_or(0);
  const std::string name =
      index >= 0 && index < static_cast<int>(scenes.buildList().size()) ? scenes.buildList()[index] : "";
  if (!name.empty() && std::filesystem::exists(contentDir_ + "/levels/" + name + ".level")) return true;
  std::fprintf(stderr,
               "velbrin: --prove searches a level, and %s is none (the levels are build indices 9 to 48)\n",
               name.empty() ? "the start scene" : name.c_str());
  return false;
}

// Exit codes: 0 for success, 2 when --prove is asked of a scene that is not a level, 1 for the
// other failures.
int Runtime::run() {
  if (!findFolders()) return 1;
  if (!setUp()) {
    std::fprintf(stderr, "velbrin: start-up failed, see the log above\n");
    return 1;
  }
  // The search drives the engine itself and returns from here, so neither loop runs and finish()
  // is not called: no report, recording or screenshot comes from this branch.
  if (options_.proveFile) {
    if (!startsInALevel()) return 2;
    ProofSearch search(session_->engine(), session_->input());
    if (!search.run(*options_.proveFile, kProofSearchSteps)) {
      std::fprintf(stderr, "velbrin: no winning input found for this level\n");
      return 1;
    }
    return 0;
  }
  // A windowed run is limited by count only through --frames; its limit in seconds is measured on
  // the clock inside runWindowed().
  const bool ok =
      options_.headless ? runHeadless(frameBudget()) : runWindowed(options_.frames ? *options_.frames : -1);
  return ok ? 0 : 1;
}

// The simulated time per frame is 1/fps however long the frame really takes. frames_ counts
// finished frames, so with a budget of 600 the last one starts at 599. A quit request can end the
// loop before the screenshot is asked for.
bool Runtime::runHeadless(int64_t budget) {
  const float dt = static_cast<float>(1.0 / options_.fps);
  while (frames_ < budget && !Device::quitRequested()) {
    // The screenshot is of the last frame: ask for it before that frame is drawn.
    if (options_.screenshot && frames_ == budget - 1)
      session_->render()->requestScreenshot(*options_.screenshot);
    session_->engine().runFrame(dt);
    ++frames_;
  }
  return finish();
}

bool Runtime::runWindowed(int64_t frameLimit) {
  using Clock = std::chrono::steady_clock;
  const std::optional<double> secondsLimit = options_.seconds;
  auto start = Clock::now(), last = start;
  bool ok = true;
  // Returning false ends the loop. The lambda keeps its own copy of last, which mutable lets it
  // carry from frame to frame; ok is held by reference, so this function must not return before
  // the loop is over.
  runFrameLoop([=, this, &ok]() mutable {
    if (Device::quitRequested() || (frameLimit >= 0 && frames_ >= frameLimit)) {
      ok = finish();
      return false;
    }
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    double elapsed = std::chrono::duration<double>(now - start).count();
    // Worked out before the frame runs, so the screenshot can be requested in time. The time test
    // below uses the same elapsed value, so the frame marked last by the clock is also the one the
    // loop stops after.
    const bool lastFrame =
        (secondsLimit && elapsed >= *secondsLimit) || (frameLimit >= 0 && frames_ == frameLimit - 1);
    if (options_.screenshot && lastFrame) session_->render()->requestScreenshot(*options_.screenshot);
    // The built-in player steers by frames: it gets the fixed frame duration of headless runs,
    // so a windowed or browser run of it plays as the headless one does.
    if (options_.bot) dt = static_cast<float>(1.0 / options_.fps);
    // The first frame has no earlier one to measure from, so it gets a nominal 1/60 s.
    session_->engine().runFrame(frames_ == 0 ? 1.0f / 60 : dt);
    ++frames_;
    if (secondsLimit && elapsed >= *secondsLimit) {
      ok = finish();
      return false;
    }
    return true;
  });
  return ok;
}

std::string Runtime::windowFile() { return Device::dataDirectory() + "/window.json"; }

// Each failed check only clears ok and the rest still run, so a failed run prints its report too.
// The recorder exists only when recordFile is set, which makes the dereference valid.
bool Runtime::finish() {
  // A file the run was asked for and did not write fails the run, after the report.
  bool ok = !recorder_ || recorder_->save(*options_.recordFile);
  // A run whose progress never reached the disk did not succeed, however it played.
  if (!session_->store().saving()) {
    logError("the progress of this run was not saved: " + session_->store().problem());
    ok = false;
  }
  // Without a platform, as in headless runs, the stored window placement stays as it was.
  if (PlatformSubsystem* platform = session_->platform()) platform->window().placement().save(windowFile());
  if (options_.screenshot && !session_->render()->screenshotWritten()) {
    logError("screenshot " + *options_.screenshot + " was not written");
    ok = false;
  }
  if (options_.report) {
    std::printf("%s\n", reportLine().c_str());
    std::fflush(stdout);
  }
  return ok;
}

std::string Runtime::reportLine() const {
  engine::Engine& e = session_->engine();
  const RunReport* report = e.get<RunReport>();
  return report ? report->build(e, kReportFields).dump() : "{}";
}

// The filler runs when the report is built, so frames_ and the error count are those of that
// moment. It captures this, so the Runtime must stay at its address while the engine lives.
void Runtime::addReportFields() {
  RunReport* report = session_->engine().get<RunReport>();
  if (!report) return;
  report->addFiller([this](engine::Engine& e, nlohmann::ordered_json& j) {
    const auto& scene = e.scenes().activeScene();
    j["scene"] = scene.name;
    j["build_index"] = scene.buildIndex;
    j["frames"] = frames_;
    j["game_time"] = e.time().time;
    j["progress_saved"] = session_->store().saving();
    j["errors"] = Log::errorCount();
  });
}

}  // namespace velbrin_app
