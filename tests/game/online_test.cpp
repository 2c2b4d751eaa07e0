/*
 * Drives the connection probe, sign-in, cloud save and load, score submission and the save retry
 * panel against scripted services. Results arrive some frames after a call, so a test sets what
 * the web client and the game services will answer, makes the call, steps frames, and then reads
 * the log, the recorded requests and the stored values. State that a manager uses at its creation
 * has to be in place before startManagers, while the rest may change between calls. One test swaps
 * the scripted web client for the curl one and talks to a loopback server.
 */
#include <chrono>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/net/curl_web_requests.hpp"
#include "engine/ui/canvas.hpp"
#include "game/progress/online/cloud_record.hpp"
#include "game/progress/online/play_games_login.hpp"
#include "game/progress/online/retry_panels.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/online_fixture.hpp"
#include "tests/net/loopback_server.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;
using engine::settings;
using P = PlayerPrefs_TAG;

// Fields are split by '|' and counted from 0: field 1 (15) ends up under TAG_LEVEL_REACHED, field
// 2 (300) in Score and field 4 (1234) in CurrentGold. The three values differ, so a record read
// one field off fails the checks.
const std::string kRecord =
    "0|15|300|0|1234|7|2|1|0.4|3|1|0|0|0|1|0|0|0|1|0|0|0|0|0|0|1|0|0|0|0|0|0|1|0|0|0|1|0|0|0|";

// Callers that ask in the same frame keep separate callbacks: a, b and c are answered once apiece,
// in the order they asked, and not from inside the call.
TEST_F(OnlineTest, ProbeAnswersEachCallerOnceInALaterFrameAndCanBeCancelled) {
  startManagers();
  NetworkManager* probe = NetworkManager::instance();
  ASSERT_TRUE(probe);
  frames(1);
  EXPECT_TRUE(probe->IsDoneChecking);
  EXPECT_FALSE(probe->isConnected);
  EXPECT_TRUE(Log::contains("Done Checking : youre offline because " + web.offlineError));

  // The canvas passed to CheckInternet acts as an offline notice: a failed check enables it and a
  // successful one disables it. It starts disabled so that the change to enabled can be seen.
  engine::Object* panel = eng().createObject("Panel");
  auto* canvas = panel->addComponent<engine::Canvas>();
  canvas->setEnabled(false);
  std::vector<std::string> answers;
  NetworkManager::CheckInternet([&](bool on) { answers.push_back(on ? "a:on" : "a:off"); });
  NetworkManager::CheckInternet([&](bool on) { answers.push_back(on ? "b:on" : "b:off"); });
  NetworkManager::CheckInternet(canvas, [&](bool on) { answers.push_back(on ? "c:on" : "c:off"); });
  EXPECT_TRUE(answers.empty()) << "answered during the call";
  frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"a:off", "b:off", "c:off"}));
  EXPECT_TRUE(canvas->enabled());

  web.online = true;
  answers.clear();
  NetworkManager::CheckInternet(canvas, [&](bool on) { answers.push_back(on ? "c:on" : "c:off"); });
  frames(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"c:on"}));
  EXPECT_FALSE(canvas->enabled()) << "the next success hides the canvas again";
  EXPECT_FALSE(probe->isConnected) << "only the start-up probe sets the flag";

  answers.clear();
  // Stopping drops the callback but not the request, which still shows up in the count below.
  NetworkManager::CheckInternet([&](bool) { answers.push_back("cancelled"); });
  NetworkManager::StopCheckInternet();
  frames(3);
  EXPECT_TRUE(answers.empty());
  // Six is the start-up probe, the three offline calls, the online call with the canvas and the
  // cancelled call.
  EXPECT_EQ(web.requested().size(), 6u) << "every call sends its own request";
}

