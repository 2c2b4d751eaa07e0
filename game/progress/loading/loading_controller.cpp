/*
 * Moves the player to a named scene behind a bar that fills by frames, as the game clock is held
 * at 0 meanwhile. PindahScene stores the name and either raises the go-ahead flag or leaves that
 * to a connectivity check; update waits for the flag, fills the bar, loads the scene and starts
 * the clock again. The flag is static and keeps its value between screens, so each move sets it
 * afresh.
 */
#include "game/progress/loading/loading_controller.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/progress/online/retry_panels.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

Routine LoadingTextCycle(Ref<Text> label, std::string word) {
  for (;;) {
    co_await nextFrame();
    for (const LoadingTextStep& step : kLoadingTextCycle) {
      // The label is tested at every step, since it may go away during a wait. Three dots on
      // "LOADING" give "LOADING...".
      if (label) label->text = word + std::string(static_cast<size_t>(step.dots), '.');
      co_await realSeconds(step.wait);
    }
  }
}

std::string loadingWord(int language, const char* english, const char* indonesian) {
  if (language == 0) return english;
  if (language == 1) return indonesian;
  return "";
}

void LoadingController::onCreate() {
  SoundBackgroundManager::PauseBgMenu();
  canvas = object().getComponentInParent<Canvas>();
  if (canvas) canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
}

void LoadingController::PindahScene(std::string PindahKe) {
  if (CanvasLoading) CanvasLoading->setActive(true);
  RetrySaveData* retry = RetrySaveData::i.get();
  if (GPG_CloudSaveData::isAuthenticated(engine()) && retry) {
    // Lowered before the check starts: a true left by an earlier move would fill the bar early,
    // and lowering it afterwards could wipe out an answer given at once.
    pindah = false;
    Ref<Canvas> retryCanvas = retry->canvas ? retry->canvas->getComponentInParent<Canvas>() : nullptr;
    NetworkManager::CheckInternet(retryCanvas, [](bool connected) {
      // A failed check leaves the flag down, so the bar stays still until something else raises
      // it.
      if (connected) pindah = true;
    });
  } else {
    pindah = true;
  }
  NamaScene = std::move(PindahKe);
  const std::string word = loadingWord(GameLanguageManager::language(engine()), "LOADING", "MEMUAT");
  if (!word.empty()) startRoutine(LoadingTextCycle(LoadingText, word));
}

void LoadingController::update() {
  // Repeated every frame, so a clock started elsewhere stops again; the restart below has to come
  // after it, or the next scene would begin with a stopped clock.
  gameTime().timeScale = 0;
  if (!progressBar) return;
  if (pindah) progressBar->setValue(progressBar->value() + 0.002f);
  if (progressBar->value() >= kBarFull) {
    progressBar->setValue(1);
    scenes().loadScene(NamaScene);
    gameTime().timeScale = 1;
  }
}

void LoadingController::describe(engine::TypeBuilder<LoadingController>& type) {
  ENGINE_FIELDS(type, NamaScene, CanvasLoading, progressBar, LoadingText);
  ENGINE_OPS(type, PindahScene);
}

}  // namespace Velbrin
