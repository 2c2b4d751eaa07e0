#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/services/answer_queue.hpp"

namespace engine {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* resultName(ShowResult r);  // "Failed", "Skipped", "Finished"

// Receives the advertising service's notices, on the game thread.
class RewardedAdsListener {
 public:
  virtual ~RewardedAdsListener() = default;
  virtual void onAdReady(const std::string& /*placement*/) {}
  virtual void onAdStarted(const std::string& /*placement*/) {}
  virtual void onAdError(const std::string& /*message*/) {}
  virtual void onAdFinished(const std::string& placement, ShowResult result) = 0;
};

// A rewarded-video advertising service. Notices arrive in later frames. Listeners are not owned:
// remove one before it is destroyed. Add it to the engine as RewardedAds.
class RewardedAds : public Subsystem {
 public:
  RewardedAds();
  ~RewardedAds() override;
  RewardedAds(const RewardedAds&) = delete;
  RewardedAds& operator=(const RewardedAds&) = delete;

  virtual bool isInitialized() const = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  virtual void show(const std::string& placement) = 0;

  void addListener(RewardedAdsListener* l);
  void removeListener(RewardedAdsListener* l);

  void beginFrame() override { answers_.runDue(); }

 protected:
  // Calls every listener registered when the notice is delivered.
  void notify(std::function<void(RewardedAdsListener&)> notice);
  AnswerQueue answers_;

 private:
  std::vector<RewardedAdsListener*> listeners_;
};

// Adverts on this device, with no ad network: the listed placements become ready a frame after
// initialising, and a shown advert starts next frame and ends with `result` the frame after.
class LocalRewardedAds : public RewardedAds {
 public:
  explicit LocalRewardedAds(std::vector<std::string> placements) : placements_(std::move(placements)) {}

  ShowResult result = ShowResult::Finished;  // what the viewer does with each advert

  bool isInitialized() const override { return initialized_; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement) override;
  bool testMode() const { return testMode_; }

 private:
  std::vector<std::string> placements_, ready_;
  bool initialized_ = false;
  bool testMode_ = false;
  bool showing_ = false;
};

}  // namespace engine
