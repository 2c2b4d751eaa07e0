/*
 * File access and hex conversion for the local services. A caller reads with readJson, hands a Bad
 * file to keepAside, and calls writeJson only if the path was missing, good or cleared that way.
 */
#include "engine/services/local_services_files.hpp"

#include "engine/core/atomic_file.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine::local_services {
namespace fs = std::filesystem;
using nlohmann::json;

FileRead readJson(const fs::path& path, json& out) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return FileRead::Missing;
  const std::optional<std::string> text = readWholeFile(path.string());
  if (!text) return FileRead::Bad;
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object and
  // so ends as Bad too.
  out = json::parse(*text, nullptr, false);
  return out.is_object() ? FileRead::Ok : FileRead::Bad;
}

bool keepAside(const fs::path& path, const std::string& what) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const fs::path aside = path.string() + ".corrupt-" + std::to_string(n);
    // symlink_status does not follow links, so even a dangling link counts as a taken name.
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    fs::rename(path, aside, ec);
    if (ec) break;
    logError("game services: " + path.string() + " is damaged (" + what + "); kept it as " + aside.string() +
             " and started a fresh one");
    return true;
  }
  logError("game services: " + path.string() + " is damaged (" + what + ") and could not be kept aside" +
           (ec ? " (" + ec.message() + ")" : std::string()) + "; it is left as it is");
  return false;
}

bool writeJson(const fs::path& path, const json& j) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string error;
  if (!writeFileAtomically(path.string(), j.dump(), error)) {
    logError("game services: " + error + "; " + path.string() + " is left as it was");
    return false;
  }
  return true;
}

std::string toHex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High half first: 0xa7 splits into 10 and 7 and becomes "a7".
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

// Odd lengths and upper-case digits are refused, and an empty string gives no bytes. Use out only
// on true, as a bad digit leaves the bytes decoded before it. "a7" gives 10 * 16 + 7 = 167.
bool fromHex(const std::string& s, std::vector<uint8_t>& out) {
  if (s.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = nibble(s[i]), lo = nibble(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

}  // namespace engine::local_services
