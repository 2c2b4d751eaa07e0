/*
 * Shared half of the GET client, between the handles callers hold and the backend that does the
 * transfer. get() lists a call in calls_ and passes it to start(); beginFrame() takes what poll()
 * reports, unlists it and runs the callbacks. Handle and client share ownership of a call, and a
 * null owner tells the handle that nothing is left to cancel.
 */
#include "engine/net/web_requests.hpp"

#include <algorithm>

namespace engine {
namespace {
const WebResponse kNoResponse{};
}  // namespace

WebRequest& WebRequest::operator=(WebRequest&& o) noexcept {
  if (this != &o) {
    cancel();
    call_ = std::move(o.call_);
  }
  return *this;
}

const WebResponse& WebRequest::response() const { return call_ ? call_->response : kNoResponse; }

void WebRequest::cancel() {
  if (call_ && call_->owner) call_->owner->cancel(*call_);
  call_.reset();
}

WebRequests::WebRequests() : Subsystem(FrameSlot::Answers) {}

WebRequests::~WebRequests() {
  // Handles may outlive the client; they then read as never finished.
  for (auto& c : calls_) c->owner = nullptr;
}

WebRequest WebRequests::get(std::string url, std::function<void(const WebResponse&)> onDone,
                            WebRequestOptions options) {
  auto call = std::make_shared<detail::WebCall>();
  call->url = std::move(url);
  call->options = options;
  call->onDone = std::move(onDone);
  call->owner = this;
  calls_.push_back(call);
  start(*call);
  return WebRequest(call);
}

void WebRequests::cancel(detail::WebCall& call) {
  abort(call);
  call.owner = nullptr;
  call.onDone = nullptr;
  std::erase_if(calls_, [&](const auto& c) { return c.get() == &call; });
}

void WebRequests::beginFrame() {
  std::vector<detail::WebCall*> finished;
  poll(finished);
  // Keep each call alive through its callback: a callback may drop its own handle.
  std::vector<std::shared_ptr<detail::WebCall>> ready;
  for (detail::WebCall* f : finished) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const auto& c) { return c.get() == f; });
    // No longer listed means the call was cancelled or already collected, so it is skipped.
    if (it == calls_.end()) continue;
    ready.push_back(*it);
    calls_.erase(it);
    f->owner = nullptr;
    f->done = true;
  }
  for (auto& c : ready) {
    // Moved out so that what the callback captured is released once it has run, even if the handle
    // lives on with the response.
    auto onDone = std::move(c->onDone);
    c->onDone = nullptr;
    if (onDone) onDone(c->response);
  }
}

}  // namespace engine
