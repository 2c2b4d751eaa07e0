/*
 * Keeps the player's progress in step with one saved game of the game services, and handles
 * sign-in, score reports and the first run's defaults. Loading and saving share one path: a
 * sign-in check, a connectivity probe, openSavedGame, then onOpened, which hands the opened game
 * to readRecord or writeRecord. Both of these compare the device's progress stamp with the one
 * kept with the game, and either can turn into the other when the opposite side is newer. Answers
 * arrive in callbacks, so stages that need the object or the services check for them afresh.
 */
#include "game/progress/online/gpg_cloud_save_data.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/game_services.hpp"
#include "engine/store/settings_store.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/progress/level_manager.hpp"
#include "game/progress/online/cloud_record.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/progress_stamp.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/game_language_manager.hpp"
#include "game/ui/option_manager.hpp"

namespace Velbrin {
using engine::settings;

// Static code such as SubmitNewScore and the answer to a read reaches the object only through this
// instance, and tests it before use because it may be null by then.
void GPG_CloudSaveData::onCreate() { claimPersistentInstance(this, instance); }

// Runs when every behaviour of the scene has been created and published its instance.
void GPG_CloudSaveData::onStart() { StartUpCheck(); }

// An absent first-login flag reads as 1, so a new store gets the defaults, and the 0 written at
// the end makes later starts return early. The record key is checked before the flag, so it exists
// even on starts that skip the defaults.
void GPG_CloudSaveData::StartUpCheck() {
  if (!settings(engine()).hasKey(kSaveDataKey)) settings(engine()).setString(kSaveDataKey, "0");
  if (settings(engine()).getInt(PlayerPrefs_TAG::TAG_FIRST_LOGIN, 1) != 1) {
    engine::log("NOT FIRST TIME LOGIN");
    return;
  }
  // Each owner writes its own defaults; a missing owner is a scene fault worth a line. Defaults are
  // no progress: a cloud save met later is not taken for older than them.
  ProgressStamp::NotProgress defaults;
  // This and the guard above live until the function returns, so every owner's defaults and the
  // closing flag fall inside one transaction and inside the no-progress scope.
  engine::SettingsStore::Transaction group(settings(engine()));
  auto missing = [](const char* owner) { engine::logError(std::string("first run: no ") + owner + " instance"); };
  if (auto* s = ShopManager::Instance()) s->SetDefaultValueInShop(); else missing("ShopManager");
  if (auto* o = OptionManager::Instance()) o->SetDefaultOption(); else missing("OptionManager");
  if (auto* st = Stats_Manager::instance()) st->SetDefaultPlayerStats(); else missing("Stats_Manager");
  if (auto* l = LevelManager::instance()) l->SetDefaultLevelReach(); else missing("LevelManager");
  if (auto* g = GameLanguageManager::Instance.get()) g->SetDefaultLanguage(); else missing("GameLanguageManager");
  if (auto* a = AudioManager::instance.get()) a->setDefaultVolume(); else missing("AudioManager");
  settings(engine()).setInt(PlayerPrefs_TAG::TAG_FIRST_LOGIN, 0);
  engine::log("FIRST TIME LOGIN");
}

namespace {
using engine::GameServices;
using engine::SavedGameStatus;

// The services when the player is signed in; null (no answer) otherwise.
GameServices* signedIn(const engine::Engine& e) {
  // Absent services and a signed-out player both give null, so callers need a single test before
  // using the pointer.
  GameServices* gs = e.get<GameServices>();
  return gs && gs->isAuthenticated() ? gs : nullptr;
}
}  // namespace

bool GPG_CloudSaveData::isAuthenticated(const engine::Engine& e) { return signedIn(e) != nullptr; }

// The calendar steps count years from 1 March, which puts the leap day at the end of the year and
// lets one formula cover the month lengths. Day 0, 1 January of year 1, gives z = 306, yoe = 0 and
// mp = 10, and comes out as 1/1/1.
std::string GPG_CloudSaveData::localDateTimeText() {
  // Ticks are 100 ns since 0001-01-01 on the local clock; the civil date follows from the day count.
  const uint64_t ticks = engine::Device::localClockTicks();
  const uint64_t secondsOfDay = (ticks / 10'000'000ULL) % 86400;
  // 719162 is the day count from 0001-01-01 to 1970-01-01 and 719468 the one from 0000-03-01, so
  // the net shift is 306 days.
  int64_t z = static_cast<int64_t>(ticks / 864'000'000'000ULL) - 719162 + 719468;  // days since 0000-03-01
  const int64_t era = z / 146097, doe = z - era * 146097;
  // The divisions take out the leap days before dividing by 365. The last term matters on the
  // final day of a 400-year era: doe = 146096 gives 145999 / 365 = 399, where leaving it out would
  // give 400, a year too many.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months run from March = 0 to February = 11. For 23 December doy is 297, so mp = 1487 / 153 =
  // 9, the day is 297 - 275 + 1 = 23 and the month is 9 + 3 = 12.
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February still belong to the March-based year that began before them, so they need
  // one year more.
  const int64_t year = yoe + era * 400 + (month <= 2);
  const int hour = static_cast<int>(secondsOfDay / 3600);
  char text[48];
  // Hours 0 and 12 both print as 12, told apart by AM and PM; hour 21 prints as 9 PM.
  std::snprintf(text, sizeof text, "%d/%d/%lld %d:%02d:%02d %s", month, day, static_cast<long long>(year),
                hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(secondsOfDay / 60 % 60),
                static_cast<int>(secondsOfDay % 60), hour < 12 ? "AM" : "PM");
  return text;
}

// Runs as a chain: probe, activate, authenticate, then the first load and the client. Without
// services, offline or when already signed in, the chain ends without calling OnSucces.
void GPG_CloudSaveData::Login(std::function<void(bool)> OnSucces) {
  GameServices* gs = engine().get<GameServices>();
  if (!gs) {
    engine::logError("GPG_CloudSaveData: no game services, so nobody can sign in");
    return;
  }
  if (gs->isAuthenticated()) return;
  // The object may be gone when the answers come, so the callbacks hold a Ref and test it before
  // LoadData.
  engine::Ref<GPG_CloudSaveData> self = this;
  // The engine outlives every answer its services deliver.
  NetworkManager::CheckInternet([&e = engine(), self, OnSucces = std::move(OnSucces)](bool online) {
    GameServices* gs = e.get<GameServices>();
    if (!online || !gs) return;
    const engine::ClientConfiguration config{.savedGamesEnabled = true};
    gs->activate(config);
    engine::log("login................");
    gs->authenticate([&e, self, OnSucces, config](bool ok) {
      if (!ok) {
        if (OnSucces) OnSucces(false);
        engine::log("error authenticated, cannot load data.. please sign again");
        return;
      }
      // The caller hears of the sign-in before the load is even requested, so it must not expect
      // cloud progress to be in the store yet.
      if (OnSucces) OnSucces(true);
      if (self) self->LoadData();
      GameServices* gs = e.get<GameServices>();
      if (!gs) return;
      // The client is static and is created only while null, so a later sign-in reuses it. The
      // outcome of its silent authentication is only logged; LoadData above does not wait for it.
      if (!mClient) {
        engine::log("Creating platform-specific Play Games client.");
        mClient = gs->createClient(config);
        gs->authenticateSilently(mClient, [](engine::SignInStatus status) {
          if (status == engine::SignInStatus::Success)
            engine::log("mClient Succes Authenticated!.....");
          else
            engine::log(std::string("mClinet failes Auth because : ") + engine::statusName(status));
        });
      }
      engine::log("succes authenticated as " + gs->userName() + ", loading your data");
    });
  });
}

void GPG_CloudSaveData::LoadData() { LoadData(nullptr); }

// The value passed to onSucces tells whether the probe succeeded, not whether a record was read or
// applied: readRecord can still fail or keep the device's progress, and reports that only to the
// log.
void GPG_CloudSaveData::LoadData(std::function<void(bool)> onSucces) {
  if (!signedIn(engine())) return;
  engine::Ref<GPG_CloudSaveData> self = this;
  NetworkManager::CheckInternet([self, onSucces = std::move(onSucces)](bool online) {
    if (!online) {
      if (onSucces) onSucces(false);
      engine::log("no internet connection data cannot loaded");
      return;
    }
    engine::log("Loading game progress from the cloud.");
    if (self) self->openSavedGame(false);
    if (onSucces) onSucces(true);
  });
}

void GPG_CloudSaveData::SaveData() {
  if (!signedIn(engine())) return;
  engine::Ref<GPG_CloudSaveData> self = this;
  NetworkManager::CheckInternet([self](bool online) {
    if (!online) {
      engine::log("no internet connection data cannot saved");
      return;
    }
    engine::log(std::string("Saving progress to the cloud... filename: ") + SAVE_NAME);
    if (self) self->openSavedGame(true);
  });
}

void GPG_CloudSaveData::openSavedGame(bool saving) {
  // Sign-in is tested again because the probe answers in a later frame, and the player may have
  // signed out since the caller's check.
  GameServices* gs = signedIn(engine());
  if (!gs) return;
  isSaving = saving;
  // The intent travels with the request: overlapping opens never swap a read for a write.
  gs->openWithAutomaticConflictResolution(
      SAVE_NAME, engine::ConflictStrategy::UseLongestPlaytime,
      [&e = engine(), saving](SavedGameStatus status, const engine::SavedGameMetadata& game) {
        onOpened(e, saving, status, game);
      });
}

void GPG_CloudSaveData::onOpened(engine::Engine& e, bool saving, SavedGameStatus status,
                                 const engine::SavedGameMetadata& game) {
  // A failed open ends the request here: nothing is read, written or retried.
  if (status != SavedGameStatus::Success) return;
  if (saving)
    writeRecord(e, game);
  else
    readRecord(e, game);
}

// Applies the cloud record only when its stamp is the newer one. The stamp is copied into the
// callback, so the comparison does not depend on the metadata reference still being valid.
void GPG_CloudSaveData::readRecord(engine::Engine& e, const engine::SavedGameMetadata& game) {
  engine::log("Load game succes at " + localDateTimeText());
  GameServices* gs = e.get<GameServices>();
  if (!gs) return;
  gs->readBinaryData(game, [&e, stamp = game.progressStamp](SavedGameStatus status, const std::vector<uint8_t>& bytes) {
    if (status != SavedGameStatus::Success) {
      engine::log(std::string("Error reading game: ") + engine::statusName(status));
      return;
    }
    // The newer of the two wins: progress made here since (offline, or cut short before its
    // upload) goes up instead of being rolled back.
    switch (ProgressStamp::compare(settings(e), stamp)) {
      case ProgressStamp::Newer::Device:
        engine::log("the cloud save is older than the progress on this device; saving this device's progress");
        // This starts the whole save path again, with a new probe and a new open. It does not
        // bounce back and forth, since writeRecord turns to reading only when the cloud is newer,
        // the opposite of this case.
        if (instance) instance->SaveData();
        return;
      case ProgressStamp::Newer::Neither:
        engine::log("the cloud save holds the progress on this device already");
        return;
      case ProgressStamp::Newer::Cloud:
        break;
    }
    // ASCII: a byte outside it reads as '?'.
    std::string text;
    for (uint8_t b : bytes) text += b < 128 ? static_cast<char>(b) : '?';
    // The cloud's stamp is adopted only after all fields were applied. After a partial apply the
    // device does not take on the stamp of a record it holds only in part.
    if (!CloudRecord::apply(settings(e), text)) return;
    ProgressStamp::adopt(settings(e), stamp);
    engine::log("savedData has been readed : " + text);
  });
}

// The checks run in order from the device's store to the cloud's stamp to the record itself, and
// failing any of them leaves the cloud's copy as it is.
void GPG_CloudSaveData::writeRecord(engine::Engine& e, const engine::SavedGameMetadata& game) {
  engine::log("saving game succes at " + localDateTimeText());
  GameServices* gs = e.get<GameServices>();
  if (!gs) return;
  // A store that keeps nothing may hold first-run values instead of the player's: it never
  // replaces the cloud's copy.
  if (!settings(e).saving()) {
    engine::logError("cloud save skipped: progress cannot be saved on this device (" + settings(e).problem() + ")");
    return;
  }
  // Progress saved from another device since this one last loaded is taken, not written over.
  if (game.progressStamp && ProgressStamp::compare(settings(e), game.progressStamp) == ProgressStamp::Newer::Cloud) {
    engine::log("the cloud save is newer than the progress on this device; loading it instead");
    readRecord(e, game);
    return;
  }
  std::optional<std::string> record = CloudRecord::build(settings(e));
  if (!record) return;
  // The device copy is stored before the upload and does not depend on its result.
  settings(e).setString(kSaveDataKey, *record);
  std::vector<uint8_t> bytes(record->begin(), record->end());
  engine::SavedGameUpdate update;
  update.description = "Last Saved At : " + localDateTimeText();
  // The stamp travels with the record, so the next open can tell which side is ahead.
  update.progressStamp = ProgressStamp::local(settings(e));
  gs->commitUpdate(game, update, std::move(bytes), [](SavedGameStatus status, const engine::SavedGameMetadata& saved) {
    if (status == SavedGameStatus::Success)
      engine::log("Game " + saved.description + " written");
    else
      engine::log(std::string("Error saving game: ") + engine::statusName(status));
  });
}

void GPG_CloudSaveData::SubmitNewScore(engine::Engine& e, int score, bool thenSave) {
  SubmitNewScore(e, score, thenSave, nullptr);
}

// onConnected reports the probe alone, before the score is sent. With thenSave set, the save waits
// for the board's answer and follows both a success and a failure, but an offline probe ends the
// call without it.
void GPG_CloudSaveData::SubmitNewScore(engine::Engine& e, int score, bool thenSave,
                                       std::function<void(bool)> onConnected) {
  if (!signedIn(e)) return;
  NetworkManager::CheckInternet([&e, score, thenSave, onConnected = std::move(onConnected)](bool online) {
    if (!online) {
      if (onConnected) onConnected(false);
      engine::log("error not internet cannot submit score");
      return;
    }
    if (onConnected) onConnected(true);
    // Looked up again rather than carried over from the first check, since both the probe and
    // onConnected ran in between.
    GameServices* gs = signedIn(e);
    if (!gs) return;
    engine::log("submiting score new score : " + std::to_string(score));
    gs->reportScore(score, engine::buildSettings(e).leaderboardId, [thenSave](bool ok) {
      if (!ok) {
        engine::log("Submit Score was error");
        // The board's trouble is no reason to keep the progress from the cloud.
        if (thenSave && instance) instance->SaveData();
        return;
      }
      if (!thenSave) {
        engine::log("then save : false");
        return;
      }
      if (instance) instance->SaveData();
    });
  });
}

void GPG_CloudSaveData::ShowLeaderBoard(const engine::Engine& e) {
  if (GameServices* gs = signedIn(e)) gs->showLeaderboardUI();
}

}  // namespace Velbrin
