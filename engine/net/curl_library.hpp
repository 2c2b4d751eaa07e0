#pragma once
#include <curl/curl.h>

namespace engine {

// The libcurl functions the web requests call, each named once.
// One function a line, which the formatter would fold.
// clang-format off
#define ENGINE_CURL_FUNCTIONS(X) \
  X(global_init) \
  X(multi_init) \
  X(multi_cleanup) \
  X(multi_add_handle) \
  X(multi_remove_handle) \
  X(multi_perform) \
  X(multi_info_read) \
  X(easy_init) \
  X(easy_cleanup) \
  X(easy_setopt) \
  X(easy_getinfo) \
  X(easy_strerror)
// clang-format on

// libcurl's functions, the library opened at the first use instead of by the loader at start: it
// brings some thirty libraries (TLS, Kerberos, LDAP, SSH) that a run without requests never uses,
// and loading them is a good part of the game's start-up.
struct CurlLibrary {
#define ENGINE_CURL_POINTER(name) decltype(&curl_##name) name;
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_POINTER)
#undef ENGINE_CURL_POINTER
};

// The library, opened and initialised on the first call; null, with one log line, when it cannot
// be opened or lacks a function.
const CurlLibrary* curlLibrary();

}  // namespace engine
