#pragma once

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "backend/database.h"
#include "backend/login_throttle.h"
#include "backend/options.h"
#include "backend/registration_limit.h"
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

/// A new session, and its user as the write that opened it read them. This is the only time its token is
/// known here.
struct Login {
  std::string token;
  Profile user;
};

/// The users and their sessions. A session ends at its logout, after 30 days unused, or when its user
/// has logged in ten times since it was last used.
class Accounts {
 public:
  Accounts(Database& database, const Options& options);
  /// Waits until the decoy hash, made beside the opening, is made (or could not be).
  void finish_opening();

  // Each write is turned down, with WriteTurnedDown, if it has its turn at the database after `deadline`.
  // Without one, as in setting a file up, it waits as long as it takes.

  /// `address` is the client's, for the limit on new accounts; empty when embedded.
  Login register_user(const std::string& nickname, const std::string& password, Date birth_date,
                      const std::string& address, Deadline deadline = kNoDeadline);
  Login log_in(const std::string& nickname, const std::string& password, Deadline deadline = kNoDeadline);
  /// Does nothing if the session has already ended.
  void log_out(const std::string& token, Deadline deadline = kNoDeadline);
  /// The user whose session this is; throws a Refusal if there is none. With kWriteIfFree, for a read, which
  /// waits for no write, the session's use is noted only if no other write has the turn; else a later request
  /// notes it.
  int authenticate(const std::string& token, Transaction::Mode noting_use = Transaction::kWrite,
                   Deadline deadline = kNoDeadline);

  Profile profile(int user);
  /// Saves all of the keys or none, and returns the user as saved. Only "username" and "avatar" may be
  /// written.
  Profile save_keys(int user, const std::map<std::string, std::string>& keys,
                    Deadline deadline = kNoDeadline);

 private:
  struct Credentials {
    int user;
    std::string password_hash;
  };

  /// Remakes the keys that the start could not store, before a name is taken, and returns whether it did.
  /// They are known to be stored only once the write that remade them is: a batch of writes that was not
  /// stored, as on a full disk, took with it the keys that any of them remade.
  bool remake_stale_keys(Transaction& transaction);
  /// Nicknames and usernames are one pool of names, so that nobody appears on a board as another: whether
  /// a user other than that one has a name with that key.
  bool is_taken(Transaction& transaction, const std::string& key, int by_other_than);
  /// The username that a user who saves `sent` takes; throws a Refusal if it may not be theirs.
  std::string username_for(Transaction& transaction, int user, const std::string& sent);
  /// Those of the user with that nickname, written as sent or with that key; those of nobody, with a decoy
  /// hash, if there is none.
  Credentials credentials_of(const std::string& nickname, const std::string& key);
  /// Made again if it could not be made, as for want of memory.
  std::string decoy_hash();

  Database& database_;
  const HashCost hash_cost_;
  LoginThrottle throttle_;
  RegistrationLimit registrations_;
  std::mutex decoy_turn_;
  std::shared_future<std::string> decoy_hash_;
  /// Whether every name's key is the one that it makes now.
  std::atomic<bool> keys_current_ = false;
};

}  // namespace backend
