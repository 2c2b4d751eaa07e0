#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/recording_format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/input/input_recording.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/register_types.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/level_manager.hpp"
#include "game/progress/save_problem_notice.hpp"
#include "app/session.hpp"
#include "game/shop/item_shop.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/game_fixture.hpp"
#include "tests/game/run_report.hpp"
#include "tests/support/disk_faults.hpp"

// Nothing a player earned is lost: runs of the real game in one data folder, cut short at chosen
// points, offline, with damaged or unwritable files, and the online start that follows.
namespace Velbrin::testing {
namespace {
namespace fs = std::filesystem;
using P = PlayerPrefs_TAG;

constexpr int kLevel1 = 9, kLevel2 = 10;

std::string proof(int buildIndex) {
  return std::string(VELBRIN_SOURCE_DIR) + "/tests/proofs/runs/Map1_Level" + std::to_string(buildIndex - 8) +
         "-normal.input";
}

class ProgressKept : public ::testing::Test {
 protected:
  ProgressKept() {
    data = fs::path(::testing::TempDir()) / ("velbrin_kept_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data);
    fs::create_directories(data);
  }
  ~ProgressKept() override { fs::remove_all(data); }

  VelbrinRun run(const std::string& args) {
    return runVelbrinRaw("--data-dir '" + data.string() + "' " + args, "kept", false);
  }
  // A level won by its proof, with time after it for the count and the cloud save.
  nlohmann::json win(int buildIndex, const std::string& more = "") {
    VelbrinRun r = run("--level " + std::to_string(buildIndex) + " --difficulty normal --frames 3000 --input '" +
                       proof(buildIndex) + "' " + more);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.report["outcome"], "won") << r.out;
    return r.report;
  }
  // The start-up screen, signed in and online, until the home scene is open.
  nlohmann::json onlineStart() {
    VelbrinRun r = run("--online --frames 1100");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.report["scene"], "Home") << r.out;
    return r.report;
  }
  std::unique_ptr<engine::SettingsStore> store() const { return engine::SettingsStore::open((data / "settings.db").string()); }

  // The game in a child process, as the executable runs it, killed once `frames` frames have run
  // after `act` (called once the scene has started).
  void playAndKill(const std::string& scene, const std::string& input, int frames, bool online,
                   const std::function<void()>& act = {}) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      engine::Log::setEcho(false);
      engine::Random::seed(1);
      engine::Device::setDataDirectory(data.string());
      SessionSettings settings;
      settings.contentDir = VELBRIN_CONTENT_DIR;
      settings.storePath = (data / "settings.db").string();
      settings.online = online;
      Session session(settings);
      engine::InputReplay replay{Velbrin::kRecordingFormat};
      if (!session.ok() || (!input.empty() && !replay.load(input))) _exit(3);
      if (!input.empty()) session.input().setReplay(&replay);
      session.store().setInt(P::TAG_LEVEL_TYPE, 1);
      LevelManager::setLevelType(LevelType::normal);
      if (!session.engine().scenes().loadScene(scene)) _exit(4);
      if (act) {
        for (int f = 0; f < 3; ++f) session.engine().runFrame(1.0f / 60);
        act();
      }
      for (int f = 0; f < frames; ++f) session.engine().runFrame(1.0f / 60);
      raise(SIGKILL);
      _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with " << status;
  }

  fs::path data;
};

// The second level's end is cut short at points from just after the finish line to the end of
// the count; the online start after it keeps what the device held and uploads it.
TEST_F(ProgressKept, ALevelEndCutShortIsNeverRolledBackByTheCloud) {
  engine::InputReplay replay{Velbrin::kRecordingFormat};
  ASSERT_TRUE(replay.load(proof(kLevel2)));
  for (int after : {0, 30, 120, 240, 400}) {
    SCOPED_TRACE("killed " + std::to_string(after) + " frames after the recording's end");
    fs::remove_all(data);
    fs::create_directories(data);
    const nlohmann::json first = win(kLevel1, "--online");
    ASSERT_EQ(first["cloud_level_reached"], 10);
    playAndKill("Map1_Level2", proof(kLevel2), replay.frameCount() + after, true);
    int reached = 0, gold = 0;
    {
      auto s = store();
      reached = s->getInt(P::TAG_LEVEL_REACHED);
      gold = s->getInt(P::TAG_CURRENT_GOLD);
    }
    ASSERT_EQ(reached, 11) << "the finish line stores the unlock at once";
    const nlohmann::json start = onlineStart();
    EXPECT_EQ(start["level_reached"], 11);
    EXPECT_EQ(start["cloud_level_reached"], 11) << "the device's newer progress goes up";
    EXPECT_EQ(store()->getInt(P::TAG_CURRENT_GOLD), gold);
  }
}

