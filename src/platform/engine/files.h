#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Every failure is an exception.
namespace engine::files {

/// The file's content; none only when there is no such file.
std::optional<std::string> read(const std::string& path);

enum class Access { kUsual, kOwnerOnly };

/// Replaces the file in one step, creating its folder if need be. Whatever happens meanwhile, the path
/// holds either the old content or the new, and the new is on disk when the call returns.
void write(const std::string& path, std::string_view content, Access access = Access::kUsual);

/// Removes the temporary files that writes to this path left when their process was killed.
void remove_leftovers(const std::string& path);

/// Renames the file to its name plus `suffix` and the first number not yet taken; returns the new path.
std::string set_aside(const std::string& path, std::string_view suffix);

/// Removes the file if it is there.
void remove(const std::string& path);

/// Makes the folder and those above it that are missing; throws, naming it and the cause, where it can't.
void make_folder(const std::string& path);

/// Whether the failure is that of a full disk, or of the owner's share of it used up.
bool out_of_room(const std::exception& error);

/// Why a write failed, as the player is told.
enum class Trouble {
  kNoRoom,
  kCannotWrite,    ///< Read-only, not the player's, or in the way of a folder.
  kOpenElsewhere,  ///< Another copy of the game holds the data folder.
  kFault,          ///< The disk failed, or something else went wrong.
};
Trouble trouble_of(const std::exception& error);

/// Runs a write of what the player can't get back. Where it fails for want of room, what the game keeps only
/// to be quicker gives way (`empty_caches`), and it runs once more; a failure after that, or of another
/// kind, is thrown.
void making_room(const std::function<void()>& write);

/// The trouble of a service's writes in the data folder, kept until the player is told: the first of a run of
/// failures is told, as a folder that stays full would fail them all. Any thread may use it.
class Untold {
 public:
  void note(const std::exception& error) {
    if (!failing_.exchange(true)) untold_ = static_cast<int>(trouble_of(error));
  }
  /// A write went through: what failed before and is not told yet no longer holds.
  void kept() {
    failing_ = false;
    untold_ = kNone;
  }
  /// None when there is nothing new to tell.
  std::optional<Trouble> take() {
    const int untold = untold_.exchange(kNone);
    return untold == kNone ? std::nullopt : std::optional(static_cast<Trouble>(untold));
  }

 private:
  static constexpr int kNone = -1;
  std::atomic<bool> failing_ = false;
  std::atomic<int> untold_ = kNone;
};

// Caches: folders of files that the game can make again, which may be emptied at any time. A cache never
// takes the last of the disk, which the save and the login need.

/// Counts the folder among the caches, which `empty_caches` empties.
void count_as_cache(std::string folder);

/// How much a cache in `folder` must give up so that `bytes` more still leave its disk a reserve free: 0 when
/// they do, all of it when the disk can't tell.
std::uintmax_t cache_shortfall(const std::string& folder, std::uintmax_t bytes);

/// Removes the files of every cache, to make room on a full disk. Throws nothing: what is left stays.
void empty_caches();

}  // namespace engine::files
