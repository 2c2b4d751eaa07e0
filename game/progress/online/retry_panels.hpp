#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// Retry panels: hidden at first; a retry shows a spinner until the answer, then hides the panel's
// canvas on success or shows it again on failure.
class RetryLoadData : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<RetryLoadData>& type);
  engine::Ref<engine::Object> canvas;  // inside the panel's canvas
  engine::Ref<engine::Object> CanvasCircleClone;

  void onStart() override;
  void RetryLoad();
};

class RetrySaveData : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<RetrySaveData>& type);
  static inline engine::Ref<RetrySaveData> i;
  engine::Ref<engine::Object> canvas;
  engine::Ref<engine::Object> CanvasCircleClone;

  void onCreate() override;
  void onStart() override;
  // Repeats the score submission and the cloud save that follows it.
  void RetrySave();
};

}  // namespace Velbrin
