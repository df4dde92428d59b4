#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace backend {

/// Locks a nickname for a while after five wrong passwords in a row, whether or not anyone has it, so that
/// a lockout doesn't tell which names exist.
class LoginThrottle {
 public:
  explicit LoginThrottle(std::chrono::milliseconds lockout) : lockout_(lockout) {}

  /// Throws a Refusal if the nickname is locked. An attempt counts as failed until it is forgiven, so
  /// that guesses made side by side can't slip past the limit.
  void count_attempt(const std::string& nickname);
  void forgive(const std::string& nickname);

 private:
  struct Attempts {
    int count = 0;
    std::chrono::steady_clock::time_point last;
  };

  const std::chrono::milliseconds lockout_;
  std::mutex mutex_;
  std::map<std::string, Attempts> attempts_;
};

}  // namespace backend
