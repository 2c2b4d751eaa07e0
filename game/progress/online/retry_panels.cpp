/*
 * Runs two retry panels, one for loading the cloud data and one for submitting the score. Both
 * take the same path: onStart disables the canvas around the panel, a retry creates a spinner and
 * starts the request, and the callback passes the outcome to settle.
 */
#include "game/progress/online/retry_panels.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "game/progress/loading/canvas_circle_loading.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {
namespace {

// Searches upward from the given object. An unset reference gives an empty result, which the
// callers test before use.
engine::Ref<engine::Canvas> panelCanvas(const engine::Ref<engine::Object>& inside) {
  if (!inside) return nullptr;
  return inside->getComponentInParent<engine::Canvas>();
}

// Shows or hides the panel's canvas and hides the spinner.
void settle(const engine::Ref<engine::Object>& inside, const engine::Ref<engine::Object>& spinner, bool showPanel) {
  if (auto c = panelCanvas(inside)) c->setEnabled(showPanel);
  if (spinner) spinner->setActive(false);
}

}  // namespace

void RetryLoadData::onStart() {
  if (auto c = panelCanvas(canvas)) c->setEnabled(false);
}

void RetryLoadData::RetryLoad() {
  CanvasCircleClone = CloneCanvasCircleloading(engine(), true);
  GPG_CloudSaveData* gpg = GPG_CloudSaveData::instance.get();
  if (!gpg) {
    engine::logError("RetryLoadData: no GPG_CloudSaveData instance");
    return;
  }
  // The answer may come after the panel is gone, so the callback holds a Ref and does nothing once
  // it is empty.
  engine::Ref<RetryLoadData> self = this;
  gpg->LoadData([self](bool ok) {
    if (!self) return;
    settle(self->canvas, self->CanvasCircleClone, !ok);
    if (!ok) engine::log("error retry load");
  });
}

void RetrySaveData::onCreate() { claimSceneInstance(this, i); }

void RetrySaveData::onStart() {
  if (auto c = panelCanvas(canvas)) c->setEnabled(false);
}

void RetrySaveData::RetrySave() {
  CanvasCircleClone = CloneCanvasCircleloading(engine(), true);
  ScoreManager* score = ScoreManager::instance();
  if (!score) {
    engine::logError("RetrySaveData: no ScoreManager instance");
    return;
  }
  engine::Ref<RetrySaveData> self = this;
  // Passing true asks for the cloud save after the submission, as ScoreUpdater does at the end of
  // a count-up.
  GPG_CloudSaveData::SubmitNewScore(engine(), score->Score, true, [self](bool ok) {
    if (!self) return;
    settle(self->canvas, self->CanvasCircleClone, !ok);
    // Success also raises the static LoadingController::pindah, which the load retry leaves alone.
    if (!ok) engine::log("error retry save");
    else LoadingController::pindah = true;
  });
}

void RetryLoadData::describe(engine::TypeBuilder<RetryLoadData>& type) {
  ENGINE_FIELDS(type, canvas);
  ENGINE_OPS(type, RetryLoad);
}

void RetrySaveData::describe(engine::TypeBuilder<RetrySaveData>& type) {
  ENGINE_FIELDS(type, canvas);
  ENGINE_OPS(type, RetrySave);
}

}  // namespace Velbrin
