#pragma once
// The JSON files the local game services keep (account, saved games, boards); internal to
// engine/services.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::local_services {

enum class FileRead { Missing, Ok, Bad };

// Missing when there is no file; Bad when it cannot be read (logged) or holds no JSON object;
// the file is never changed.
FileRead readJson(const std::filesystem::path& path, nlohmann::json& out);
// A damaged file (`what` says how) is logged and moved to "<path>.corrupt-<n>" (the first free n,
// never overwriting an earlier one), so a fresh file takes its place. False when it could not be
// moved: the file is then left as it is and nothing may replace it.
bool keepAside(const std::filesystem::path& path, const std::string& what);
// Written whole or not at all (logged), its folder made first.
bool writeJson(const std::filesystem::path& path, const nlohmann::json& j);

// A field of a services file: absent gives the fallback; of the wrong type it is an error (the
// file is then treated as malformed, never thrown out of the API).
template <class T>
bool field(const nlohmann::json& obj, const char* key, T fallback, T& out) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    out = fallback;
    return true;
  }
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return false;
  } else if constexpr (std::is_unsigned_v<T>) {
    if (!it->is_number_unsigned()) return false;
  } else {
    if (!it->is_number_integer()) return false;
  }
  out = it->get<T>();
  return true;
}

// Saved-game data in a file: lower-case hex digits.
std::string toHex(const std::vector<uint8_t>& bytes);
bool fromHex(const std::string& s, std::vector<uint8_t>& out);

}  // namespace engine::local_services
