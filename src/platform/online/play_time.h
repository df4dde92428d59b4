#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/date.h"
#include "platform/online/cloud_types.h"

namespace online {

/// Adults may always play; players under 18 from 20:00 to 21:00 on Friday to Sunday.
bool may_play(const BirthDate& born, const engine::DateTime& now);

/// The minors' play-time service: decides whether a user may play now. A program has one at a time.
class PlayTime {
 public:
  static constexpr int kMayPlay = 500;
  static constexpr int kSwitchAccount = 1001;
  static constexpr int kOutsideHours = 1030;

  using ResultHandler = std::function<void(int code, std::string_view message)>;

  PlayTime();
  ~PlayTime();

  void set_up(ResultHandler handler) { handler_ = std::move(handler); }
  /// Reports `kMayPlay`, or `kOutsideHours` and then shows why.
  void start(const User& user);
  void exit() { refusing_ = false; }

  // For the service's screen.
  bool refusing() const { return refusing_; }
  void switch_account() const { handler_(kSwitchAccount, "the player wants another account"); }

 private:
  ResultHandler handler_;
  bool refusing_ = false;
};

PlayTime& play_time();

}  // namespace online
