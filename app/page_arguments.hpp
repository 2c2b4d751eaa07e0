#pragma once
#include <string>
#include <vector>

namespace velbrin_app {

// The web page's query string as the game's command line: ?level=9&bot is --level 9 --bot.
// Links shared through messaging apps gain keys of their own (utm_source, fbclid), so a key that
// is no flag of the game, or one that means nothing in a page, is left out and named in
// `ignored`; a flag alone given a value is an error, which the page shows.
struct PageArguments {
  std::vector<std::string> args;
  std::vector<std::string> ignored;
  std::string error;
};

// `pairs` holds each query parameter's key, then its value (empty for ?bot).
PageArguments argumentsFromPage(const std::vector<std::string>& pairs);

}  // namespace velbrin_app
