#pragma once
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `bytes` so that, whatever happens (a full disk, a size limit,
// the power going), the file holds either its old contents or the new ones: written beside it,
// flushed and synced, checked, renamed over it, and the folder synced. On failure the old file
// is untouched, the temporary is removed and `error` says why. Links are never written through:
// one at the temporary's name is removed, and one at `path` is replaced, not followed.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace engine
