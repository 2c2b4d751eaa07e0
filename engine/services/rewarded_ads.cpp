/*
 * Advert notices pass through answers_, which beginFrame runs, so listeners are not called from
 * inside initialize or show. The local version moves placements into ready_ after initialising,
 * and showing_ blocks a second advert until the first has ended.
 */
#include "engine/services/rewarded_ads.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {
namespace {
}

const char* resultName(ShowResult r) {
  switch (r) {
    case ShowResult::Failed: return "Failed";
    case ShowResult::Skipped: return "Skipped";
    case ShowResult::Finished: return "Finished";
  }
  return "Failed";
}

RewardedAds::RewardedAds() : Subsystem(FrameSlot::Answers) {}
RewardedAds::~RewardedAds() = default;

void RewardedAds::addListener(RewardedAdsListener* l) {
  // Null and repeated listeners are ignored, so nobody hears a notice twice.
  if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void RewardedAds::removeListener(RewardedAdsListener* l) { std::erase(listeners_, l); }

void RewardedAds::notify(std::function<void(RewardedAdsListener&)> notice) {
  answers_.post([this, notice = std::move(notice)] {
    // A listener may remove itself (or another) while notified.
    auto snapshot = listeners_;
    // Looked up again before the call, because an earlier listener may have removed this one and
    // destroyed it.
    for (RewardedAdsListener* l : snapshot)
      if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) notice(*l);
  });
}

void LocalRewardedAds::initialize(const std::string& gameId, bool testMode) {
  if (gameId.empty()) {
    logError("rewarded ads: no game identifier; adverts stay off");
    return;
  }
  // A repeated call changes nothing, not even testMode_.
  if (initialized_) return;
  initialized_ = true;
  testMode_ = testMode;
  answers_.post([this] {
    for (const std::string& p : placements_) {
      ready_.push_back(p);
      notify([p](RewardedAdsListener& l) { l.onAdReady(p); });
    }
  });
}

bool LocalRewardedAds::isReady(const std::string& placement) const {
  return !showing_ && std::find(ready_.begin(), ready_.end(), placement) != ready_.end();
}

void LocalRewardedAds::show(const std::string& placement) {
  if (!isReady(placement)) {
    notify([placement](RewardedAdsListener& l) { l.onAdError("placement " + placement + " is not ready"); });
    return;
  }
  // Set before the start notice is delivered, so another show in the same frame gets an error.
  showing_ = true;
  notify([placement](RewardedAdsListener& l) { l.onAdStarted(placement); });
  answers_.post(
      [this, placement] {
        showing_ = false;
        // result is read when the advert ends, so it can still be changed while one is showing.
        notify([placement, r = result](RewardedAdsListener& l) { l.onAdFinished(placement, r); });
      },
      1);
}

}  // namespace engine
