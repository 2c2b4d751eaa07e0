/*
 * Turns text into numbers and floats into their shortest text. Where the standard library has
 * floating-point charconv it does the work; elsewhere the C functions are used, with checks around
 * them that bring their behaviour close to it. Both parseNumber overloads go through one template.
 */
#include "engine/core/number_text.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {
namespace {

template <class T>
bool parse(std::string_view text, T& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // For "7.4x" the parse stops before the x and out already holds 7.4, so callers must test the
  // result before using out.
  return ec == std::errc() && end == text.data() + text.size();
#else
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t') return false;
  std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
  // The C functions read up to a terminating zero, which a string_view need not have.
  const std::string copy(text);
  char* end = nullptr;
  // The C functions set errno on a range error but do not clear it on success; a stale ERANGE
  // would reject a good number.
  errno = 0;
  T value;
  if constexpr (std::is_same_v<T, float>)
    value = std::strtof(copy.c_str(), &end);
  else
    value = std::strtod(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
#endif
}

}  // namespace

bool parseNumber(std::string_view text, double& out) { return parse(text, out); }
bool parseNumber(std::string_view text, float& out) { return parse(text, out); }

std::string shortestText(float value) {
  std::array<char, 48> buf{};
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), r.ptr);
#else
  // Nine significant digits always read back; fewer are tried first. Like to_chars, the plain
  // form wins over the exponent form when it is no longer ("100", not "1e+02").
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(buf.data(), buf.size(), "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buf.data(), nullptr) == value) break;
  }
  // Needed when the loop runs out, as buf then still holds the eight-digit attempt.
  std::snprintf(buf.data(), buf.size(), "%.*g", digits, static_cast<double>(value));
  std::string text = buf.data();
  if (text.find('e') != std::string::npos && std::isfinite(value)) {
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(value)))));
    // For 100, one digit gives "1e+02" and the exponent is 2, so the precision is max(0, 1 - 1 -
    // 2) = 0. That prints "100", which is shorter and replaces it.
    std::snprintf(buf.data(), buf.size(), "%.*f", std::max(0, digits - 1 - exponent),
                  static_cast<double>(value));
    if (std::strtof(buf.data(), nullptr) == value && std::string_view(buf.data()).size() <= text.size())
      text = buf.data();
  }
  return text;
#endif
}

}  // namespace engine
