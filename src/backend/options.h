#pragma once

#include <chrono>
#include <string>

namespace backend {

/// How hard a password is to hash, and so to guess.
enum class HashCost {
  kInteractive,
  kMinimum,  ///< For tests only.
};

/// How a backend is set up.
struct Options {
  std::string database = ":memory:";  ///< A SQLite file, created when missing.
  HashCost hash_cost = HashCost::kInteractive;
  std::chrono::milliseconds login_lockout = std::chrono::minutes{1};  ///< After too many wrong passwords.
  /// A write that took longer from its first byte is turned down: the game gives up on a request at 10 s,
  /// so that whatever it was told, it never finds a write it gave up on done.
  std::chrono::milliseconds write_deadline = std::chrono::seconds{8};
};

}  // namespace backend
