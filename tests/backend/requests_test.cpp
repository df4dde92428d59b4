// Requests that the game's own client would never make, and a server short of memory.

#include <dlfcn.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "backend/accounts.h"
#include "backend/backend.h"
#include "backend/database.h"
#include "backend/refusal.h"
#include "cloud_fixture.h"

namespace backend {
namespace {

/// Whether the next password hashed fails, as for want of its 64 MiB.
std::atomic<bool> fail_next_hash = false;

/// Whether SQLite fails to commit, as when the disk is full.
std::atomic<bool> fail_commits = false;

}  // namespace
}  // namespace backend

/// Stands in for SQLite's, so that a commit can fail.
extern "C" int sqlite3_exec(sqlite3* connection, const char* sql, int (*callback)(void*, int, char**, char**),
                            void* argument, char** error) {
  // Only a statement whose whole text is "COMMIT" fails, and it is answered here without reaching
  // SQLite, so the transaction stays open on its connection until something else ends it. Other
  // statements run as usual.
  if (backend::fail_commits && std::string_view(sql) == "COMMIT") return SQLITE_FULL;
  using Exec = int (*)(sqlite3*, const char*, int (*)(void*, int, char**, char**), void*, char**);
  // RTLD_NEXT finds the definition that this one hides; a call by name would come back here
  // without end. Being static, it is looked up once, even with many threads calling.
  static const auto exec = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "sqlite3_exec"));
  return exec(connection, sql, callback, argument, error);
}

/// Stands in for the library's hash, so that a hash can fail.
extern "C" int crypto_pwhash_argon2id_str(char* out, const char* password, unsigned long long size,
                                          unsigned long long passes, std::size_t memory) {
  // The exchange clears the flag as it reads it, so one setting fails one hash, whichever thread
  // comes first, and a test can tell from the flag whether a hash was asked for.
  if (backend::fail_next_hash.exchange(false)) return -1;
  using Hash = int (*)(char*, const char*, unsigned long long, unsigned long long, std::size_t);
  static const auto hash = reinterpret_cast<Hash>(dlsym(RTLD_NEXT, "crypto_pwhash_argon2id_str"));
  return hash(out, password, size, passes, memory);
}

