/*
 * Mounts a tmpfs of fixed size over a folder, remounts it to change write access, and fills it
 * until writes throw.
 */
#include "support/small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/engine/files.h"
#include "platform/engine/format.h"

SmallDisk::SmallDisk(std::string folder, int megabytes, bool read_only)
    : folder_(std::move(folder)), size_(engine::cat("size=", megabytes, "m")) {
  std::filesystem::create_directories(folder_);
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", read_only ? MS_RDONLY : 0, size_.c_str()) == 0;
}

void SmallDisk::set_read_only(bool read_only) const {
  if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (read_only ? MS_RDONLY : 0), size_.c_str()) !=
      0)
    throw std::system_error(errno, std::generic_category(), "cannot remount " + folder_);
}

SmallDisk::~SmallDisk() {
  // Files that the game left open stay until it closes them, out of sight.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(const std::string& folder, int kilobytes_free) const {
  // Reserves the space to be left free, 3 giving 3072 bytes, until the junk has taken the rest.
  const std::string room = folder + "/room";
  engine::files::write(room, std::string(static_cast<std::size_t>(kilobytes_free) << 10, 'x'));
  int number = 0;
  // Only a throwing write ends a pass: 64 KiB pieces go first for speed, then 4 KiB ones into the
  // remaining gap.
  for (const std::size_t bytes : {64 << 10, 4 << 10}) try {
      for (const std::string junk(bytes, 'x');; ++number)
        engine::files::write(engine::cat(folder, "/junk-", number), junk);
    } catch (const std::exception&) {
      // Skips the name that failed, so the next pass doesn't write over it.
      ++number;
    }
  engine::files::remove(room);
}
