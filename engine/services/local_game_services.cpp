/*
 * Signs the player in with an account kept in a file, or with a fixed one when there is no
 * directory. activate() has to come before authenticate(), which loads the account at once but
 * turns signedIn_ on only when its answer is delivered. The saved-game and leaderboard methods
 * test that flag when they are called.
 */
#include "engine/services/local_game_services.hpp"

#include <algorithm>
#include <random>

#include "engine/core/log.hpp"
#include "engine/services/local_services_files.hpp"

// Construction, activation and the local account that signing in uses.
namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
using namespace local_services;

namespace {
// Sixteen hex digits of 4 random bits each give 64 bits, so ids made on different devices are very
// unlikely to meet.
std::string randomId() {
  std::random_device rd;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id = "local-";
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(rd)];
  return id;
}
}  // namespace

LocalGameServices::LocalGameServices(std::string directory) : directory_(std::move(directory)) {}

// Neither a dot nor a slash passes, so a name cannot lead to another directory. The ranges are
// spelled out because isalnum depends on the locale and is undefined for negative chars.
bool LocalGameServices::isSafeName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void LocalGameServices::activate(const ClientConfiguration&) { active_ = true; }

bool LocalGameServices::loadAccount(Account& out) {
  if (inMemory()) {
    out = {"local-player", "Player"};
    return true;
  }
  fs::path path = fs::path(directory_) / "account.json";
  json j;
  switch (readJson(path, j)) {
    case FileRead::Bad:
      // A damaged file is not replaced: a new id would cut the player off from scores stored under
      // the old one.
      logError("game services: the account file " + path.string() + " is unreadable; sign-in refused");
      return false;
    case FileRead::Ok:
      // A missing key yields null, which is not a string, so one test covers absent and mistyped
      // fields.
      if (!j.value("id", json()).is_string() || !j.value("userName", json()).is_string()) {
        logError("game services: the account file " + path.string() + " lacks \"id\" or \"userName\"");
        return false;
      }
      out = {j["id"].get<std::string>(), j["userName"].get<std::string>()};
      return true;
    case FileRead::Missing:
      out = {randomId(), "Player"};
      return writeJson(path, json{{"id", out.id}, {"userName", out.userName}});
  }
  return false;
}

void LocalGameServices::authenticate(std::function<void(bool)> done) {
  bool ok = false;
  if (!active_) {
    logError("game services: sign-in before the platform was activated");
  } else if (signedIn_) {
    ok = true;
  } else {
    ok = loadAccount(account_);
  }
  // signedIn_ changes just before done runs, so isAuthenticated() and the callback agree within
  // the same frame.
  later([this, ok, done = std::move(done)] {
    if (ok) signedIn_ = true;
    if (done) done(ok);
  });
}

void LocalGameServices::authenticateSilently(std::shared_ptr<GameServicesClient> client,
                                             std::function<void(SignInStatus)> done) {
  // The device's own account signs the client in without asking, once the user has signed in.
  later([this, client = std::move(client), done = std::move(done)] {
    // Read on delivery, not at the call: an authenticate() requested just before this has its
    // answer run first and already counts.
    SignInStatus status = signedIn_ ? SignInStatus::Success : SignInStatus::UiSignInRequired;
    if (client) client->authenticated = status == SignInStatus::Success;
    if (done) done(status);
  });
}

}  // namespace engine