namespace backend {
namespace {

// The members are built in the order written, and the order matters: client_ opens the file that
// options_ names, token_ comes from joining through client_, and backend_ opens the same file. So
// the token is good at backend_, which takes raw bodies that client_ has no way to send.
class Requests : public CloudFixture {
 protected:
  const Options options_{database_, HashCost::kMinimum, std::chrono::milliseconds{0}};
  online::CloudClient client_{online::embedded_transport(options_)};
  const std::string token_ = join(client_, "a").token;
  Backend backend_{options_};
};

TEST_F(Requests, ABadOneGetsAReasonAndChangesNothing) {
  // The oversized body is valid JSON, "{}" and then kMaxBodySize spaces, so it is two bytes over
  // and only its size can be at fault. 1e999 is well-formed too, but larger than a double can
  // hold.
  const struct {
    std::string path;
    std::string body;
    int status;
  } cases[] = {
      {"/v1/nowhere", "{}", 404},
      {"/v1/user", "", 400},
      {"/v1/user", "[]", 400},
      {"/v1/user", std::string(2000, '[') + std::string(2000, ']'), 400},
      {"/v1/user", "{}" + std::string(kMaxBodySize, ' '), 413},
      {"/v1/login", R"({"nickname": "a"})", 400},
      {"/v1/login", R"({"nickname": "a", "password": 1})", 400},
      {"/v1/statistics/top", R"({"statistic": "money", "skip": -1, "limit": 1})", 400},
      {"/v1/statistics/top", R"({"statistic": "money", "skip": 1e30, "limit": 1})", 400},
      {"/v1/statistics/top", R"({"statistic": "money", "skip": 901, "limit": 1})", 400},
      {"/v1/statistics/top", R"({"statistic": "money", "skip": 99900, "limit": 100})", 400},
      {"/v1/statistics/top", R"({"statistic": "money", "skip": 0, "limit": -1})", 400},
      {"/v1/statistics/around", R"({"statistic": "money", "limit": 101})", 400},
      {"/v1/statistics/update", R"({"values": {"money": 1e999}, "overwrite": true})", 400},
      {"/v1/statistics/update", R"({"values": {"money": 1, "tax": "1"}, "overwrite": true})", 400},
      {"/v1/statistics/update",
       R"({"values": {"money": 1, ")" + std::string(65, 'z') + R"(": 1}, "overwrite": true})", 400},
  };
  for (const auto& [path, body, status] : cases) {
    const Response response = backend_.handle(make_request(path, token_, body));
    EXPECT_EQ(response.status, status) << path << ' ' << body;
    EXPECT_THAT(response.body, testing::HasSubstr("\"reason\""));
  }
  // Two of the refused updates also carry a good "money": 1, beside a bad value or a name too
  // long. An empty table shows that the good half was not stored either.
  EXPECT_TRUE(client_.top_entries("money", 0, 100).empty());
}

TEST_F(Requests, AnAmountMovesThePoolByTheNumberSentOrNotAtAll) {
  // Past 2^53 a double holds only every other whole number, or fewer, and the JSON reader takes the nearest.
  const struct {
    // The pool is the balance before the request. The amount is text because a double would be
    // rounded before it was ever sent, and the spelling is what is being tested.
    double pool;
    std::string amount;
    int status;
  } cases[] = {
      // clang-format off
      {0, "9007199254740993", 400},  // Read as 9007199254740992, a yuan lost.
      {0, "9007199254740993.0", 400},
      {0, "9.007199254740993e15", 400},
      {0, "90071992547409925e-1", 400},
      {9e15, "-9007199254740993", 400},
      {-1e16, "10000000000000001", 400},  // Read as 1e16, what one player may hold.
      {-1e16, "9999999999999999", 400},
      {0, "9007199254740992", 200},
      {0, "9.007199254740992e+15", 200},
      {0, "900719925474099200e-2", 200},
      {-1e16, "1e16", 200},
      {-1e16, "10000000000000000.000", 200},
      {-1e16, "9.999999999999998e+15", 200},  // As the game writes a double.
      {0, "0.1", 200},  // A fraction is kept as closely as a double holds it.
      {0, "-0", 200},
      // clang-format on
  };
  online::CloudClient client(online::embedded_transport(options_));
  for (const auto& [before, amount, status] : cases) {
    {
      // Each case sets its own balance straight in the file, whatever the last case left. The
      // block ends before the request is made, so the write is committed and its lock released by
      // then.
      Database database(database_);
      Transaction transaction(database, Transaction::kWrite);
      transaction.run("UPDATE bank SET Money2 = ?", before);
      transaction.commit();
    }
    const std::string body = R"({"id": ")" + std::string(settings::kBankRecordId) +
                             R"(", "key": "Money2", "amount": )" + amount + "}";
    const Response response = backend_.handle(make_request("/v1/bank/increment", token_, body));
    EXPECT_EQ(response.status, status) << before << " + " << amount << ' ' << response.body;
    // A refused amount must move nothing. The sums are compared exactly, with no tolerance: -1e16
    // and 9.999999999999998e+15 must leave -2, and a pool off by one step of a double would fail.
    const double moved = status == 200 ? std::strtod(amount.c_str(), nullptr) : 0;
    EXPECT_EQ(pool(client), before + moved) << before << " + " << amount;
  }
}

TEST_F(Requests, TheClientIdAndTokenAreChecked) {
  // The session's token is good in each call, so a 401 can only come from the client's id or
  // token.
  const auto status_for = [&](std::string_view id, std::string_view token) {
    return backend_.handle({"/v1/user", std::string(id), std::string(token), token_, "{}"}).status;
  };
  EXPECT_EQ(status_for(settings::kClientId, settings::kClientToken), 200);
  EXPECT_EQ(status_for("another", settings::kClientToken), 401);
  EXPECT_EQ(status_for(settings::kClientId, ""), 401);
}

TEST_F(Requests, AFileFromBeforeSessionsRanOutKeepsItsSessions) {
  {
    Database database(database_);
    Transaction transaction(database, Transaction::kWrite);
    // The indexes go first, as SQLite refuses to drop a column that an index still uses.
    transaction.run("DROP INDEX sessions_by_use");
    transaction.run("DROP INDEX sessions_of_user");
    transaction.run("ALTER TABLE sessions DROP COLUMN last_used");
    transaction.commit();
  }
  online::CloudClient upgraded(online::embedded_transport(options_));
  // The token was issued before the column was dropped, so this shows that opening the file again
  // keeps old sessions. The join after it shows that new ones can be stored as well.
  EXPECT_EQ(upgraded.current_user(token_).nickname, "a");
  EXPECT_NO_THROW(join(upgraded, "b"));
}

