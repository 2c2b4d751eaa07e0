/*
 * Runs sign-in, saved games, leaderboards and adverts against services that keep their data on the
 * local disk, with a temporary directory for each test. Requests answer through callbacks in a
 * later engine frame, so the helpers make a call, run one frame and return what the callback left
 * behind. A saved game is opened first, and the metadata from that opening is what a read or
 * commit is made with. Dropping the services and signing in again on the same directory shows what
 * outlives a restart.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/services/local_game_services.hpp"
#include "engine/services/rewarded_ads.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

class LocalGameServicesTest : public testing::EngineTest {
 protected:
  // The test's name is already known while its fixture is built, and it keeps the tests'
  // directories apart. Leftovers of a run that died are cleared, but the directory itself is not
  // created here.
  LocalGameServicesTest() {
    dir = fs::temp_directory_path() /
          ("velbrin-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  ~LocalGameServicesTest() override { fs::remove_all(dir); }

  // Services on the test directory, signed in (answers take one frame).
  LocalGameServices* signedIn() {
    // The engine owns the services and the caller gets a plain pointer. Sign-in can be refused, as
    // with an unreadable account, so the pointer alone does not mean that the player is signed in.
    auto& gs = eng().addAs<GameServices>(std::make_unique<LocalGameServices>(dir.string()));
    gs.activate({true});
    gs.authenticate(nullptr);
    frames(1);
    return &gs;
  }
  // The services' end, as when the game quits.
  void drop(LocalGameServices*& gs) {
    // The pointer is taken by reference so that the caller's own copy is cleared and cannot be
    // used after the removal.
    eng().remove<GameServices>();
    gs = nullptr;
  }
  // The callback writes into this function's locals, so the frame that delivers the answer has to
  // run before the return. Pass `status` to tell a refusal from a success; the metadata alone does
  // not show it.
  SavedGameMetadata open(LocalGameServices& gs, const std::string& name,
                         ConflictStrategy s = ConflictStrategy::UseLongestPlaytime,
                         SavedGameStatus* status = nullptr) {
    SavedGameMetadata out;
    gs.openWithAutomaticConflictResolution(name, s, [&](SavedGameStatus st, const SavedGameMetadata& m) {
      out = m;
      if (status) *status = st;
    });
    frames(1);
    return out;
  }
  // No callback is passed, so a failed commit goes unnoticed here and shows only in what a later
  // read returns.
  void commit(LocalGameServices& gs, const SavedGameMetadata& m, const std::string& text, int64_t playedMs) {
    SavedGameUpdate u;
    u.description = "saved " + text;
    u.playedTimeMs = playedMs;
    gs.commitUpdate(m, u, std::vector<uint8_t>(text.begin(), text.end()), nullptr);
    frames(1);
  }
  std::string read(LocalGameServices& gs, const SavedGameMetadata& m) {
    // Starts as a text no save holds, so a callback that never came is not mistaken for a saved
    // game with no data, which reads as "".
    std::string out = "(no answer)";
    gs.readBinaryData(m, [&](SavedGameStatus, const std::vector<uint8_t>& b) { out.assign(b.begin(), b.end()); });
    frames(1);
    return out;
  }

  fs::path dir;
};

TEST_F(LocalGameServicesTest, SignInAnswersNextFrameAndKeepsTheDeviceAccount) {
  LocalGameServices& gs = eng().addAs<GameServices>(std::make_unique<LocalGameServices>(dir.string()));
  gs.activate({true});
  int answers = 0;
  bool answer = false;
  gs.authenticate([&](bool ok) {
    ++answers;
    answer = ok;
  });
  // The callback must not run inside authenticate() itself: a caller may count on its own code
  // finishing first.
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(gs.isAuthenticated());
  frames(1);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(answer);
  EXPECT_TRUE(gs.isAuthenticated());
  EXPECT_TRUE(fs::exists(dir / "account.json"));
  // Kept as a copy, since the services it came from are removed before the comparison.
  const std::string id = gs.userId();
  eng().remove<GameServices>();

  auto again = signedIn();
  EXPECT_EQ(again->userId(), id);
  EXPECT_EQ(again->userName(), "Player");
  drop(again);
}

TEST_F(LocalGameServicesTest, UnreadableAccountRefusesSignInAndKeepsTheFile) {
  // The services have not run yet, so the directory is made by hand. The stream below closes at
  // once, leaving the whole text on disk before sign-in reads it.
  fs::create_directories(dir);
  { std::ofstream(dir / "account.json") << "{ not json"; }
  auto gs = signedIn();
  EXPECT_FALSE(gs->isAuthenticated());
  EXPECT_GE(Log::errorCount(), 1);
  std::ifstream in(dir / "account.json");
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "{ not json");
  drop(gs);
}

TEST_F(LocalGameServicesTest, SavedGameRoundTripsAcrossRestarts) {
  auto gs = signedIn();
  // This opening comes before the one in the next line, yet the commit below uses it: opening
  // again without a commit in between does not make it out of date.
  SavedGameMetadata m = open(*gs, "QK_saveData");
  EXPECT_EQ(read(*gs, open(*gs, "QK_saveData")), "") << "a new saved game holds no data";
  SavedGameMetadata written;
  gs->commitUpdate(m, {.description = "Last Saved At : now", .playedTimeMs = std::nullopt}, {'1', '|', '9', '|'},
                   [&](SavedGameStatus s, const SavedGameMetadata& w) {
                     EXPECT_EQ(s, SavedGameStatus::Success);
                     written = w;
                   });
  frames(1);
  EXPECT_EQ(written.description, "Last Saved At : now");
  drop(gs);

  auto later = signedIn();
  SavedGameMetadata reopened = open(*later, "QK_saveData");
  EXPECT_EQ(reopened.description, "Last Saved At : now");
  EXPECT_EQ(read(*later, reopened), "1|9|");
  drop(later);
}

TEST_F(LocalGameServicesTest, ConflictingCommitsAreResolvedByTheStrategy) {
  struct Case {
    ConflictStrategy strategy;
    std::string kept;
  };
  for (const Case& c : {Case{ConflictStrategy::UseLongestPlaytime, "long"},
                        Case{ConflictStrategy::UseMostRecentlySaved, "recent"}}) {
    // The second strategy needs an empty slot, or it would start from the winner of the first.
    fs::remove_all(dir);
    auto gs = signedIn();
    // Two openings of the same version, as two devices would have them.
    SavedGameMetadata a = open(*gs, "slot");
    SavedGameMetadata b = open(*gs, "slot");
    // The second commit is based on a version the first has already replaced, so both are kept
    // until the next opening chooses. "long" wins on play time, 5000 ms against 1000, and "recent"
    // wins on being saved last.
    commit(*gs, a, "long", 5000);
    commit(*gs, b, "recent", 1000);
    EXPECT_EQ(read(*gs, open(*gs, "slot", c.strategy)), c.kept);
    // Resolved for good: the loser is gone whatever the next strategy.
    EXPECT_EQ(read(*gs, open(*gs, "slot", ConflictStrategy::UseMostRecentlySaved)), c.kept);
    drop(gs);
  }
}

TEST_F(LocalGameServicesTest, UnsafeNamesAndSignedOutCallsAreRefused) {
  auto gs = signedIn();
  for (const std::string& name : {std::string("../outside"), std::string("a/b"), std::string(""),
                                  std::string("/tmp/x"), std::string(65, 'a')}) {
    // Starts as the wrong answer, so a callback that never runs fails the check too; `reported`
    // below starts as true for the same reason.
    SavedGameStatus status = SavedGameStatus::Success;
    open(*gs, name, ConflictStrategy::UseLongestPlaytime, &status);
    EXPECT_EQ(status, SavedGameStatus::BadInputError) << name;
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.json"));
  bool reported = true;
  gs->reportScore(5, "../board", [&](bool ok) { reported = ok; });
  frames(1);
  EXPECT_FALSE(reported);
  drop(gs);

  // Neither activated nor signed in. The name is a valid one, so the refusal can only come from
  // the missing sign-in.
  LocalGameServices& out = eng().addAs<GameServices>(std::make_unique<LocalGameServices>(dir.string()));
  SavedGameStatus status = SavedGameStatus::Success;
  open(out, "QK_saveData", ConflictStrategy::UseLongestPlaytime, &status);
  EXPECT_EQ(status, SavedGameStatus::AuthenticationError);
  eng().remove<GameServices>();
}

TEST_F(LocalGameServicesTest, LeaderboardKeepsBestScoresRanksThemAndNamesThePlayers) {
  auto gs = signedIn();
  const std::string board = "CgkIvelbrin0EAIQAQ";
  gs->putScore(board, "rival-1", "Ayu", 1200);
  gs->putScore(board, "rival-2", "Budi", 300);
  // The lower score comes second and must not replace the first. The board then ranks 1200, 900,
  // 300, and a request for two rows returns the rival's 1200 and the player's 900.
  for (int64_t v : {900, 500}) gs->reportScore(v, board, nullptr);
  frames(1);
  LeaderboardScoreData data;
  gs->loadScores(board, {.start = 0, .rowCount = 2}, [&](const LeaderboardScoreData& d) { data = d; });
  frames(1);
  ASSERT_TRUE(data.valid);
  ASSERT_EQ(data.scores.size(), 2u);
  EXPECT_EQ(data.scores[0].userId, "rival-1");
  EXPECT_EQ(data.scores[0].rank, 1);
  EXPECT_EQ(data.scores[1].value, 900);
  EXPECT_EQ(data.scores[1].rank, 2);
  ASSERT_TRUE(data.localUserScore);
  EXPECT_EQ(data.localUserScore->value, 900);

  std::vector<UserProfile> profiles;
  // Profiles come back in the order asked for, and an unknown id gives an entry with an empty
  // name. Dropping it would shift the later entries against the ids.
  gs->loadUsers({"rival-2", gs->userId(), "nobody"}, [&](const std::vector<UserProfile>& p) { profiles = p; });
  frames(1);
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ(profiles[0].userName, "Budi");
  EXPECT_EQ(profiles[1].userName, "Player");
  EXPECT_EQ(profiles[2].userName, "");
  drop(gs);
}

// Writes every notice as one line in order of arrival, so a single comparison checks which notices
// came, how often and in what order.
struct AdsLog : RewardedAdsListener {
  std::vector<std::string> notices;
  void onAdReady(const std::string& p) override { notices.push_back("ready " + p); }
  void onAdStarted(const std::string& p) override { notices.push_back("start " + p); }
  void onAdError(const std::string& m) override { notices.push_back("error " + m); }
  void onAdFinished(const std::string& p, ShowResult r) override {
    notices.push_back("finish " + p + " " + resultName(r));
  }
};

TEST_F(LocalGameServicesTest, AFailedSaveWriteAnswersAnErrorAndKeepsThePreviousSave) {
  auto gs = signedIn();
  commit(*gs, open(*gs, "QK_saveData"), "the good save", 1000);
  const fs::path file = dir / "saves" / "QK_saveData.json";
  std::ifstream before(file);
  // These bytes serve twice: their count becomes the file size limit, and the file must still
  // match them after the failed write.
  const std::string good((std::istreambuf_iterator<char>(before)), {});
  ASSERT_FALSE(good.empty());

  SavedGameMetadata m = open(*gs, "QK_saveData");
  SavedGameStatus status = SavedGameStatus::Success;
  {
    // Files may not grow past what is there: the bigger save cannot be written.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error that the services can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered; it can be raised again up to the untouched hard limit
    // without special rights.
    limit.rlim_cur = good.size();
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(4096, 'b');
    // The write has to happen inside this call, because the limit is lifted before the next frame
    // runs. The answer arrives in that later frame, so `status` lives outside this block.
    gs->commitUpdate(m, {.description = "big", .playedTimeMs = 2000}, std::vector<uint8_t>(big.begin(), big.end()),
                     [&](SavedGameStatus s, const SavedGameMetadata&) { status = s; });
    // The limit holds for the whole process, so it is put back before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
  }
  frames(1);
  EXPECT_EQ(status, SavedGameStatus::InternalError);
  std::ifstream after(file);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), good);
  EXPECT_EQ(read(*gs, open(*gs, "QK_saveData")), "the good save");
  drop(gs);
}

// A damaged file once blocked every later save or score: it is kept aside, byte for byte, and a
// fresh one serves.
TEST_F(LocalGameServicesTest, DamagedFilesAreKeptAsideAndFreshOnesServe) {
  // All but the last are well-formed JSON, so parsing alone would let them through: the faults are
  // a wrong type, a fraction, a negative stamp, or a number too large for a signed 64-bit integer,
  // such as 18446744073709551615. The last is cut off in the middle of a key.
  const std::string cases[] = {
      R"({"nextVersion": "3", "versions": []})",
      R"({"nextVersion": 1e300, "versions": []})",
      R"({"nextVersion": 18446744073709551615, "versions": []})",
      R"({"nextVersion": 2, "versions": [{"version": 1, "data": 5}]})",
      R"({"nextVersion": 2, "versions": [{"version": "1", "data": ""}]})",
      R"({"nextVersion": 2, "versions": [{"version": 1, "data": "", "description": 7}]})",
      R"({"nextVersion": 2, "versions": [{"version": 1, "data": "", "playedTimeMs": 1.5}]})",
      R"({"nextVersion": 2, "versions": [{"version": 1, "data": "", "progressStamp": -4}]})",
      R"({"nextVersion": 2, "versions": {}})",
      "{\"nextVersion\": 2, \"vers",
  };
  const auto contents = [](const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  // One set of services stays up while the files are replaced beneath it, so each opening has to
  // look at the disk again.
  auto gs = signedIn();
  fs::create_directories(dir / "saves");
  const fs::path save = dir / "saves" / "QK_saveData.json";
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Log::clear();
    // With the last round's copy gone, the damaged file gets the number 1 again in every round.
    fs::remove(save.string() + ".corrupt-1");
    { std::ofstream(save) << text; }
    SavedGameStatus status = SavedGameStatus::InternalError;
    SavedGameMetadata m = open(*gs, "QK_saveData", ConflictStrategy::UseLongestPlaytime, &status);
    EXPECT_EQ(status, SavedGameStatus::Success);
    EXPECT_EQ(Log::errorCount(), 1);
    EXPECT_EQ(contents(save.string() + ".corrupt-1"), text) << "the damaged file is kept as it was";
    // The metadata from the opening that met the damage must be good for a commit, so the player
    // can go on saving at once.
    commit(*gs, m, "0|10|", 0);
    EXPECT_EQ(read(*gs, open(*gs, "QK_saveData")), "0|10|");
  }
  const std::string boards[] = {R"({"scores": [{"userId": "a", "userName": 5, "value": 1}]})",
                                R"({"scores": [{"userId": 3, "value": 1}]})",
                                R"({"scores": [{"userId": "a", "value": 1e300}]})", R"({"scores": 4})", "[]"};
  fs::create_directories(dir / "leaderboards");
  const fs::path board = dir / "leaderboards" / "board.json";
  // Copies of damaged boards are not removed between rounds, so their numbers run from 1 to 5 and
  // no copy replaces an earlier one.
  int kept = 0;
  for (const std::string& text : boards) {
    SCOPED_TRACE(text);
    { std::ofstream(board) << text; }
    bool reported = false;
    gs->reportScore(40, "board", [&](bool ok) { reported = ok; });
    frames(1);
    EXPECT_TRUE(reported) << "a damaged board must not refuse every score";
    EXPECT_EQ(contents(board.string() + ".corrupt-" + std::to_string(++kept)), text);
    EXPECT_EQ(gs->localPlayerScore("board"), 40);
  }
  drop(gs);
}

TEST_F(LocalGameServicesTest, LocalAdvertsBecomeReadyAndFinishInLaterFrames) {
  LocalRewardedAds& ads = eng().addAs<RewardedAds>(std::make_unique<LocalRewardedAds>(std::vector<std::string>{"Rewarded_Android"}));
  AdsLog log;
  ads.addListener(&log);
  ads.initialize("4100391", false);
  EXPECT_FALSE(ads.isReady("Rewarded_Android"));
  frames(2);
  ASSERT_TRUE(ads.isReady("Rewarded_Android"));
  // Set before show(), as this is the result the finished advert reports: the last notice ends in
  // "Skipped".
  ads.result = ShowResult::Skipped;
  ads.show("Rewarded_Android");
  EXPECT_FALSE(ads.isReady("Rewarded_Android"));
  frames(4);
  // An exact match also rules out an error or a second "ready" within these frames.
  EXPECT_EQ(log.notices, (std::vector<std::string>{"ready Rewarded_Android", "start Rewarded_Android",
                                                   "finish Rewarded_Android Skipped"}));
  // The log is a local of this test while the engine owns the adverts, so it is taken off the list
  // before it goes away.
  ads.removeListener(&log);
  eng().remove<RewardedAds>();
}

}  // namespace
}  // namespace engine
