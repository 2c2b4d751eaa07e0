#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/net/web_requests.hpp"

namespace engine {

using RemoteConfigAttributes = std::map<std::string, std::string>;

// String settings fetched from the build's remote-config address: a JSON object whose string
// members are the settings. An http:// or https:// address goes through the engine's web client
// and listeners hear of the end (true when the settings were replaced) in a later frame; any other
// address names a JSON file (relative to `baseDirectory`), the source of a build without a server,
// read at once and answered the same way.
class RemoteConfig {
 public:
  RemoteConfig(const Engine& engine, std::string url, std::string baseDirectory = {});
  ~RemoteConfig();
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  using Listener = std::function<void(bool fetched)>;
  int subscribe(Listener listener);
  void unsubscribe(int token);

  // The attributes go along as query parameters.
  void fetch(const RemoteConfigAttributes& user = {}, const RemoteConfigAttributes& app = {});
  std::string getString(const std::string& key, const std::string& fallback = "") const;

 private:
  void finish(const WebResponse& response);

  const Engine& engine_;
  std::string url_;
  std::string baseDirectory_;
  std::map<std::string, std::string> values_;
  std::map<int, Listener> listeners_;
  int nextToken_ = 1;
  WebRequest request_;
};

}  // namespace engine
