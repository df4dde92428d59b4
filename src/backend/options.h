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
};

}  // namespace backend
