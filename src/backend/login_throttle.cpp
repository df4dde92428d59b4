#include "backend/login_throttle.h"

#include "backend/refusal.h"

namespace backend {

constexpr int kMaxAttempts = 5;

void LoginThrottle::count_attempt(int user) {
  const std::lock_guard lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  Attempts& attempts = attempts_[user];
  if (now - attempts.last >= lockout_) attempts.count = 0;
  if (attempts.count >= kMaxAttempts)
    throw Refusal(kTooManyAttempts, "too many failed logins; try again later");
  attempts = {attempts.count + 1, now};
}

void LoginThrottle::forgive(int user) {
  const std::lock_guard lock(mutex_);
  attempts_.erase(user);
}

}  // namespace backend
