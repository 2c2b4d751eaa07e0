#pragma once
#include "engine/net/web_requests.hpp"

namespace engine {
struct CurlLibrary;

// GET requests on libcurl's multi interface: started at once, advanced without blocking at the
// start of each frame. Only http and https addresses are fetched; redirects are not followed.
class CurlWebRequests : public WebRequests {
 public:
  CurlWebRequests();
  ~CurlWebRequests() override;

 protected:
  void start(detail::WebCall& call) override;
  void abort(detail::WebCall& call) override;
  void poll(std::vector<detail::WebCall*>& finished) override;

 private:
  const CurlLibrary* curl_ = nullptr;  // null when libcurl cannot be opened: every request fails
  void* multi_ = nullptr;              // CURLM*
  std::vector<detail::WebCall*> active_;         // transfers in the multi handle
  std::vector<detail::WebCall*> failedAtStart_;  // answered with their error next frame
};

}  // namespace engine
