/*
 * Makes an empty file unwritable, through its mode for ordinary users and a bind mount for root,
 * and tests that by opening it.
 */
#include "support/read_only_file.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/files.h"

ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
  engine::files::write(path_, "");
  if (::geteuid() != 0) {
    ::chmod(path_.c_str(), 0444);
  } else if (::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
    // Set before the remount that makes the bind read-only, so the destructor detaches it even if
    // that step fails.
    bound_ = true;
    ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
  }
}

ReadOnlyFile::~ReadOnlyFile() {
  if (bound_) ::umount2(path_.c_str(), MNT_DETACH);
}

bool ReadOnlyFile::is_read_only() const {
  const int file = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (file >= 0) ::close(file);
  return file < 0;
}
