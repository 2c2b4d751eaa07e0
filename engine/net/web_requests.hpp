#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {

// The outcome of a finished GET. `error` is empty on success; otherwise it says what went wrong
// ("Couldn't connect to server", "HTTP 404", "timed out", ...). The body is kept as received.
struct WebResponse {
  long status = 0;  // HTTP status, 0 when no answer came
  std::string error;
  std::string body;
  bool failed() const { return !error.empty(); }
};

struct WebRequestOptions {
  double connectTimeoutSeconds = 10;
  double timeoutSeconds = 30;  // whole request
  size_t maxBodyBytes = 4 * 1024 * 1024;  // a longer answer fails the request instead of filling memory
};

class WebRequests;

namespace detail {
struct WebCall {
  std::string url;
  WebRequestOptions options;
  std::function<void(const WebResponse&)> onDone;
  WebResponse response;
  WebRequests* owner = nullptr;  // null once finished, cancelled or its client is gone
  void* handle = nullptr;        // the backend's own
  bool done = false;
  bool bodyTooLarge = false;     // the answer went past options.maxBodyBytes
};
}  // namespace detail

// A request in flight. Completion is seen on the game thread in a later frame, never during the
// call that started it. Dropping the handle (or cancel()) abandons the request: no callback runs.
class WebRequest {
 public:
  WebRequest() = default;
  explicit WebRequest(std::shared_ptr<detail::WebCall> call) : call_(std::move(call)) {}
  WebRequest(WebRequest&&) noexcept = default;
  WebRequest& operator=(WebRequest&& o) noexcept;
  ~WebRequest() { cancel(); }

  bool done() const { return call_ && call_->done; }
  const WebResponse& response() const;  // valid once done()
  void cancel();

 private:
  std::shared_ptr<detail::WebCall> call_;
};

// Plain web GET requests answered on the game thread. Backends: CurlWebRequests (the network) and
// ScriptedWebRequests (answers set by tests, or an offline build). Add it to the engine (as
// WebRequests) so it finishes requests at the start of each frame.
class WebRequests : public Subsystem {
 public:
  WebRequests();
  ~WebRequests() override;
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Starts a GET; `onDone` (optional) runs when it finishes, in a later frame.
  WebRequest get(std::string url, std::function<void(const WebResponse&)> onDone = {},
                 WebRequestOptions options = {});
  size_t inFlight() const { return calls_.size(); }

  // Finishes what completed since the last frame; callbacks run here, after collection, so a
  // request started from a callback waits for the next frame.
  void beginFrame() override;

 protected:
  virtual void start(detail::WebCall& call) = 0;
  virtual void abort(detail::WebCall& call) = 0;
  // Collects the calls that completed, their responses filled in.
  virtual void poll(std::vector<detail::WebCall*>& finished) = 0;

 private:
  friend class WebRequest;
  void cancel(detail::WebCall& call);
  std::vector<std::shared_ptr<detail::WebCall>> calls_;
};

}  // namespace engine
