#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

namespace engine::files {

/// Keeps a second process off a folder while this one runs: a lock on a file in it, which the system lets go
/// of when the process ends, however it ends.
///
/// The first lock that lives in a program is the gate of every write into its folder: a program that doesn't
/// hold the lock writes nothing there (see `claim_for_writing`).
class FolderLock {
 public:
  enum class State {
    kHeld,
    kHeldElsewhere,
    /// The folder can't be written now, and the lock is taken before anything is written in it; or its file
    /// system has no locks, and nothing keeps a second copy off.
    kUnlockable,
  };

  /// Creates the folder if need be; changes no file that is there. A lock file that this user may only read,
  /// as one left by a run as the administrator, locks all the same, as does a folder of that name. Logs a
  /// folder that it can't lock.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const;

  /// Takes the lock if it couldn't be taken before, as in a folder that can be written now. Throws, saying
  /// why, unless this process holds it. A lock that another process was found to hold stays refused, so that
  /// what that one saved is never written over.
  void claim();

  /// Whether the path lies in the folder.
  bool covers(const std::string& path) const;

 private:
  void take();

  std::string folder_;
  std::filesystem::path within_;  ///< The folder, absolute.
  mutable std::mutex mutex_;      ///< Writers on several threads may claim it at once.
  int file_ = -1;
  State state_ = State::kUnlockable;
  int why_ = 0;            ///< While it can't be taken, the error of the last try.
  bool lockless_ = false;  ///< The file system can't lock at all.
};

/// A write refused because another copy of the game holds the folder.
class HeldElsewhere : public std::system_error {
 public:
  explicit HeldElsewhere(const std::string& folder);
};

/// Throws unless this program may write at `path`: inside the folder of the program's lock only once it holds
/// the lock, which it tries to take then if it couldn't before; anywhere else, or without a lock, always.
void claim_for_writing(const std::string& path);

}  // namespace engine::files