// The same start-up probe runs twice over real sockets, once against a server that replies 204 and
// once against a port where nothing listens.
TEST_F(OnlineTest, StartUpProbeOfALoopbackServerAndOfAClosedPort) {
  engine::testing::LoopbackServer server(engine::testing::LoopbackServer::reply(204, ""));
  for (const std::string& url : {server.url("/generate_204"), engine::testing::LoopbackServer::closedPortUrl()}) {
    const bool reachable = url == server.url("/generate_204");
    Log::clear();
    // The address and the client are replaced before the NetworkManager component exists, because
    // its probe starts on its own. The fixture's web member refers to the scripted client, so it
    // is not used from here on.
    eng().get<engine::BuildSettings>()->probeUrl = url;
    eng().remove<engine::WebRequests>();  // the network in place of the scripted client
    eng().addAs<engine::WebRequests>(std::make_unique<engine::CurlWebRequests>());
    engine::Object* spinner = eng().createObject("Spinner");
    spinner->setActive(false);
    engine::Object* holder = eng().createObject("NetworkManager");
    auto* probe = holder->addComponent<NetworkManager>();
    probe->canvasCircleLoading = spinner;
    frames(1);
    EXPECT_TRUE(spinner->activeSelf()) << "shown while the probe runs";
    // A real transfer needs wall-clock time, not just frames, hence the 1 ms sleep. The cap of
    // 3000 rounds allows at least three seconds and then lets the ASSERT below report a probe that
    // never finished.
    for (int i = 0; i < 3000 && !probe->IsDoneChecking; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(probe->IsDoneChecking) << url;
    EXPECT_EQ(probe->isConnected, reachable) << url;
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_TRUE(Log::contains(reachable ? std::string("Done Checking : youre online")
                                        : std::string("Done Checking : youre offline because Couldn't connect to server")))
        << url;
    // Removes this round's probe at once, so the next round starts with a fresh one and its own
    // IsDoneChecking.
    eng().destroyNow(holder);
  }
}

// Offline, the operations differ in how they refuse: Login stays silent, while LoadData and
// SubmitNewScore answer false. SaveData is called without a callback, so only its log line shows
// the refusal.
TEST_F(OnlineTest, OfflineOperationsStayOffline) {
  startManagers();
  GPG_CloudSaveData* gpg = GPG_CloudSaveData::instance.get();
  ASSERT_TRUE(gpg);
  int loginAnswers = 0;
  gpg->Login([&](bool) { ++loginAnswers; });
  frames(2);
  EXPECT_EQ(loginAnswers, 0) << "offline sign-in gives no answer";
  EXPECT_EQ(services.authenticateCalls, 0);

  // Signed in from here on, so the refusals below can only come from the missing connection.
  services.signInNow();
  std::vector<bool> answers;
  gpg->LoadData([&](bool ok) { answers.push_back(ok); });
  gpg->SaveData();
  GPG_CloudSaveData::SubmitNewScore(eng(), 50, true, [&](bool ok) { answers.push_back(ok); });
  frames(2);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  for (const char* line : {"no internet connection data cannot loaded", "no internet connection data cannot saved",
                           "error not internet cannot submit score"})
    EXPECT_EQ(Log::count(line), 1) << line;
  EXPECT_EQ(services.opens, 0);
  EXPECT_TRUE(services.reports.empty());
  EXPECT_TRUE(services.commits.empty());
}

// One Login call runs the whole chain: connection check, authentication, opening the saved game,
// reading it and applying its fields. The caller gets a single answer for all of it.
TEST_F(OnlineTest, FirstSignInLoadsTheCloudRecordAndAppliesIt) {
  startManagers();
  web.online = true;
  services.putSavedGameData(GPG_CloudSaveData::SAVE_NAME, {kRecord.begin(), kRecord.end()});
  std::vector<bool> answers;
  GPG_CloudSaveData::instance->Login([&](bool ok) { answers.push_back(ok); });
  frames(8);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  for (const std::string& line :
       {std::string("login................"), std::string("Creating platform-specific Play Games client."),
        std::string("mClient Succes Authenticated!....."),
        std::string("succes authenticated as Player, loading your data"),
        std::string("Loading game progress from the cloud."), std::string("Load game succes at ") + kNowText,
        "savedData has been readed : " + kRecord})
    EXPECT_TRUE(Log::contains(line)) << line;
  EXPECT_EQ(settings(eng()).getInt(P::TAG_LEVEL_REACHED), 15);
  EXPECT_EQ(ScoreManager::instance()->Score, 300);
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, 1234);
  ASSERT_TRUE(GPG_CloudSaveData::mClient);
  EXPECT_TRUE(GPG_CloudSaveData::mClient->authenticated);

  // Signed in: a second sign-in does nothing and answers nothing.
  GPG_CloudSaveData::instance->Login([&](bool ok) { answers.push_back(ok); });
  // Enough frames for a second authentication to show up if one had been started; the counter
  // stays at 1.
  frames(4);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(services.authenticateCalls, 1);
}

// login() only starts the sign-in, so the panel is still inactive right after the call and appears
// once the answer has come some frames later.
TEST_F(OnlineTest, SignInButtonShowsTheRestartPanelAfterASignIn) {
  startManagers();
  web.online = true;
  engine::Object* panel = eng().createObject("PanelRestart");
  panel->setActive(false);
  auto* button = eng().createObject("LoginButton")->addComponent<PlayGamesLogin>();
  button->panelRestart = panel;
  EXPECT_TRUE(button->textUserName) << "the greeting template comes from the resources";
  button->login();
  EXPECT_FALSE(panel->activeSelf());
  frames(6);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(GPG_CloudSaveData::isAuthenticated(eng()));
  EXPECT_EQ(Log::errorCount(), 0);
}

