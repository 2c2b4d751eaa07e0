#include "engine/net/curl_library.hpp"

#include <dlfcn.h>

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/log.hpp"

namespace engine {
namespace {
std::optional<CurlLibrary> open() {
  void* lib = nullptr;
  // The soname of libcurl 7 and 8; Debian's GnuTLS build carries another name.
  for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
    if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!lib) {
    logError(std::string("net: libcurl cannot be opened (") + dlerror() + "); every request will fail");
    return std::nullopt;
  }
  CurlLibrary c{};
  bool whole = true;
  auto bind = [&](auto& fn, const char* symbol) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, symbol));
    whole = whole && fn;
  };
  bind(c.global_init, "curl_global_init");
  bind(c.multi_init, "curl_multi_init");
  bind(c.multi_cleanup, "curl_multi_cleanup");
  bind(c.multi_add_handle, "curl_multi_add_handle");
  bind(c.multi_remove_handle, "curl_multi_remove_handle");
  bind(c.multi_perform, "curl_multi_perform");
  bind(c.multi_info_read, "curl_multi_info_read");
  bind(c.easy_init, "curl_easy_init");
  bind(c.easy_cleanup, "curl_easy_cleanup");
  bind(c.easy_setopt, "curl_easy_setopt");
  bind(c.easy_getinfo, "curl_easy_getinfo");
  bind(c.easy_strerror, "curl_easy_strerror");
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
  static const std::optional<CurlLibrary> library = open();
  return library ? &*library : nullptr;
}

}  // namespace engine
