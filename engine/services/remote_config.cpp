/*
 * Keeps string settings in memory and refreshes them on request. fetch gets a JSON text from a
 * file or the web client, and both ways end in finish, which replaces values_ on success and tells
 * the listeners either way. Until a fetch succeeds, getString returns the caller's fallback.
 */
#include "engine/services/remote_config.hpp"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// The loop variable is unsigned because isalnum and the shifts need a non-negative value. A space,
// 0x20, becomes "%20".
std::string percentEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
}  // namespace

RemoteConfig::RemoteConfig(const Engine& engine, std::string url, std::string baseDirectory)
    : engine_(engine), url_(std::move(url)), baseDirectory_(std::move(baseDirectory)) {}
RemoteConfig::~RemoteConfig() = default;

int RemoteConfig::subscribe(Listener listener) {
  listeners_[nextToken_] = std::move(listener);
  return nextToken_++;
}

void RemoteConfig::unsubscribe(int token) { listeners_.erase(token); }

void RemoteConfig::fetch(const RemoteConfigAttributes& user, const RemoteConfigAttributes& app) {
  if (url_.empty()) {
    log("remote config: no address in the build settings; nothing fetched");
    return;
  }
  // rfind at position 0 tests for a prefix. It is case-sensitive, so another spelling of the
  // scheme is taken for a file path.
  if (url_.rfind("http://", 0) != 0 && url_.rfind("https://", 0) != 0) {
    const std::string path = baseDirectory_.empty() || url_.front() == '/' ? url_ : baseDirectory_ + "/" + url_;
    WebResponse answer;
    if (std::optional<std::string> text = readWholeFile(path)) {
      answer.status = 200;
      answer.body = std::move(*text);
    } else {
      answer.error = "cannot read the file";
    }
    // Listeners are called before fetch returns here, and the attributes are not used.
    finish(answer);
    return;
  }
  WebRequests* web = engine_.get<WebRequests>();
  if (!web) {
    logError("remote config: no web client; nothing fetched");
    return;
  }
  std::string url = url_;
  // An address that already has a query is continued with '&'. Otherwise a=1 and b=2 are added as
  // "?a=1&b=2", user attributes first.
  char sep = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto* attrs : {&user, &app})
    for (const auto& [k, v] : *attrs) {
      url += sep + percentEncode(k) + "=" + percentEncode(v);
      sep = '&';
    }
  request_ = web->get(url, [this](const WebResponse& r) { finish(r); });
}

void RemoteConfig::finish(const WebResponse& response) {
  bool fetched = false;
  if (response.failed()) {
    logError("remote config: fetch from " + url_ + " failed: " + response.error);
  } else {
    auto j = nlohmann::json::parse(response.body, nullptr, false);
    if (!j.is_object()) {
      logError("remote config: the answer from " + url_ + " is not a JSON object; settings kept");
    } else {
      // The new answer replaces the old settings completely: a key it lacks, or holds as a
      // non-string, goes back to the fallback.
      values_.clear();
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) values_[it.key()] = it->get<std::string>();
      fetched = true;
    }
  }
  auto listeners = listeners_;  // a listener may unsubscribe
  for (auto& [token, l] : listeners)
    if (listeners_.count(token)) l(fetched);
}

std::string RemoteConfig::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

}  // namespace engine
