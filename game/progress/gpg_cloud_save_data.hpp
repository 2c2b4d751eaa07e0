#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The cloud-save behaviour. Here: its start-up check, which writes the first-run values through
// their owners; sign-in and the saved game (with the record of cloud_record.hpp) come with the
// game-services work. Persistent.
class GPG_CloudSaveData : public engine::Behaviour {
 public:
  static inline engine::Ref<GPG_CloudSaveData> instance;
  static constexpr const char* kSaveDataKey = "QK_saveData";

  void onCreate() override;
  void onStart() override;
  // Writes "QK_saveData" when absent, and the first-run values on the very first start.
  void StartUpCheck();
};

}  // namespace Velbrin