TEST_F(ProgressKept, OfflinePlayIsKeptAndUploadedAtTheNextOnlineStart) {
  ASSERT_EQ(win(kLevel1, "--online")["cloud_level_reached"], 10);
  const nlohmann::json offline = win(kLevel2);
  const int gold = store()->getInt(P::TAG_CURRENT_GOLD);
  EXPECT_GT(gold, 0);
  EXPECT_EQ(offline["cloud_level_reached"], 10) << "offline, nothing reached the cloud";
  const nlohmann::json start = onlineStart();
  EXPECT_EQ(start["level_reached"], 11);
  EXPECT_EQ(start["cloud_level_reached"], 11);
  EXPECT_EQ(store()->getInt(P::TAG_CURRENT_GOLD), gold);
}

TEST_F(ProgressKept, DamagedLeaderboardAndCloudFilesAreReplacedAndSavesGoOn) {
  ASSERT_EQ(win(kLevel1, "--online")["cloud_level_reached"], 10);
  std::vector<fs::path> damaged;
  for (const auto& entry : fs::recursive_directory_iterator(data / "services"))
    if (entry.path().extension() == ".json" && entry.path().filename() != "account.json") {
      std::ofstream(entry.path()) << "{\"scores\": [{\"user";
      damaged.push_back(entry.path());
    }
  ASSERT_EQ(damaged.size(), 2u) << "the board and the saved game";
  const nlohmann::json second = win(kLevel2, "--online");
  EXPECT_EQ(second["cloud_level_reached"], 11) << "the save reached the cloud despite the damage";
  EXPECT_TRUE(second["leaderboard_best"].is_number());
  for (const fs::path& file : damaged) EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1")) << file;
}

// A store that cannot be opened starts from first-run values: they never go over the cloud's
// copy, the run says so, and a readable store that cannot be written keeps what it holds.
TEST_F(ProgressKept, AStoreThatCannotBeWrittenIsNeverUploadedAndTheRunSaysSo) {
  win(kLevel1, "--online");
  ASSERT_EQ(win(kLevel2, "--online")["cloud_level_reached"], 11);
  const fs::path file = data / "settings.db";
  fs::rename(file, data / "kept.db");
  fs::create_directory(file);  // a folder where the store should be
  VelbrinRun broken = run("--online --level 9 --difficulty normal --frames 3000 --input '" + proof(kLevel1) + "'");
  EXPECT_NE(broken.exitCode, 0) << "the run lost its progress and must not pass for a success";
  EXPECT_EQ(broken.report["progress_saved"], false);
  EXPECT_EQ(broken.report["cloud_level_reached"], 11) << "the first-run state was uploaded over the cloud";
  EXPECT_NE(broken.err.find("cannot be opened"), std::string::npos) << broken.err;

  fs::remove(file);
  fs::rename(data / "kept.db", file);
  {
    velbrin_test::ReadOnlyPath readOnly(data);
    if (!readOnly.ok) GTEST_SKIP() << "no read-only folder here";
    VelbrinRun held = run("--online --level 9 --difficulty normal --frames 3000 --input '" + proof(kLevel1) + "'");
    EXPECT_NE(held.exitCode, 0);
    EXPECT_EQ(held.report["progress_saved"], false);
    EXPECT_EQ(held.report["level_reached"], 11) << "what the store holds is kept";
  }
  EXPECT_EQ(store()->getInt(P::TAG_LEVEL_REACHED), 11);
}

