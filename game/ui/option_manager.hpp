#pragma once
#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The chosen size and transparency steps of the on-screen control buttons, mirrored from the
// store. Persistent.
class OptionManager : public engine::Behaviour {
 public:
  static inline engine::Ref<OptionManager> instance;
  static OptionManager* Instance() { return instance.get(); }

  // Step n of the size and of the transparency is chosen; mirrored from kSizeKeys[n] and
  // kAlphaKeys[n] of the store.
  std::array<bool, 6> BtnSize{}, Transparent{};
  static const std::array<const char*, 6> kSizeKeys, kAlphaKeys;

  void onCreate() override;
  void onStart() override;
  void UpdateValueSetting();
  void SetDefaultOption();
};

}  // namespace Velbrin
