/*
 * Runs web calls as libcurl transfers on the caller's thread. start puts a call into the multi
 * handle, poll moves the transfers on and hands back the calls that ended, and abort withdraws one
 * early. libcurl holds a plain pointer to the call meanwhile, so a call must stay at its address
 * until poll returns it or abort has run.
 */
#include "engine/net/curl_web_requests.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/net/curl_library.hpp"
#include "engine/net/network_web_requests.hpp"

namespace engine {
namespace {

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* call = static_cast<detail::WebCall*>(user);
  const size_t n = size * count;
  // Compares with the room left, which cannot overflow: with a limit of 1000 and 900 bytes stored,
  // a chunk of 150 exceeds the 100 left and is refused whole.
  if (n > call->options.maxBodyBytes - std::min(call->response.body.size(), call->options.maxBodyBytes)) {
    call->bodyTooLarge = true;
    return 0;  // a short count makes libcurl end the transfer with a write error
  }
  call->response.body.append(data, n);
  return n;
}

}  // namespace

std::unique_ptr<WebRequests> makeNetworkWebRequests() { return std::make_unique<CurlWebRequests>(); }

CurlWebRequests::CurlWebRequests() {
  curl_ = curlLibrary();
  // A null curl_ also leaves multi_ null, so the other methods test multi_ alone.
  multi_ = curl_ ? curl_->multi_init() : nullptr;
  if (curl_ && !multi_) logError("net: no libcurl multi handle; every request will fail");
}

CurlWebRequests::~CurlWebRequests() {
  // The base class detaches the handles afterwards; free the transfers still in flight here.
  while (!active_.empty()) abort(*active_.back());
  if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWebRequests::start(detail::WebCall& call) {
  CURL* easy = multi_ ? curl_->easy_init() : nullptr;
  if (!easy) {
    // The failure is kept for the next poll, so the caller learns of it the same way as of any
    // other result.
    call.response.error = "the request could not be started";
    failedAtStart_.push_back(&call);
    return;
  }
  curl_->easy_setopt(easy, CURLOPT_URL, call.url.c_str());
  curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // easy_setopt takes variable arguments and reads a long here, hence the cast: 1.5 seconds become
  // 1500L.
  curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(call.options.connectTimeoutSeconds * 1000));
  curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(call.options.timeoutSeconds * 1000));
  curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  curl_->easy_setopt(easy, CURLOPT_WRITEDATA, &call);
  // Lets libcurl refuse an answer by its announced length; appendBody counts the bytes that really
  // arrive.
  curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(call.options.maxBodyBytes));
  // The way back from a finished easy handle to its call, read in poll.
  curl_->easy_setopt(easy, CURLOPT_PRIVATE, &call);
  if (curl_->multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_->easy_cleanup(easy);
    call.response.error = "the request could not be started";
    failedAtStart_.push_back(&call);
    return;
  }
  call.handle = easy;
  active_.push_back(&call);
}

void CurlWebRequests::abort(detail::WebCall& call) {
  std::erase(failedAtStart_, &call);
  std::erase(active_, &call);
  if (!call.handle) return;
  CURL* easy = static_cast<CURL*>(call.handle);
  // libcurl wants a handle taken out of the multi handle before it is freed.
  curl_->multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_->easy_cleanup(easy);
  call.handle = nullptr;
}

void CurlWebRequests::poll(std::vector<detail::WebCall*>& finished) {
  finished.insert(finished.end(), failedAtStart_.begin(), failedAtStart_.end());
  failedAtStart_.clear();
  CURLM* multi = static_cast<CURLM*>(multi_);
  if (!multi) return;
  int running = 0;
  curl_->multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_->multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    // Copied now because msg is no longer valid once the handle has been removed.
    CURLcode result = msg->data.result;
    detail::WebCall* call = nullptr;
    curl_->easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&call));
    long status = 0;
    curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_->multi_remove_handle(multi, easy);
    curl_->easy_cleanup(easy);
    if (!call) continue;
    std::erase(active_, call);
    call->handle = nullptr;
    call->response.status = status;
    // The size test comes first: a transfer stopped by appendBody also has a failing result, whose
    // text would only speak of a write error. A status of 400 or more sets an error but keeps the
    // body.
    if (call->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
      call->response.error = "the answer is larger than " + std::to_string(call->options.maxBodyBytes) + " bytes";
    else if (result != CURLE_OK)
      call->response.error = curl_->easy_strerror(result);
    else if (status >= 400)
      call->response.error = "HTTP " + std::to_string(status);
    finished.push_back(call);
  }
}

}  // namespace engine