TEST_F(ProgressKept, AFullDataFolderLosesNothingAlreadyStored) {
  velbrin_test::SmallDisk disk(data, 2 << 20);
  if (!disk.ok) GTEST_SKIP() << "no small disk here";
  win(kLevel1);
  const int gold = store()->getInt(P::TAG_CURRENT_GOLD);
  {
    std::ofstream filler(data / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  VelbrinRun full = run("--level 10 --difficulty normal --frames 3000 --input '" + proof(kLevel2) + "'");
  EXPECT_EQ(full.report["outcome"], "won");
  EXPECT_NE(full.exitCode, 0) << "progress that was not saved must not pass for a success";
  EXPECT_EQ(full.report["progress_saved"], false);
  fs::remove(data / "filler");
  auto s = store();
  EXPECT_GE(s->getInt(P::TAG_LEVEL_REACHED), 10);
  EXPECT_GE(s->getInt(P::TAG_CURRENT_GOLD), gold);
}

// Values the game never writes, read at every start, are brought back once and not complained
// about at each.
TEST_F(ProgressKept, OutOfRangeStoredValuesAreClampedAndLoggedOnce) {
  run("--scene Home --frames 5");
  {
    auto s = store();
    s->setInt(P::TAG_LEVEL_TYPE, 7);
    s->setFloat(P::TAG_VOLUME, -0.5f);
    s->setInt(P::TAG_CURRENT_GOLD, -40);
  }
  const VelbrinRun first = run("--scene Home --frames 5");
  for (const char* key : {"\"LEVEL_TYPE\" holds 7", "\"VOLUME\" holds -0.5", "\"CURRENT_GOLD\" holds -40"})
    EXPECT_NE(first.err.find(key), std::string::npos) << key << " in\n" << first.err;
  const VelbrinRun second = run("--scene Home --frames 5");
  EXPECT_EQ(second.report["errors"], 0) << second.err;
  auto s = store();
  EXPECT_EQ(s->getInt(P::TAG_LEVEL_TYPE), 2);
  EXPECT_EQ(s->getFloat(P::TAG_VOLUME), 0.0f);
  EXPECT_EQ(s->getInt(P::TAG_CURRENT_GOLD), 0);
}

// A purchase killed at each frame after the buy leaves a whole purchase or none.
TEST_F(ProgressKept, APurchaseCutShortIsWholeOrNotAtAll) {
  for (int after : {0, 1, 2, 30}) {
    SCOPED_TRACE("killed " + std::to_string(after) + " frames after the buy");
    fs::remove_all(data);
    fs::create_directories(data);
    run("--scene Home --frames 5");  // the first-run values
    store()->setInt(P::TAG_CURRENT_GOLD, 5000);
    playAndKill("Shop", "", after, false, [] { engine::invokeOperation(*ItemShop::Instance, "buy_sword_1"); });
    auto s = store();
    const bool bought = s->getInt(P::TAG_SWORD_1) == 1;
    EXPECT_EQ(s->getInt(P::TAG_CURRENT_GOLD), bought ? 2000 : 5000);
    EXPECT_EQ(s->getInt(P::TAG_PICK_SWORD_1), bought ? 1 : 0);
    EXPECT_EQ(s->getInt(P::TAG_PICK_SWORD_0), bought ? 0 : 1);
    EXPECT_TRUE(bought) << "the buy returned before the kill";
  }
}

}  // namespace
}  // namespace Velbrin::testing

namespace Velbrin::testing {
namespace {

// The player is told, on the screens of the game, when nothing can be saved.
class SaveProblemNoticeTest : public GameTest {
 protected:
  SaveProblemNoticeTest() { engine::registerUiTypes(); }
};

TEST_F(SaveProblemNoticeTest, ShowsOnEveryScreenWhileTheStoreIsNotSaving) {
  const std::string missing = ::testing::TempDir() + "velbrin_no_such_folder/settings.db";
  engine::Log::setEcho(false);
  auto unsaved = engine::SettingsStore::open(missing);
  ASSERT_FALSE(unsaved->saving());
  const auto notice = [] {
    const SaveProblemNotice* n = SaveProblemNotice::instance.get();
    return n && n->panel && n->label && n->panel->activeInHierarchy() && n->label->text == "PROGRESS CANNOT BE SAVED ON THIS DEVICE";
  };
  load("Home");
  EXPECT_FALSE(notice()) << "a store that saves shows nothing";
  eng().remove<engine::SettingsStore>();
  eng().add(std::move(unsaved));
  for (const char* scene : {"Home", "Shop", "Map1_Level1"}) {
    load(scene);
    EXPECT_TRUE(notice()) << scene;
  }
  eng().remove<engine::SettingsStore>();
  store = &eng().add(engine::SettingsStore::inMemory());
  frames(1);
  EXPECT_FALSE(notice());
}

}  // namespace
}  // namespace Velbrin::testing
