#pragma once

#include <string>

#include "platform/engine/guard.h"

namespace online {

/// A day of the calendar; month and day count from 1.
struct BirthDate {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const BirthDate&) const = default;
};

/// A player's account.
struct User {
  std::string id;
  std::string username;  ///< Shown on the leaderboards; starts as the nickname.
  std::string nickname;  ///< The name to log in with.
  std::string avatar;
  BirthDate birth_date;

  bool operator==(const User&) const = default;
};

/// A login. The token is a secret: never log or show it.
struct Session {
  std::string token;
  User user;
};

/// One row of a leaderboard.
struct BoardEntry {
  int rank = 0;  ///< First place is 0.
  double value = 0;
  std::string username;

  bool operator==(const BoardEntry&) const = default;
};

/// The bank that all players share.
struct BankRecord {
  double Money2 = 0;   ///< The pool.
  double Lixi = 0;     ///< Daily interest, as a fraction.
  std::string Zixun1;  ///< Three lines of news.
  std::string Zixun2;
  std::string Zixun3;
};

/// A cloud request that failed, which is an ordinary outcome. Its message is meant for the log and never
/// holds a secret.
class CloudError : public engine::Mishap {
 public:
  enum class Reason {
    kNameTaken,
    kWrongNameOrPassword,
    kTooManyAttempts,  ///< Five wrong passwords in a row lock an account for a minute.
    kBadNickname,      ///< A name has 1 to 16 characters, each drawn as itself, and no space at either end.
    kBadPassword,      ///< A password has 6 to 64 characters.
    kBadBirthDate,     ///< A birth date is a real day between 1900 and today.
    kNoSession,        ///< The token is unknown or was logged out.
    kWrongClient,      ///< The server expects another client id or token.
    kForbidden,
    kNotFound,
    kPoolLimit,  ///< The pool can take no more of the move and keep every whole yuan: nothing was moved.
    kBadRequest,
    kServerFault,  ///< The backend failed, or its answer made no sense.
    kUnreachable,  ///< No answer: no connection, an untrusted certificate, out of time, or aborted.
    kCannotWrite,  ///< The embedded backend can't write in the game's data folder: read-only, or full.
  };

  CloudError(Reason reason, int code, const std::string& message)
      : engine::Mishap(message), reason_(reason), code_(code) {}

  Reason reason() const { return reason_; }
  /// The HTTP status of the answer, or 0 when there was none.
  int code() const { return code_; }

 private:
  Reason reason_;
  int code_;
};

}  // namespace online
