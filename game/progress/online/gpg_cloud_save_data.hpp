#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameServices;
struct GameServicesClient;
struct SavedGameMetadata;
enum class SavedGameStatus;
}  // namespace engine

namespace Velbrin {

// The one behaviour that talks to the game services: sign-in, the cloud save record in the saved
// game "QK_saveData", score submission and the services' leaderboard screen. Every online step
// asks the connectivity probe first. Persistent; also runs the start-up check of the first run.
class GPG_CloudSaveData : public engine::Behaviour {
 public:
  static inline engine::Ref<GPG_CloudSaveData> instance;
  static constexpr const char* kSaveDataKey = "QK_saveData";  // the device copy in the store
  static constexpr const char* SAVE_NAME = "QK_saveData";
  // Made once per process after the first sign-in; the leaderboard table reads its row count.
  static inline std::shared_ptr<engine::GameServicesClient> mClient;

  bool isSaving = false;  // intent of the latest open; each open keeps its own

  void onCreate() override;
  void onStart() override;
  // Writes "QK_saveData" when absent, and the first-run values on the very first start.
  void StartUpCheck();

  // true after a sign-in, false after a failed one; no answer when signed in already or offline.
  void Login(std::function<void(bool)> OnSucces);
  void LoadData();
  // true once the saved game was asked for, false when offline; no answer when signed out.
  void LoadData(std::function<void(bool)> onSucces);
  void SaveData();
  static void SubmitNewScore(engine::Engine& e, int score, bool thenSave);
  // true when online (before the submission), false offline; no answer when signed out.
  static void SubmitNewScore(engine::Engine& e, int score, bool thenSave, std::function<void(bool)> onConnected);
  static void ShowLeaderBoard(const engine::Engine& e);

  static bool isAuthenticated(const engine::Engine& e);
  // The local date and time as the record's description shows it: "12/23/2026 9:05:07 AM".
  static std::string localDateTimeText();

 private:
  void openSavedGame(bool saving);
  static void onOpened(engine::Engine& e, bool saving, engine::SavedGameStatus status, const engine::SavedGameMetadata& game);
  static void readRecord(engine::Engine& e, const engine::SavedGameMetadata& game);
  static void writeRecord(engine::Engine& e, const engine::SavedGameMetadata& game);
};

}  // namespace Velbrin
