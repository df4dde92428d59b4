#pragma once

#include <map>
#include <string>

#include "backend/database.h"
#include "backend/login_throttle.h"
#include "backend/options.h"
#include "backend/validation.h"

namespace backend {

/// What a user may know of their own account.
struct Profile {
  int id = 0;
  std::string nickname;
  std::string username;
  std::string avatar;
  Date birth_date;
};

/// A new session. This is the only time its token is known here.
struct Login {
  std::string token;
  int user = 0;
};

/// The users and their sessions.
class Accounts {
 public:
  Accounts(Database& database, const Options& options);

  Login register_user(const std::string& nickname, const std::string& password, Date birth_date);
  Login log_in(const std::string& nickname, const std::string& password);
  /// Does nothing if the session has already ended.
  void log_out(const std::string& token);
  /// The user whose session this is; throws a Refusal if there is none.
  int authenticate(const std::string& token);

  Profile profile(int user);
  /// Saves all of the keys or none. Only "username" and "avatar" may be written.
  void save_keys(int user, const std::map<std::string, std::string>& keys);

 private:
  struct Credentials {
    int user;
    std::string password_hash;
  };

  Credentials credentials_of(const std::string& nickname);

  Database& database_;
  const HashCost hash_cost_;
  LoginThrottle throttle_;
};

}  // namespace backend
