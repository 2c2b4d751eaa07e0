#include "engine/core/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string failure(const std::string& what, int err) { return what + ": " + std::strerror(err); }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes, so the loop drops what was taken and goes on with
    // the rest.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero return sets no errno, so EIO gives the caller's message a reason.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string temp = path + ".tmp";
  // A stale temporary (or a link planted in its place) is removed, never written through: the new
  // one is made afresh and nothing else may stand at its name.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = failure("cannot create " + temp, errno);
    return false;
  }
  bool ok = writeAll(fd, bytes);
  if (!ok) error = failure("cannot write " + temp, errno);
  if (ok && ::fsync(fd) != 0) {
    error = failure("cannot sync " + temp, errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = failure("cannot close " + temp, errno);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = failure("cannot replace " + path, errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is durable only once the folder's entry is on disk.
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace engine
