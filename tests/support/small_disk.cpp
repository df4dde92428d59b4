#include "support/small_disk.h"

#include <sys/mount.h>

#include <filesystem>

#include "platform/engine/files.h"
#include "platform/engine/format.h"

SmallDisk::SmallDisk(std::string folder, int megabytes) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  const std::string size = engine::cat("size=", megabytes, "m");
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Files that the game left open stay until it closes them, out of sight.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(const std::string& folder, int kilobytes_free) const {
  const std::string room = folder + "/room";
  engine::files::write(room, std::string(static_cast<std::size_t>(kilobytes_free) << 10, 'x'));
  int number = 0;
  for (const std::size_t bytes : {64 << 10, 4 << 10}) try {
      for (const std::string junk(bytes, 'x');; ++number)
        engine::files::write(engine::cat(folder, "/junk-", number), junk);
    } catch (const std::exception&) {
      ++number;
    }
  engine::files::remove(room);
}
