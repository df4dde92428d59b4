#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace backend {

/// Lets an address make only a few accounts a minute, so that nobody fills the boards with made-up players.
class RegistrationLimit {
 public:
  /// Throws a Refusal if the address has made its share; otherwise counts this one. An empty address, the
  /// embedded backend's, is never limited.
  void count(const std::string& address);

 private:
  using Clock = std::chrono::steady_clock;

  std::mutex mutex_;
  std::map<std::string, std::deque<Clock::time_point>> recent_;  ///< Within the last minute, oldest first.
};

}  // namespace backend
