#include "platform/engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/engine/format.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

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
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(fs::absolute(path).parent_path(), ignored))
    if (entry.path().extension() == ".tmp" && entry.path().stem().stem() == fs::path(path).filename())
      fs::remove(entry.path(), ignored);
}

std::string set_aside(const std::string& path, std::string_view suffix) {
  for (int number = 1;; ++number) {
    std::string aside = cat(path, suffix, number);
    if (fs::exists(fs::symlink_status(aside))) continue;
    fs::rename(path, aside);
    return aside;
  }
}

void remove(const std::string& path) { fs::remove(path); }

}  // namespace engine::files