// A refusal ends the chain before the cloud is touched: no saved game is opened and mClient stays
// empty, so a later check does not take the player for signed in.
TEST_F(OnlineTest, RefusedSignInAnswersFalseAndLoadsNothing) {
  startManagers();
  web.online = true;
  services.signInSucceeds = false;
  std::vector<bool> answers;
  GPG_CloudSaveData::instance->Login([&](bool ok) { answers.push_back(ok); });
  frames(6);
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_TRUE(Log::contains("error authenticated, cannot load data.. please sign again"));
  EXPECT_EQ(services.opens, 0);
  EXPECT_FALSE(GPG_CloudSaveData::mClient);
}

// Whether a save follows depends on thenSave alone. With thenSave true there is one commit whether
// the board accepts the score or refuses it; with false there is none.
TEST_F(OnlineTest, SubmittedScoreIsFollowedByTheCloudSaveWhenAsked) {
  struct Case {
    bool thenSave;
    bool accepted;
    const char* line;
    size_t commits;
  };
  startManagers();
  services.signInNow();
  web.online = true;
  for (const Case& c : {Case{true, true, "Game Last Saved At : 12/23/2026 9:05:07 AM written", 1},
                        Case{false, true, "then save : false", 0},
                        // A refused score once kept every later save from the cloud.
                        Case{true, false, "Submit Score was error", 1}}) {
    // The log and the recorded calls carry over between rounds, so they are emptied first;
    // otherwise the second case would find the first one's commit and fail its count of 0.
    Log::clear();
    services.commits.clear();
    services.descriptions.clear();
    services.reports.clear();
    services.reportSucceeds = c.accepted;
    settings(eng()).setInt(P::TAG_CURRENT_GOLD, 480);
    GPG_CloudSaveData::SubmitNewScore(eng(), 125, c.thenSave);
    frames(8);
    EXPECT_EQ(services.reports, (std::vector<int64_t>{125}));
    EXPECT_TRUE(Log::contains("submiting score new score : 125"));
    EXPECT_TRUE(Log::contains(c.line)) << c.line;
    ASSERT_EQ(services.commits.size(), c.commits) << c.line;
    if (c.commits) {
      // The committed bytes must equal a record built from the local store, and the same text is
      // kept locally under kSaveDataKey.
      EXPECT_EQ(services.commits[0], CloudRecord::build(*store).value());
      EXPECT_EQ(settings(eng()).getString(GPG_CloudSaveData::kSaveDataKey), services.commits[0]);
      EXPECT_EQ(services.descriptions[0], "Last Saved At : 12/23/2026 9:05:07 AM");
    }
  }
}

// A load and a save overlap, and each open must keep its own purpose. If the pending operation
// were held in one shared flag, the load could turn the save into a read, or be turned into a
// write itself.
TEST_F(OnlineTest, LoadAskedWhileASaveIsOpeningReadsAndTheSaveStillWrites) {
  startManagers();
  services.signInNow();
  // With answers three frames late, the two frames stepped after SaveData leave its open
  // unanswered when LoadData comes in.
  services.setAnswerDelayFrames(3);
  services.putSavedGameData(GPG_CloudSaveData::SAVE_NAME, {kRecord.begin(), kRecord.end()});
  web.online = true;
  GPG_CloudSaveData::instance->SaveData();
  frames(2);  // the save's open is under way
  GPG_CloudSaveData::instance->LoadData();
  frames(12);
  EXPECT_EQ(services.opens, 2);
  EXPECT_EQ(services.commits.size(), 1u);
  EXPECT_TRUE(Log::contains("savedData has been readed : " + kRecord));
  EXPECT_EQ(Log::count("Game Last Saved At : 12/23/2026 9:05:07 AM written"), 1);
}

