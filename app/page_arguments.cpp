#include "app/page_arguments.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/options.hpp"

namespace velbrin_app {
namespace {
// Flags of the desktop program that would break the page (no window, files nobody reads).
constexpr std::array<std::string_view, 6> kNotForPages = {"headless", "data-dir", "content", "prove", "help", "version"};
}  // namespace

PageArguments argumentsFromPage(const std::vector<std::string>& pairs) {
  PageArguments out;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const std::string& key = pairs[i];
    const std::string& value = pairs[i + 1];
    const std::string flag = "--" + key;
    const FlagKind kind = flagKind(flag);
    if (kind == FlagKind::Unknown || std::find(kNotForPages.begin(), kNotForPages.end(), key) != kNotForPages.end()) {
      out.ignored.push_back(key);
      continue;
    }
    if (kind == FlagKind::Switch && !value.empty()) {
      out.error = key + " takes no value (found " + key + "=" + value + ")";
      return out;
    }
    out.args.push_back(flag);
    // An empty value stays, so the parser names the flag that needs one.
    if (kind == FlagKind::Value) out.args.push_back(value);
  }
  return out;
}

}  // namespace velbrin_app
