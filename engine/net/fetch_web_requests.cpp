/*
 * Hands web calls to the page's JavaScript and collects the answers. start gives each call a
 * number and passes it to the page; the page later calls velbrin_fetch_finished with that number,
 * and the answer waits in done_ until poll delivers it. Only the number crosses over, so the page
 * never holds a pointer to a call.
 */
#include "engine/net/fetch_web_requests.hpp"

#include <emscripten.h>

#include <algorithm>

#include "engine/net/network_web_requests.hpp"

// The page side lives in web/velbrin_library.js.
extern "C" {
void velbrin_fetch_start(int id, const char* url, double connectTimeoutMs, double timeoutMs,
                         double maxBodyBytes);
void velbrin_fetch_abort(int id);
}

namespace engine {
namespace {
// The exported function at the end has no object to work on, so it finds the newest instance here.
FetchWebRequests* g_fetching = nullptr;
}

std::unique_ptr<WebRequests> makeNetworkWebRequests() { return std::make_unique<FetchWebRequests>(); }

FetchWebRequests::FetchWebRequests() { g_fetching = this; }

FetchWebRequests::~FetchWebRequests() {
  while (!active_.empty()) abort(*active_.back().call);
  // Cleared only if still this object's, so that a newer instance goes on receiving its answers.
  if (g_fetching == this) g_fetching = nullptr;
}

void FetchWebRequests::start(detail::WebCall& call) {
  const int id = nextId_++;
  // Listed before the page is called, so an answer given during that call would already find its
  // entry.
  active_.push_back({id, &call});
  velbrin_fetch_start(id, call.url.c_str(), call.options.connectTimeoutSeconds * 1000,
                      call.options.timeoutSeconds * 1000, static_cast<double>(call.options.maxBodyBytes));
}

void FetchWebRequests::abort(detail::WebCall& call) {
  // A call is in done_ or in active_; one already answered has nothing left to stop on the page.
  std::erase(done_, &call);
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.call == &call; });
  if (it == active_.end()) return;
  velbrin_fetch_abort(it->id);
  active_.erase(it);
}

void FetchWebRequests::finished(int id, long status, const char* error, const char* body, size_t length) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.id == id; });
  if (it == active_.end()) return;  // abandoned meanwhile
  detail::WebCall* call = it->call;
  active_.erase(it);
  call->response.status = status;
  call->response.error = error ? error : "";
  // Taken by length, so zero bytes inside the body are kept.
  call->response.body.assign(body ? body : "", length);
  done_.push_back(call);
}

void FetchWebRequests::poll(std::vector<detail::WebCall*>& finished) {
  finished.insert(finished.end(), done_.begin(), done_.end());
  done_.clear();
}

}  // namespace engine

// Called from the page, so it must be kept although no C++ code uses it. An answer that comes when
// no instance exists is dropped, and a negative length counts as 0.
extern "C" EMSCRIPTEN_KEEPALIVE void velbrin_fetch_finished(int id, int status, const char* error,
                                                            const char* body, int length) {
  if (engine::g_fetching)
    engine::g_fetching->finished(id, status, error, body, static_cast<size_t>(std::max(length, 0)));
}