// Follows one retry panel through a failed and then a successful attempt. The outcome decides the
// canvas, shown on failure and hidden on success, and the spinner is hidden after both.
TEST_F(OnlineTest, FailedCommitIsLoggedAndTheSaveRetryPanelRepeatsTheSubmission) {
  startManagers();
  services.signInNow();
  web.online = true;
  services.commitStatus = engine::SavedGameStatus::InternalError;
  GPG_CloudSaveData::instance->SaveData();
  frames(6);
  EXPECT_TRUE(Log::contains("Error saving game: InternalError"));

  engine::Object* panel = eng().createObject("CanvasRetrySave");
  auto* canvas = panel->addComponent<engine::Canvas>();
  // The component sits on a child while the Canvas is on the parent, so the retry code has to
  // reach the parent's Canvas to show or hide the panel.
  engine::Object* inner = eng().createObject("Inner", panel);
  auto* retry = inner->addComponent<RetrySaveData>();
  retry->canvas = inner;
  frames(1);
  EXPECT_FALSE(canvas->enabled()) << "the panel starts hidden";
  EXPECT_EQ(RetrySaveData::i.get(), retry);

  // The retry takes the score from ScoreManager; 77 turns up in the last report below.
  ScoreManager::instance()->Score = 77;
  web.online = false;
  retry->RetrySave();
  ASSERT_TRUE(retry->CanvasCircleClone);
  EXPECT_TRUE(retry->CanvasCircleClone->activeSelf()) << "the spinner shows while waiting";
  frames(3);
  EXPECT_TRUE(canvas->enabled());
  EXPECT_FALSE(retry->CanvasCircleClone->activeSelf());
  EXPECT_TRUE(Log::contains("error retry save"));

  // Both causes of failure are lifted, the commit status and the connection, and the old commits
  // are cleared so that the count of 1 belongs to this retry.
  services.commitStatus = engine::SavedGameStatus::Success;
  services.commits.clear();
  web.online = true;
  retry->RetrySave();
  frames(8);
  EXPECT_FALSE(canvas->enabled());
  EXPECT_FALSE(retry->CanvasCircleClone->activeSelf());
  EXPECT_EQ(services.reports.back(), 77);
  EXPECT_EQ(services.commits.size(), 1u);
  EXPECT_EQ(Log::errorCount(), 0) << "the spinner resource loads cleanly";
}

// Adding 5 to 120 runs over several frames, yet only the final 125 is reported: one report and one
// commit, not one for each step.
TEST_F(OnlineTest, CountUpSubmitsTheNewScoreWithACloudSave) {
  startManagers();
  services.signInNow();
  web.online = true;
  ScoreManager* score = ScoreManager::instance();
  score->Score = 120;
  score->startRoutine(score->ScoreUpdater(nullptr, 5));
  frames(30);
  EXPECT_EQ(score->Score, 125);
  EXPECT_EQ(settings(eng()).getInt(P::TAG_SCORE), 125);
  EXPECT_EQ(services.reports, (std::vector<int64_t>{125}));
  EXPECT_EQ(services.commits.size(), 1u);
}

// The stored 700, the board's 900, the sign-in and the connection are all set before
// startManagers, since the request goes out when the score holder is created. The higher 900
// replaces both Score and the stored value.
TEST_F(OnlineTest, LoadScoreTakesTheBetterLeaderboardBestAndReportsItAgain) {
  settings(eng()).setInt(P::TAG_SCORE, 700);
  services.signInNow();
  services.putScore(kBoard, services.userId(), "Player", 900);
  web.online = true;
  startManagers();  // the score holder asks the board when it is created
  frames(10);
  EXPECT_EQ(ScoreManager::instance()->Score, 900);
  EXPECT_EQ(settings(eng()).getInt(P::TAG_SCORE), 900);
  EXPECT_TRUE(Log::contains("score succes loadeddddd, your score : 900"));
  EXPECT_TRUE(Log::contains("score succes reporting to leaderboard, your score : 900"));
  EXPECT_EQ(services.reports, (std::vector<int64_t>{900, 900})) << "reported, then submitted";
  EXPECT_TRUE(Log::contains("then save : false"));
  // The resubmission runs with thenSave false, so taking over a board score writes nothing to the
  // cloud.
  EXPECT_TRUE(services.commits.empty());
}

// Covers two ways of getting no board score: first no connection at creation, then a connection
// but no entry for this player. Neither may replace the 700 with an empty result or report
// anything.
TEST_F(OnlineTest, LoadScoreOfflineOrWithoutABoardScoreKeepsTheStoredScore) {
  settings(eng()).setInt(P::TAG_SCORE, 700);
  services.signInNow();
  startManagers();  // offline
  frames(4);
  EXPECT_TRUE(Log::contains("cannot load score, no internet"));
  web.online = true;
  ScoreManager::instance()->LoadScore();  // online, but the player has no score on the board
  frames(6);
  EXPECT_TRUE(Log::contains("error load score"));
  EXPECT_EQ(ScoreManager::instance()->Score, 700);
  EXPECT_EQ(settings(eng()).getInt(P::TAG_SCORE), 700);
  EXPECT_TRUE(services.reports.empty());
}

}  // namespace
}  // namespace Velbrin::testing
