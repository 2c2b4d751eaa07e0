#pragma once
#include <functional>

namespace engine {

// Calls `frame` until it returns false. On the desktop this is a plain loop; in the browser each
// frame is handed to the page's display timer (the browser must get control back between
// frames), so the call never returns and the caller's locals stay in place for the frames.
void runFrameLoop(std::function<bool()> frame);

}  // namespace engine
