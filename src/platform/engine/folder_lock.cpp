#include "platform/engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/engine/log.h"

namespace engine::files {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  file_ = ::open((folder + "/game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) == 0)
    state_ = State::kHeld;
  else if (file_ >= 0 && errno == EWOULDBLOCK)
    state_ = State::kHeldElsewhere;
  else
    log::warning("the data folder can't be locked: " + folder);
}

FolderLock::~FolderLock() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace engine::files
