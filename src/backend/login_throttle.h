#pragma once

#include <chrono>
#include <map>
#include <mutex>

namespace backend {

/// Locks an account for a while after five wrong passwords in a row.
class LoginThrottle {
 public:
  explicit LoginThrottle(std::chrono::milliseconds lockout) : lockout_(lockout) {}

  /// Throws a Refusal if the account is locked. An attempt counts as failed until it is forgiven, so
  /// that guesses made side by side can't slip past the limit.
  void count_attempt(int user);
  void forgive(int user);

 private:
  struct Attempts {
    int count = 0;
    std::chrono::steady_clock::time_point last;
  };

  const std::chrono::milliseconds lockout_;
  std::mutex mutex_;
  std::map<int, Attempts> attempts_;
};

}  // namespace backend
