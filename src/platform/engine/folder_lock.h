#pragma once

#include <string>

namespace engine::files {

/// Keeps a second process off a folder while this one runs: a lock on a file in it, which the system lets go
/// of when the process ends, however it ends.
class FolderLock {
 public:
  enum class State {
    kHeld,
    kHeldElsewhere,
    kUnlockable,  ///< The folder can't be written, so nobody can change it anyway.
  };

  /// Creates the folder if need be; changes no file that is there. Logs a folder that it can't lock.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }

 private:
  int file_ = -1;
  State state_ = State::kUnlockable;
};

}  // namespace engine::files
