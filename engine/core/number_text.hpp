#pragma once
#include <string>
#include <string_view>

namespace engine {

// A decimal number that must fill the whole text, read as std::from_chars reads it (no leading
// space, no '+', no hexadecimal). False when the text is not one or is out of range. The web
// build's C++ library has no floating-point from_chars or to_chars, so C's functions stand in there.
bool parseNumber(std::string_view text, double& out);
bool parseNumber(std::string_view text, float& out);

// The shortest decimal text that reads back as the same float ("7.4", "9"), as std::to_chars
// writes it.
std::string shortestText(float value);

}  // namespace engine
