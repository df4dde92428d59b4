#include "platform/engine/files.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/engine/folder_lock.h"
#include "platform/engine/format.h"
#include "platform/engine/log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// What the caches leave free on their disk: this much, or a quarter of a smaller disk, where the cache still
/// keeps something and a save is far smaller than the rest.
constexpr std::uintmax_t kCacheReserve = 64 << 20;

/// The folders counted as caches.
struct Caches {
  std::mutex mutex;
  std::vector<std::string> folders;
};

Caches& caches() {
  static Caches known;
  return known;
}

[[noreturn]] void fail(std::string_view action, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), cat("cannot ", action, " ", path));
}

/// A file descriptor that closes itself.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags, mode_t mode = 0)
      : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (is_open()) ::close(number_);
  }

  bool is_open() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

void write_and_flush(const std::string& path, std::string_view content, Access access) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, access == Access::kOwnerOnly ? 0600 : 0666);
  if (!file.is_open()) fail("create", path);
  while (!content.empty()) {
    const ssize_t written = ::write(file.number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) fail("write", path);
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.number()) != 0) fail("flush", path);
}

/// For what throws nothing: whether `claim_for_writing` lets it write.
bool may_write(const std::string& path) {
  try {
    claim_for_writing(path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::optional<std::string> read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.is_open()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    fail("open", path);
  }
  std::string content;
  std::array<char, 16384> block{};
  for (;;) {
    const ssize_t size = ::read(file.number(), block.data(), block.size());
    if (size == 0) return content;
    if (size < 0 && errno != EINTR) fail("read", path);
    if (size > 0) content.append(block.data(), static_cast<std::size_t>(size));
  }
}

void write(const std::string& path, std::string_view content, Access access) {
  claim_for_writing(path);
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  const std::string temporary = cat(path, ".", ::getpid(), ".tmp");
  try {
    write_and_flush(temporary, content, access);
    fs::rename(temporary, path);
  } catch (const std::exception&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Makes the new name last too. Not every file system can, and the content is safe either way.
  if (const Descriptor listing(folder, O_RDONLY | O_DIRECTORY); listing.is_open()) ::fsync(listing.number());
}

void remove_leftovers(const std::string& path) {
  if (!may_write(path)) return;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(fs::absolute(path).parent_path(), ignored))
    if (entry.path().extension() == ".tmp" && entry.path().stem().stem() == fs::path(path).filename())
      fs::remove(entry.path(), ignored);
}

std::string set_aside(const std::string& path, std::string_view suffix) {
  claim_for_writing(path);
  for (int number = 1;; ++number) {
    std::string aside = cat(path, suffix, number);
    if (fs::exists(fs::symlink_status(aside))) continue;
    fs::rename(path, aside);
    return aside;
  }
}

void remove(const std::string& path) {
  claim_for_writing(path);
  fs::remove(path);
}

namespace {

/// The system's error number of the failure, or 0.
int error_number(const std::exception& error) {
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  if (!failure) return 0;
  const std::error_code& code = failure->code();
  const bool is_systems =
      code.category() == std::generic_category() || code.category() == std::system_category();
  return is_systems ? code.value() : 0;
}

}  // namespace

void make_folder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw std::system_error(error, cat("cannot make the folder ", path));
}

bool out_of_room(const std::exception& error) {
  const int number = error_number(error);
  return number == ENOSPC || number == EDQUOT;
}

Trouble trouble_of(const std::exception& error) {
  // A lock that another process holds: a write to a file never says so otherwise.
  if (error_number(error) == EWOULDBLOCK) return Trouble::kOpenElsewhere;
  // A file larger than the system allows has no room either, though emptying the caches makes none.
  if (out_of_room(error) || error_number(error) == EFBIG) return Trouble::kNoRoom;
  constexpr std::array kUnwritable{EROFS,  EACCES, EPERM,        ENOTDIR, EISDIR,
                                   EEXIST, ENOENT, ENAMETOOLONG, ELOOP};
  return std::ranges::find(kUnwritable, error_number(error)) != kUnwritable.end() ? Trouble::kCannotWrite
                                                                                  : Trouble::kFault;
}

void making_room(const std::function<void()>& write) {
  try {
    return write();
  } catch (const std::exception& error) {
    if (!out_of_room(error)) throw;
    log::warning(cat("磁盘已满，清空缓存后重试: ", error.what()));
  }
  empty_caches();
  write();
}

void count_as_cache(std::string folder) {
  Caches& known = caches();
  const std::lock_guard lock(known.mutex);
  if (std::ranges::find(known.folders, folder) == known.folders.end())
    known.folders.push_back(std::move(folder));
}

std::uintmax_t cache_shortfall(const std::string& folder, std::uintmax_t bytes) {
  // The folder is made with its first file; until then its disk is that of the nearest folder above it.
  std::error_code error;
  fs::path on_disk = fs::absolute(folder, error);
  while (!fs::is_directory(on_disk, error) && on_disk.has_relative_path()) on_disk = on_disk.parent_path();
  struct statvfs disk {};
  if (::statvfs(on_disk.c_str(), &disk) != 0) return std::numeric_limits<std::uintmax_t>::max();
  const std::uintmax_t size = std::uintmax_t{disk.f_blocks} * disk.f_frsize;
  const std::uintmax_t free = std::uintmax_t{disk.f_bavail} * disk.f_frsize;
  const std::uintmax_t needed = bytes + std::min(kCacheReserve, size / 4);
  return needed > free ? needed - free : 0;
}

void empty_caches() {
  Caches& known = caches();
  std::vector<std::string> folders;
  {
    const std::lock_guard lock(known.mutex);
    folders = known.folders;
  }
  std::error_code ignored;
  for (const std::string& folder : folders) {
    if (!may_write(folder)) continue;
    for (fs::directory_iterator entry(folder, ignored); entry != fs::directory_iterator();
         entry.increment(ignored))
      if (entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
  }
}

}  // namespace engine::files
