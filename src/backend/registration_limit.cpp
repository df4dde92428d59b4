/*
 * Keeps the times of each address's recent registrations under one mutex, and refuses a sixth
 * within a minute.
 */
#include "backend/registration_limit.h"

#include <iterator>

#include "backend/refusal.h"

namespace backend {
namespace {

constexpr int kMaxPerWindow = 5;
constexpr std::chrono::minutes kWindow{1};

}  // namespace

void RegistrationLimit::count(const std::string& address) {
  if (address.empty()) return;
  const std::lock_guard lock(mutex_);
  const auto now = Clock::now();
  // Every address is looked at, so that those which stopped registering are forgotten.
  for (auto entry = recent_.begin(); entry != recent_.end();) {
    auto& times = entry->second;
    while (!times.empty() && now - times.front() >= kWindow) times.pop_front();
    entry = times.empty() && entry->first != address ? recent_.erase(entry) : std::next(entry);
  }
  auto& times = recent_[address];
  // A refused try isn't recorded, so it doesn't prolong the wait: after five at 0, 10, 20, 30 and
  // 40 s, the next passes at 60 s.
  if (times.size() >= kMaxPerWindow)
    throw Refusal(kTooManyRegistrations, "too many new accounts from this address; try again in a minute");
  times.push_back(now);
}

}  // namespace backend
