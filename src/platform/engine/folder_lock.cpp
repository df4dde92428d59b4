/*
 * Holds an flock on game.lock in a folder and refuses writes there while another holder has it.
 * The constructor tries once and puts the object in gate if that is still empty. claim_for_writing
 * asks the lock in gate whether it covers the path, and if so claim passes, retries or throws. The
 * open descriptor carries the lock, so it stays open until the destructor.
 */
#include "platform/engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/engine/format.h"
#include "platform/engine/log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// The program's first lock that lives.
std::atomic<FolderLock*> gate = nullptr;

}  // namespace

FolderLock::FolderLock(const std::string& folder) : folder_(folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  within_ = fs::absolute(folder, ignored).lexically_normal();
  // A trailing slash leaves an empty last component that no file's path would match in covers, so
  // "/data/saves/" becomes "/data/saves". The root has no relative path and stays "/".
  if (within_.has_relative_path() && within_.filename().empty()) within_ = within_.parent_path();
  take();
  if (state_ == State::kUnlockable) log::warning("the data folder can't be locked: " + folder);
  FolderLock* none = nullptr;
  gate.compare_exchange_strong(none, this);
}

FolderLock::~FolderLock() {
  FolderLock* self = this;
  gate.compare_exchange_strong(self, nullptr);
  if (file_ >= 0) ::close(file_);
}

void FolderLock::take() {
  const std::string path = folder_ + "/game.lock";
  int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  why_ = errno;
  // The lock holds on a file open for reading as well, and on a folder in the file's place.
  if (file < 0 && (why_ == EACCES || why_ == EPERM || why_ == EROFS || why_ == EISDIR))
    file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // why_ still holds the first open's error, so a missing file on a read-only disk reports EROFS,
  // not the second open's ENOENT. The state stays kUnlockable, which lets claim try again.
  if (file < 0) return;
  if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
    file_ = file;
    state_ = State::kHeld;
    return;
  }
  // Saved before close, which may change errno.
  why_ = errno;
  ::close(file);
  if (why_ == EWOULDBLOCK)
    state_ = State::kHeldElsewhere;
  else
    lockless_ = true;  // The file is there, but its file system has no locks.
}

FolderLock::State FolderLock::state() const {
  const std::lock_guard hold(mutex_);
  return state_;
}

void FolderLock::claim() {
  const std::lock_guard hold(mutex_);
  if (state_ == State::kUnlockable && !lockless_) take();
  if (state_ == State::kHeld || lockless_) return;
  if (state_ == State::kHeldElsewhere) throw HeldElsewhere(folder_);
  throw std::system_error(why_, std::generic_category(), cat("cannot lock ", folder_, "/game.lock"));
}

bool FolderLock::covers(const std::string& path) const {
  std::error_code ignored;
  const fs::path whole = fs::absolute(path, ignored).lexically_normal();
  // Compares whole components: "/data/saves" covers itself and "/data/saves/a", but not
  // "/data/saves2".
  return std::mismatch(within_.begin(), within_.end(), whole.begin(), whole.end()).first == within_.end();
}

HeldElsewhere::HeldElsewhere(const std::string& folder)
    : std::system_error(EWOULDBLOCK, std::generic_category(),
                        cat("the game is open in another window on ", folder)) {}

void claim_for_writing(const std::string& path) {
  if (FolderLock* lock = gate.load(); lock && lock->covers(path)) lock->claim();
}

}  // namespace engine::files
