#include "backend/login_throttle.h"

#include <iterator>

#include "backend/refusal.h"

namespace backend {

constexpr int kMaxAttempts = 5;

void LoginThrottle::count_attempt(const std::string& nickname) {
  const std::lock_guard lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  // Every nickname is looked at, so that those whose lockout has run out are forgotten, made-up ones too.
  for (auto entry = attempts_.begin(); entry != attempts_.end();)
    entry = now - entry->second.last >= lockout_ ? attempts_.erase(entry) : std::next(entry);
  Attempts& attempts = attempts_[nickname];
  if (attempts.count >= kMaxAttempts)
    throw Refusal(kTooManyAttempts, "too many failed logins; try again later");
  attempts = {attempts.count + 1, now};
}

void LoginThrottle::forgive(const std::string& nickname) {
  const std::lock_guard lock(mutex_);
  attempts_.erase(nickname);
}

}  // namespace backend
