#include "backend/accounts.h"

#include "backend/refusal.h"
#include "backend/secrets.h"

namespace backend {
namespace {

constexpr int kNobody = 0;

Refusal wrong_login() { return {kWrongNameOrPassword, "wrong name or password"}; }

/// Nicknames and usernames are one pool of names, so that nobody appears on a board as another.
void check_name_is_free(Transaction& transaction, const std::string& name, int for_user) {
  if (transaction
          .query("SELECT 1 FROM users WHERE (nickname = ?1 OR username = ?1) AND id <> ?2", name, for_user)
          .next())
    throw Refusal(kNameTaken, "that name is taken");
}

Login open_session(Transaction& transaction, int user) {
  Login login{new_token(), user};
  transaction.run("INSERT INTO sessions VALUES (?, ?)", hash_token(login.token), user);
  transaction.commit();
  return login;
}

int insert_user(Transaction& transaction, const std::string& nickname, const std::string& password_hash,
                Date born) {
  Statement row = transaction.query(
      "INSERT INTO users (nickname, username, password_hash, birth_year, birth_month, birth_day) "
      "VALUES (?1, ?1, ?2, ?3, ?4, ?5) RETURNING id",
      nickname, password_hash, born.year, born.month, born.day);
  row.next();
  return row.integer(0);
}

}  // namespace

Accounts::Accounts(Database& database, const Options& options)
    : database_(database), hash_cost_(options.hash_cost), throttle_(options.login_lockout) {
  initialise_secrets();
}

Login Accounts::register_user(const std::string& nickname, const std::string& password, Date birth_date) {
  check_name(nickname);
  check_password(password);
  check_birth_date(birth_date);
  const std::string hash = hash_password(password, hash_cost_);  // Slow, so not in the transaction.

  Transaction transaction(database_, Transaction::kWrite);
  check_name_is_free(transaction, nickname, kNobody);
  return open_session(transaction, insert_user(transaction, nickname, hash, birth_date));
}

Login Accounts::log_in(const std::string& nickname, const std::string& password) {
  const auto [user, hash] = credentials_of(nickname);
  throttle_.count_attempt(user);
  if (!password_matches(hash, password)) throw wrong_login();
  throttle_.forgive(user);

  Transaction transaction(database_, Transaction::kWrite);
  return open_session(transaction, user);
}

void Accounts::log_out(const std::string& token) {
  Transaction transaction(database_, Transaction::kWrite);
  transaction.run("DELETE FROM sessions WHERE token_hash = ?", hash_token(token));
  transaction.commit();
}

int Accounts::authenticate(const std::string& token) {
  Transaction transaction(database_, Transaction::kRead);
  Statement row = transaction.query("SELECT user FROM sessions WHERE token_hash = ?", hash_token(token));
  if (!row.next()) throw Refusal(kNoSession, "not logged in");
  return row.integer(0);
}

Profile Accounts::profile(int user) {
  Transaction transaction(database_, Transaction::kRead);
  Statement row = transaction.query(
      "SELECT nickname, username, avatar, birth_year, birth_month, birth_day FROM users WHERE id = ?", user);
  if (!row.next()) throw Refusal(kNoSession, "the account is gone");
  return {user, row.text(0), row.text(1), row.text(2), {row.integer(3), row.integer(4), row.integer(5)}};
}

void Accounts::save_keys(int user, const std::map<std::string, std::string>& keys) {
  Transaction transaction(database_, Transaction::kWrite);
  for (const auto& [key, value] : keys) {
    if (key == "username") {
      check_name(value);
      check_name_is_free(transaction, value, user);
      transaction.run("UPDATE users SET username = ? WHERE id = ?", value, user);
    } else if (key == "avatar") {
      check_avatar(value);
      transaction.run("UPDATE users SET avatar = ? WHERE id = ?", value, user);
    } else {
      throw Refusal(kForbidden, "only username and avatar can be written");
    }
  }
  transaction.commit();
}

Accounts::Credentials Accounts::credentials_of(const std::string& nickname) {
  Transaction transaction(database_, Transaction::kRead);
  Statement row = transaction.query("SELECT id, password_hash FROM users WHERE nickname = ?", nickname);
  if (!row.next()) throw wrong_login();
  return {row.integer(0), row.text(1)};
}

}  // namespace backend
