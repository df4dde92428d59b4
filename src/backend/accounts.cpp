#include "backend/accounts.h"

#include <chrono>
#include <utility>
#include <vector>

#include "backend/refusal.h"
#include "backend/secrets.h"

namespace backend {
namespace {

constexpr int kNobody = 0;
constexpr int kMaxSessions = 10;  ///< A user's eleventh login ends the one unused the longest.
constexpr double kSessionLifetime = 30 * 24 * 3600.0;  ///< Unused for this long, in seconds, a session ends.
constexpr double kTouchInterval = 24 * 3600.0;  ///< A session's use is written down at most once a day.

/// The time of day in seconds since 1970, to the microsecond, which orders a user's logins.
double now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

Refusal wrong_login() { return {kWrongNameOrPassword, "wrong name or password"}; }

Refusal name_taken() { return {kNameTaken, "that name is taken"}; }

/// The keys of a user's names that differ from those that the names make now: of a row that an older release
/// wrote, which knew nothing of them, or that an older Unicode made.
struct NameKeys {
  int user;
  std::string nickname_key;
  std::string username_key;
};

std::vector<NameKeys> stale_keys(Transaction& transaction) {
  std::vector<NameKeys> stale;
  Statement row = transaction.query("SELECT id, nickname, username, nickname_key, username_key FROM users");
  while (row.next()) {
    NameKeys keys{row.integer(0), name_key(row.text(1)), name_key(row.text(2))};
    if (keys.nickname_key != row.text(3) || keys.username_key != row.text(4))
      stale.push_back(std::move(keys));
  }
  return stale;
}

/// Writes the keys that differ.
void remake_keys(Transaction& transaction) {
  for (const NameKeys& keys : stale_keys(transaction))
    transaction.run("UPDATE users SET nickname_key = ?, username_key = ? WHERE id = ?", keys.nickname_key,
                    keys.username_key, keys.user);
}

Profile profile_of(Transaction& transaction, int user) {
  Statement row = transaction.query(
      "SELECT nickname, username, avatar, birth_year, birth_month, birth_day FROM users WHERE id = ?", user);
  if (!row.next()) throw Refusal(kNoSession, "the account is gone");
  return {user, row.text(0), row.text(1), row.text(2), {row.integer(3), row.integer(4), row.integer(5)}};
}

/// Also ends the sessions that have run out, everyone's, and the user's beyond the most they may hold. The
/// user is read before the commit: once the session is stored, nothing may turn its answer into a failure.
Login open_session(Transaction& transaction, int user) {
  Login login{new_token(), profile_of(transaction, user)};
  const double time = now();
  transaction.run("DELETE FROM sessions WHERE last_used < ?", time - kSessionLifetime);
  transaction.run(
      "DELETE FROM sessions WHERE user = ?1 AND token_hash NOT IN "
      "(SELECT token_hash FROM sessions WHERE user = ?1 ORDER BY last_used DESC LIMIT ?2)",
      user, kMaxSessions - 1);
  transaction.run("INSERT INTO sessions (token_hash, user, last_used) VALUES (?, ?, ?)",
                  hash_token(login.token), user, time);
  transaction.commit();
  return login;
}

int insert_user(Transaction& transaction, const std::string& nickname, const std::string& key,
                const std::string& password_hash, Date born) {
  Statement row = transaction.query(
      "INSERT INTO users (nickname, username, nickname_key, username_key, password_hash, birth_year, "
      "birth_month, birth_day) VALUES (?1, ?1, ?2, ?2, ?3, ?4, ?5, ?6) RETURNING id",
      nickname, key, password_hash, born.year, born.month, born.day);
  row.next();
  return row.integer(0);
}

}  // namespace

Accounts::Accounts(Database& database, const Options& options)
    : database_(database), hash_cost_(options.hash_cost), throttle_(options.login_lockout) {
  initialise_secrets();
  // Made beside the rest of the opening, so that the first unknown name waits no longer than a wrong
  // password.
  decoy_hash_ = std::async(std::launch::async, hash_password, new_token(), hash_cost_).share();
  // Remade at each start where they differ, and else not written, so that a start on a full disk serves.
  {
    Transaction reading(database_, Transaction::kRead);
    keys_current_ = stale_keys(reading).empty();
  }
  if (keys_current_) return;
  try {
    Transaction writing(database_, Transaction::kWrite);
    remake_keys(writing);
    writing.commit();
    keys_current_ = true;
  } catch (const std::runtime_error&) {
    // Behind another program's long change, or on a full disk, they are remade before a name is next taken.
  }
}

void Accounts::finish_opening() {
  const std::lock_guard lock(decoy_turn_);
  decoy_hash_.wait();
}

Login Accounts::register_user(const std::string& nickname, const std::string& password, Date birth_date,
                              const std::string& address, Deadline deadline) {
  const std::string name = checked_name(nickname);
  check_password(password);
  check_birth_date(birth_date);
  registrations_.count(address);
  const std::string hash = hash_password(password, hash_cost_);  // Slow, so not in the transaction.

  Transaction transaction(database_, Transaction::kWrite, deadline);
  const bool remaking = remake_stale_keys(transaction);
  const std::string key = name_key(name);
  if (is_taken(transaction, key, kNobody)) throw name_taken();
  const Login login = open_session(transaction, insert_user(transaction, name, key, hash, birth_date));
  if (remaking) keys_current_ = true;
  return login;
}

Login Accounts::log_in(const std::string& nickname, const std::string& password, Deadline deadline) {
  // One account, however its name is written, has one count of wrong passwords.
  const std::string key = name_key(nickname);
  throttle_.count_attempt(key);
  const auto [user, hash] = credentials_of(nickname, key);
  // An unknown name is checked against a decoy, so that the time taken doesn't tell which names exist.
  const bool matches = password_matches(hash, password);
  if (user == kNobody || !matches) throw wrong_login();
  throttle_.forgive(key);

  Transaction transaction(database_, Transaction::kWrite, deadline);
  return open_session(transaction, user);
}

void Accounts::log_out(const std::string& token, Deadline deadline) {
  Transaction transaction(database_, Transaction::kWrite, deadline);
  transaction.run("DELETE FROM sessions WHERE token_hash = ?", hash_token(token));
  transaction.commit();
}

int Accounts::authenticate(const std::string& token, Transaction::Mode noting_use, Deadline deadline) {
  const std::string token_hash = hash_token(token);
  const double time = now();
  int user = kNobody;
  double last_used = 0;
  {
    Transaction transaction(database_, Transaction::kRead);
    Statement row =
        transaction.query("SELECT user, last_used FROM sessions WHERE token_hash = ?", token_hash);
    if (!row.next() || row.real(1) < time - kSessionLifetime) throw Refusal(kNoSession, "not logged in");
    user = row.integer(0);
    last_used = row.real(1);
  }
  // Noted at most once a day, and by a read only if it can write at once, the use may wait for a later
  // request: a session ends only after thirty days unused.
  if (last_used < time - kTouchInterval) {
    Transaction transaction(database_, noting_use, deadline);
    if (!transaction.has_turn()) return user;
    transaction.run("UPDATE sessions SET last_used = ? WHERE token_hash = ?", time, token_hash);
    transaction.commit();
  }
  return user;
}

Profile Accounts::profile(int user) {
  Transaction transaction(database_, Transaction::kRead);
  return profile_of(transaction, user);
}

Profile Accounts::save_keys(int user, const std::map<std::string, std::string>& keys, Deadline deadline) {
  Transaction transaction(database_, Transaction::kWrite, deadline);
  const bool remaking = remake_stale_keys(transaction);
  for (const auto& [key, value] : keys) {
    if (key == "username") {
      const std::string name = username_for(transaction, user, value);
      transaction.run("UPDATE users SET username = ?, username_key = ? WHERE id = ?", name, name_key(name),
                      user);
    } else if (key == "avatar") {
      check_avatar(value);
      transaction.run("UPDATE users SET avatar = ? WHERE id = ?", value, user);
    } else {
      throw Refusal(kForbidden, "only username and avatar can be written");
    }
  }
  Profile saved = profile_of(transaction, user);
  transaction.commit();
  if (remaking) keys_current_ = true;
  return saved;
}

bool Accounts::remake_stale_keys(Transaction& transaction) {
  if (keys_current_) return false;
  remake_keys(transaction);
  return true;
}

bool Accounts::is_taken(Transaction& transaction, const std::string& key, int by_other_than) {
  return transaction
      .query("SELECT 1 FROM users WHERE (nickname_key = ?1 OR username_key = ?1) AND id <> ?2", key,
             by_other_than)
      .next();
}

std::string Accounts::username_for(Transaction& transaction, int user, const std::string& sent) {
  std::string own[4];  // Their nickname and username, and the keys of each.
  {
    Statement row = transaction.query(
        "SELECT nickname, username, nickname_key, username_key FROM users WHERE id = ?", user);
    if (!row.next()) throw Refusal(kNoSession, "the account is gone");
    for (int column = 0; column < 4; ++column) own[column] = row.text(column);
  }
  const auto& [nickname, username, nickname_key, username_key] = own;
  // A player keeps their own names, which the game saves at every login, though kept from before a rule
  // that they break now.
  if (sent == username || sent == nickname) return sent;
  std::string name = checked_name(sent);
  const std::string key = name_key(name);
  if (!is_taken(transaction, key, user)) return name;
  // Their own written in another way, where another player's kept from before looks the same, is kept as
  // they have it.
  if (key == username_key) return username;
  if (key == nickname_key) return nickname;
  throw name_taken();
}

Accounts::Credentials Accounts::credentials_of(const std::string& nickname, const std::string& key) {
  Transaction transaction(database_, Transaction::kRead);
  // A name kept as it was sent, before names were normalised, is found as it is written first.
  Statement row = transaction.query(
      "SELECT id, password_hash FROM users WHERE nickname = ?1 OR nickname_key = ?2 "
      "ORDER BY nickname = ?1 DESC, id LIMIT 1",
      nickname, key);
  if (row.next()) return {row.integer(0), row.text(1)};
  return {kNobody, decoy_hash()};
}

std::string Accounts::decoy_hash() {
  const std::lock_guard lock(decoy_turn_);
  try {
    return decoy_hash_.get();
  } catch (const std::runtime_error&) {
    // Else every unknown name would fail from then on, where a wrong password doesn't, and so be told apart.
    std::promise<std::string> made;
    made.set_value(hash_password(new_token(), hash_cost_));
    decoy_hash_ = made.get_future().share();
    return decoy_hash_.get();
  }
}

}  // namespace backend