TEST_F(Requests, NamesKeptBeforeTheyWereNormalisedStayValid) {
  // The first two look the same but differ in bytes: one has a single é, the other an e followed
  // by a combining accent. The third ends in a character that is not displayed, so it looks like
  // "Alice".
  const std::string composed = "Caf\u00E9", decomposed = "Cafe\u0301", hidden = "Alice\u034F";
  // They join under plain names, since names that look alike would be refused at the door; the
  // names are then changed in the file itself.
  const std::string older = join(client_, "b").token, newer = join(client_, "c").token;
  const std::string unseen = join(client_, "d").token;
  {
    Database database(database_);
    Transaction transaction(database, Transaction::kWrite);
    transaction.run("UPDATE users SET nickname = ?1, username = ?1 WHERE nickname = 'b'", composed);
    transaction.run("UPDATE users SET nickname = ?1, username = ?1 WHERE nickname = 'c'", decomposed);
    transaction.run("UPDATE users SET nickname = ?1, username = ?1 WHERE nickname = 'd'", hidden);
    // Without the key columns and their indexes, the file is as it was before names had keys, and
    // the next start has to make them from the names alone.
    for (const char* change :
         {"DROP INDEX users_by_nickname_key", "DROP INDEX users_by_username_key",
          "ALTER TABLE users DROP COLUMN nickname_key", "ALTER TABLE users DROP COLUMN username_key"})
      transaction.run(change);
    transaction.commit();
  }
  online::CloudClient upgraded(online::embedded_transport(options_));
  // Two accounts now share one look, so a login must go by the exact spelling first: each spelling
  // has to reach its own account, not just either of the two.
  EXPECT_EQ(upgraded.log_in(composed, kPassword).user, upgraded.current_user(older));
  EXPECT_EQ(upgraded.log_in(decomposed, kPassword).user, upgraded.current_user(newer));
  EXPECT_EQ(upgraded.log_in(hidden, kPassword).user, upgraded.current_user(unseen));
  EXPECT_EQ(upgraded.current_user(newer).username, decomposed);
  for (const std::string& name : {composed, decomposed, std::string("Alice")})
    EXPECT_FAILS(join(upgraded, name), kNameTaken) << name;
  EXPECT_FAILS(upgraded.save_user_keys(token_, {{"username", decomposed}}), kNameTaken);

  // Each keeps their own name, as the game saves it at every login, though it now looks like another's or
  // would be refused.
  for (const auto& [token, name] : {std::pair{older, composed}, {newer, decomposed}, {unseen, hidden}})
    EXPECT_EQ(upgraded.save_user_keys(token, {{"username", name}}).username, name) << name;
  EXPECT_EQ(upgraded.save_user_keys(newer, {{"username", composed}}).username, decomposed)
      << "their own name, written otherwise, is kept as they have it";
}

/// Rows as the release before the names' keys writes them, after an operator went back to it: it knows
/// nothing of the keys, so that a row it adds has none and a username it changes keeps the key it had.
void write_as_the_release_before(const std::string& file) {
  Database database(file);
  Transaction transaction(database, Transaction::kWrite);
  // Copying the password hash of "a" lets these accounts log in with kPassword. The ?1 is used
  // twice, so one bound name fills both columns.
  for (const std::string name : {"Bob", "Cafe\u0301"})
    transaction.run(
        "INSERT INTO users (nickname, username, birth_year, birth_month, birth_day, password_hash) "
        "SELECT ?1, ?1, 2000, 1, 1, password_hash FROM users WHERE nickname = 'a'",
        name);
  // Only the username changes. The nickname stays "a", so both "Zed" and "a" must count as taken
  // afterwards, although the stored key still belongs to the old username.
  transaction.run("UPDATE users SET username = 'Zed' WHERE nickname = 'a'");
  transaction.commit();
}

TEST_F(Requests, NamesThatTheReleaseBeforeWroteAreKeptApartWhenItIsBack) {
  write_as_the_release_before(database_);
  online::CloudClient forward(online::embedded_transport(options_));
  for (const std::string name : {"Bob", "Caf\u00E9", "Cafe\u0301", "Zed", "a"})
    EXPECT_FAILS(join(forward, name), kNameTaken) << name;
  const online::Session bob = forward.log_in("Bob", kPassword);
  EXPECT_FAILS(forward.save_user_keys(bob.token, {{"username", "Zed"}}), kNameTaken);
  EXPECT_EQ(forward.log_in("Caf\u00E9", kPassword).user.nickname, "Cafe\u0301");
}

/// Accounts that start behind another program's long change, and so can't store the keys that they remake.
std::unique_ptr<Accounts> open_behind_another_change(Database& database, const Options& options) {
  // SQLite's write lock is held by a connection, so the other program is played by a second one.
  // BEGIN IMMEDIATE takes the lock at once, without waiting for a first write; Accounts can then
  // read the names but not write. The COMMIT must come after Accounts is built, and frees later
  // writes to go through.
  sqlite3* other = nullptr;
  sqlite3_open(options.database.c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  auto accounts = std::make_unique<Accounts>(database, options);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  return accounts;
}

void expect_taken(Accounts& accounts, std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    try {
      accounts.register_user(name, kPassword, {2000, 1, 1}, "");
      ADD_FAILURE() << name << " was taken twice";
    } catch (const Refusal& refusal) {
      // Only a refusal with the status of a taken name will do. Any other runtime_error means that
      // the registration broke before the name was judged, which would otherwise pass for a
      // refusal.
      EXPECT_EQ(refusal.response().status, kNameTaken.status) << name;
    } catch (const std::runtime_error& fault) {
      ADD_FAILURE() << name << ": " << fault.what();
    }
  }
}

