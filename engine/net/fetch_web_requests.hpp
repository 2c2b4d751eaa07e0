#pragma once
#include <vector>

#include "engine/net/web_requests.hpp"

namespace engine {

// GET requests through the browser's fetch, for the web build. The page answers between frames;
// answers are handed on at the start of the next frame like any other backend's. The connect
// timeout bounds the wait for the answer's headers, the whole timeout the complete body, and
// redirects are not followed (an answer that redirects fails).
class FetchWebRequests : public WebRequests {
 public:
  FetchWebRequests();
  ~FetchWebRequests() override;

  // Called by the page's script when a fetch ends; `id` names the call, `error` is empty on
  // success.
  void finished(int id, long status, const char* error, const char* body, size_t length);

 protected:
  void start(detail::WebCall& call) override;
  void abort(detail::WebCall& call) override;
  void poll(std::vector<detail::WebCall*>& finished) override;

 private:
  struct Active {
    int id;
    detail::WebCall* call;
  };
  std::vector<Active> active_;
  std::vector<detail::WebCall*> done_;
  int nextId_ = 1;
};

}  // namespace engine
