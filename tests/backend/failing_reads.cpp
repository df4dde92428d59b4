// Preloaded into a server, this fails its reads of one database file and its log now and then, as a disk
// that is failing does: each read of them fails with EIO, one in FAILING_READS_ONE_IN, while the file
// FAILING_READS_WHILE exists. FAILING_READS_OF is the database's path as the kernel names it.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<std::uint64_t> reads{0};

/// Spreads the count of reads, so that which of them fail follows no pattern of the database's own.
std::uint64_t mixed(std::uint64_t number) {
  number = (number ^ (number >> 30)) * 0xBF58476D1CE4E5B9u;
  number = (number ^ (number >> 27)) * 0x94D049BB133111EBu;
  return number ^ (number >> 31);
}

bool is_of_the_database(int file) {
  static const char* const database = std::getenv("FAILING_READS_OF");
  char link[64];
  char path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
  const ssize_t size = readlink(link, path, sizeof path - 1);
  if (!database || size < 0) return false;
  const std::string name(path, static_cast<std::size_t>(size));
  return name == database || name == std::string(database) + "-wal";
}

bool fails(int file) {
  static const char* const switch_file = std::getenv("FAILING_READS_WHILE");
  static const char* const one_in_text = std::getenv("FAILING_READS_ONE_IN");
  static const std::uint64_t one_in = one_in_text ? std::strtoull(one_in_text, nullptr, 10) : 0;
  if (one_in == 0 || !switch_file || access(switch_file, F_OK) != 0 || !is_of_the_database(file))
    return false;
  return mixed(++reads * 0x9E3779B97F4A7C15u) % one_in == 0;
}

}  // namespace

extern "C" ssize_t pread64(int file, void* buffer, size_t size, off_t offset) {
  static const auto next =
      reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(dlsym(RTLD_NEXT, "pread64"));
  if (fails(file)) {
    errno = EIO;
    return -1;
  }
  return next(file, buffer, size, offset);
}
