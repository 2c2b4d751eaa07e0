#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The advertising settings every reward button uses: the build's game identifier and the
// rewarded placement. Persistent.
class AdsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<AdsManager> instance;
  static inline bool testMode = false;  // nothing turns it on
  static constexpr const char* placementID = "Rewarded_Android";
  std::string gameId;  // the build's seven-digit advertising identifier

  void onCreate() override;
};

}  // namespace Velbrin
