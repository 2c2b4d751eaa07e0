/*
 * Works as a gate polled every frame: nothing moves until the connectivity check is done, then the
 * two panels are set from the connection and the sign-in, and the bar fills only while neither is
 * shown. The sign-in panel can be closed from two sides, by the login answer and by update. A full
 * bar opens the next scene.
 */
#include "game/progress/loading/loading_cloud_data_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void LoadingCloudDataController::onStart() {
  login();
  // Acts only when already signed in; a later sign-in loads by itself.
  if (GPG_CloudSaveData* gpg = GPG_CloudSaveData::instance.get()) gpg->LoadData();
}

void LoadingCloudDataController::login() {
  GPG_CloudSaveData* gpg = GPG_CloudSaveData::instance.get();
  if (!gpg) {
    logError("LoadingCloudDataController: no GPG_CloudSaveData instance");
    return;
  }
  // The callback takes the panel's Ref instead of `this`, because the answer may come after this
  // screen is gone.
  Ref<Canvas> notAuth = Panel_Not_Auth;
  gpg->Login([notAuth](bool ok) {
    if (!ok) return;
    if (notAuth) notAuth->setEnabled(false);
    log("login done");
  });
}

void LoadingCloudDataController::Reload() { scenes().loadScene(0); }

void LoadingCloudDataController::update() {
  NetworkManager* probe = NetworkManager::instance();
  if (!probe || !probe->IsDoneChecking) return;
  const bool online = probe->isConnected;
  const bool signedIn = GPG_CloudSaveData::isAuthenticated(engine());
  if (Panel_Error) Panel_Error->setEnabled(!online);
  // update may open this panel only once, on the first frame after the check; later frames can
  // only close it. Offline at that moment it stays shut and the error panel shows instead.
  if (!ShowPanelNotAuth) {
    if (Panel_Not_Auth) Panel_Not_Auth->setEnabled(!signedIn && online);
    ShowPanelNotAuth = true;
  }
  if (signedIn && online && Panel_Not_Auth) Panel_Not_Auth->setEnabled(false);
  // The panels' own state decides, so a sign-in panel closed by other means also releases the bar.
  if ((Panel_Error && Panel_Error->enabled()) || (Panel_Not_Auth && Panel_Not_Auth->enabled())) return;

  if (!PlayAnim) {
    // Set even when the language has no word, so the start is tried once and not on every frame.
    PlayAnim = true;
    const std::string word = loadingWord(GameLanguageManager::language(engine()), "LOADING DATA", "MEMUAT DATA");
    if (!word.empty()) startRoutine(LoadingTextCycle(LoadingText, word));
  }
  if (!progressBar) return;
  // The step is per frame: an empty bar needs about 1000 frames, some 17 s at 60 frames a second.
  progressBar->setValue(progressBar->value() + 0.001f);
  if (progressBar->value() >= kBarFull) {
    progressBar->setValue(1);
    scenes().loadScene("Home");
    gameTime().timeScale = 1;
  }
}

void LoadingCloudDataController::describe(engine::TypeBuilder<LoadingCloudDataController>& type) {
  ENGINE_FIELDS(type, progressBar, LoadingText, Panel_Error, Panel_Not_Auth, PlayAnim, ShowPanelNotAuth);
  ENGINE_OPS(type, login, Reload);
}

}  // namespace Velbrin
