#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The chosen size and transparency steps of the on-screen control buttons, mirrored from the
// store. Persistent.
class OptionManager : public engine::Behaviour {
 public:
  static inline engine::Ref<OptionManager> instance;
  static OptionManager* Instance() { return instance.get(); }

  bool BtnSize0 = false, BtnSize1 = false, BtnSize2 = false, BtnSize3 = false, BtnSize4 = false, BtnSize5 = false;
  bool Transparent0 = false, Transparent1 = false, Transparent2 = false, Transparent3 = false, Transparent4 = false,
       Transparent5 = false;

  void onCreate() override;
  void onStart() override;
  void UpdateValueSetting();
  void SetDefaultOption();
};

}  // namespace Velbrin
