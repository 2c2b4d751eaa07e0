#pragma once
#include <memory>

#include "engine/net/web_requests.hpp"

namespace engine {

// The client that reaches the real network on this platform: libcurl on the desktop, the
// browser's fetch in the web build.
std::unique_ptr<WebRequests> makeNetworkWebRequests();

}  // namespace engine
