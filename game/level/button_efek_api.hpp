#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The fire power-up's button. Here: whether the power-up is running.
class ButtonEfekApi : public engine::Behaviour {
 public:
  static inline engine::Ref<ButtonEfekApi> instance;
  bool playEfekApi = false;
  int jumlahEfek = 0;  // fire power-ups collected and not used yet

  void onCreate() override;
  static bool running() { return instance && instance->playEfekApi; }
};

}  // namespace Velbrin
