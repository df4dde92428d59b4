#pragma once

#include <stdexcept>

#include "platform/online/cloud.h"

namespace online {

class AccountError : public std::runtime_error {
 public:
  static constexpr int kNotLoggedIn = 80001;
  static constexpr int kCancelled = 80002;

  AccountError(int code, const char* message) : std::runtime_error(message), code_(code) {}

  int code() const { return code_; }

 private:
  int code_;
};

/// The account service: logs a player in through a screen of its own. A program has one at a time.
class Account {
 public:
  explicit Account(Cloud& cloud);
  ~Account();

  /// Starts afresh, with its screen closed.
  void set_up();

  /// Fails unless a login is stored and still good.
  engine::Routine require_stored_login();
  /// Opens the screen, and answers once the player has logged in, registered or cancelled.
  engine::Answer<User> log_in_on_screen();

  // For the service's screen.
  bool asking() const { return !waiting_.empty(); }
  bool busy() const { return busy_; }
  /// Why the last try failed; empty when none did.
  std::string_view problem() const { return problem_; }
  void forget_problem() { problem_ = {}; }
  /// With a birth date it registers; without one it logs in.
  engine::Routine submit(std::string nickname, std::string password, std::optional<BirthDate> birth_date);
  void cancel();

 private:
  Cloud& cloud_;
  std::vector<engine::Answer<User>> waiting_;
  bool busy_ = false;
  std::string_view problem_;
};

Account& account();

}  // namespace online