TEST_F(Requests, KeysThatAStartCouldNotStoreAreMadeBeforeTheNextNameIsTaken) {
  write_as_the_release_before(database_);
  Database database(database_);
  // The temporary pointer lives until the end of this whole statement, so the accounts outlast the
  // call that uses them.
  expect_taken(*open_behind_another_change(database, options_), {"Bob", "Zed"});
}

TEST_F(Requests, AStartWritesNoKeyThatIsRight) {
  write_as_the_release_before(database_);
  {
    // This first start makes and stores the missing keys, and is closed before the counting
    // begins.
    Database database(database_);
    const Accounts remaking(database, options_);
  }
  sqlite3* other = nullptr;
  sqlite3_open(database_.c_str(), &other);
  // The number that data_version gives can be compared only with others from the same connection,
  // and ignores that connection's own commits. So "other" stays open across the second start and
  // writes nothing itself.
  const auto changes = [other] {  // Counts those that other connections have made.
    sqlite3_stmt* version = nullptr;
    sqlite3_prepare_v2(other, "PRAGMA data_version", -1, &version, nullptr);
    sqlite3_step(version);
    const int counted = sqlite3_column_int(version, 0);
    sqlite3_finalize(version);
    return counted;
  };
  const int before = changes();
  {
    Database database(database_);
    const Accounts started(database, options_);
  }
  EXPECT_EQ(changes(), before) << "the keys were stored by the start before";
  sqlite3_close(other);
}

TEST_F(Requests, KeysRemadeByWritesThatWereNotStoredAreMadeAgain) {
  write_as_the_release_before(database_);
  Database database(database_);
  const std::unique_ptr<Accounts> accounts = open_behind_another_change(database, options_);
  // Each batch of writes, a name's with the keys that it remade, fails as on a full disk.
  fail_commits = true;
  {
    // A jthread joins when it is destroyed, so the end of this block waits for all 64
    // registrations. Only then may fail_commits be cleared, or a late write could be stored.
    std::vector<std::jthread> players;
    for (int player = 0; player < 16; ++player)
      players.emplace_back([&, player] {
        for (int name = 0; name < 4; ++name) try {
            // Names such as "3n2" are different for each player and turn, so none can be refused
            // as taken. The one right outcome is a runtime_error, which the empty handler accepts.
            accounts->register_user(std::to_string(player) + "n" + std::to_string(name), kPassword,
                                    {2000, 1, 1}, "");
            ADD_FAILURE() << "a write that was not stored was answered as done";
          } catch (const Refusal& refusal) {
            ADD_FAILURE() << refusal.what();
          } catch (const std::runtime_error&) {
          }
      });
  }
  fail_commits = false;
  // If the keys were noted as stored when their commit failed, they would not be made again, and
  // "Bob" could be registered a second time.
  expect_taken(*accounts, {"Bob", "Caf\u00E9", "Zed"});
}

TEST_F(Requests, ALockoutRunsOut) {
  // With the zero duration in options_, a lockout is over as soon as it starts: all six guesses
  // are answered as wrong passwords, and the right password works straight after.
  for (int i = 0; i < 6; ++i) EXPECT_FAILS(client_.log_in("a", "a guess"), kWrongNameOrPassword);
  EXPECT_NO_THROW(client_.log_in("a", kPassword));
}

TEST(ShortOfMemory, AnUnknownNameIsStillAWrongPasswordOnceTheDecoyFailed) {
  // This must be set before the backend is built, since its decoy is the first hash made.
  fail_next_hash = true;
  Backend backend({.hash_cost = HashCost::kMinimum});  // Its decoy, made as it opens, fails.
  const std::string guess = R"({"nickname": "nobody", "password": "a guess"})";
  for (int i = 0; i < 2; ++i) {
    const Response response = backend.handle(make_request("/v1/login", "", guess));
    EXPECT_EQ(response.status, 401) << i << ' ' << response.body;  // As a known name's wrong password.
  }
  // A cleared flag proves that a hash really failed; had none been asked for, the loop above would
  // have shown nothing.
  EXPECT_FALSE(fail_next_hash);
}

}  // namespace
}  // namespace backend
