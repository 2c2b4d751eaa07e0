#pragma once
#include <curl/curl.h>

namespace engine {

// libcurl's functions, the library opened at the first use instead of by the loader at start: it
// brings some thirty libraries (TLS, Kerberos, LDAP, SSH) that a run without requests never uses,
// and loading them is a good part of the game's start-up.
struct CurlLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
};

// The library, opened and initialised on the first call; null, with one log line, when it cannot
// be opened or lacks a function.
const CurlLibrary* curlLibrary();

}  // namespace engine
