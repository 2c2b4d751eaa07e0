#pragma once
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace velbrin_test {

// A file or folder that cannot be written while this lives. Modes stop a plain user; root, whom
// they do not stop, gets a read-only bind mount. `ok` is false when neither could be had.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
      std::error_code ec;
      mode_ = fs::status(path_, ec).permissions();
      fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove, ec);
      ok = !ec;
      return;
    }
    mounted_ = ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    ok = mounted_ && ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyPath() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    if (mode_) {
      std::error_code ec;
      std::filesystem::permissions(path_, *mode_, ec);
    }
  }
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
  bool ok = false;

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::optional<std::filesystem::perms> mode_;
};

// A folder on a disk of `bytes` while this lives (a tmpfs; needs root). `ok` false otherwise.
class SmallDisk {
 public:
  SmallDisk(std::filesystem::path path, size_t bytes) : path_(std::move(path)) {
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    const std::string options = "size=" + std::to_string(bytes);
    ok = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (ok) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool ok = false;

 private:
  std::filesystem::path path_;
};

}  // namespace velbrin_test
