#pragma once
#include <string>
#include <vector>

#include "engine/net/web_requests.hpp"

namespace engine {

// A web client with answers set in code: for tests, and for runs that must stay off the network
// (headless runs). Offline by default; every answer arrives `delayFrames` frames after the call
// (at least one).
class ScriptedWebRequests : public WebRequests {
 public:
  bool online = false;
  std::string offlineError = "Cannot resolve destination host";
  int delayFrames = 1;
  // While holding, nothing finishes: a request that never completes.
  bool hold = false;

  const std::vector<std::string>& requested() const { return requested_; }

 protected:
  void start(detail::WebCall& call) override;
  void abort(detail::WebCall& call) override;
  void poll(std::vector<detail::WebCall*>& finished) override;

 private:
  struct Pending {
    detail::WebCall* call;
    int framesLeft;
  };
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
};

}  // namespace engine
