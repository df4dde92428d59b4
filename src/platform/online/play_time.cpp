/*
 * Decides by age and clock whether a user may play, and tells the handler of the one live
 * PlayTime, which must be set up before start() because calling an empty std::function throws.
 */
#include "platform/online/play_time.h"

namespace online {
namespace {

constexpr int kAdultAge = 18;
constexpr int kMinorsHour = 20;
constexpr int kSunday = 0;
constexpr int kFriday = 5;

PlayTime* live = nullptr;

}  // namespace

bool may_play(const BirthDate& born, const engine::DateTime& now) {
  const bool is_adult = now >= engine::DateTime{born.year + kAdultAge, born.month, born.day};
  const bool is_weekend = now.weekday() >= kFriday || now.weekday() == kSunday;
  // Hour 20 lasts from 20:00 to 20:59, so at 21:00 a minor is refused.
  return is_adult || (is_weekend && now.hour == kMinorsHour);
}

PlayTime::PlayTime() { live = this; }

PlayTime::~PlayTime() { live = nullptr; }

void PlayTime::start(const User& user) {
  refusing_ = !may_play(user.birth_date, engine::now());
  refusing_ ? handler_(kOutsideHours, "outside the hours for minors") : handler_(kMayPlay, "may play");
}

PlayTime& play_time() {
  if (!live) throw std::logic_error("the play-time service is not set up");
  return *live;
}

}  // namespace online
