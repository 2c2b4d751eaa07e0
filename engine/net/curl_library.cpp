/*
 * Loads libcurl at run time and fills a table with its functions. A caller gets either a complete,
 * initialised table or null, so it needs to test only the pointer and not each function.
 */
#include "engine/net/curl_library.hpp"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {
std::optional<CurlLibrary> open() {
  void* lib = nullptr;
  // The soname of libcurl 7 and 8; Debian's GnuTLS build carries another name.
  for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
    if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  // dlerror() describes the latest failure, so the message speaks of the second name tried.
  if (!lib) {
    logError(std::string("net: libcurl cannot be opened (") + dlerror() + "); every request will fail");
    return std::nullopt;
  }
  CurlLibrary c{};
  bool whole = true;
// Looks up "curl_" plus the listed name and gives it the field's type; one missing function clears
// whole for the entire table.
#define ENGINE_CURL_BIND(name)                                                 \
  c.name = reinterpret_cast<decltype(c.name)>(dlsym(lib, "curl_" #name)); \
  whole = whole && c.name;
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_BIND)
#undef ENGINE_CURL_BIND
  if (!whole) {
    logError("net: the libcurl found lacks functions the game uses; every request will fail");
    return std::nullopt;
  }
  if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    logError("net: libcurl could not be initialised");
    return std::nullopt;
  }
  return c;  // the library stays open for the rest of the process
}
}  // namespace

const CurlLibrary* curlLibrary() {
  // The static is set once, so a failed open is remembered too and not tried again.
  static const std::optional<CurlLibrary> library = open();
  return library ? &*library : nullptr;
}

}  // namespace engine
