#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/database.h"
#include "backend/secrets.h"
#include "backend/store.h"
#include "platform/online/cloud_client.h"
#include "settings.h"

#define EXPECT_FAILS(call, why)                                                     \
  EXPECT_THAT([&] { call; }, testing::Throws<online::CloudError>(testing::Property( \
                                 &online::CloudError::reason, online::CloudError::Reason::why)))

inline constexpr char kPassword[] = "correct horse";
inline constexpr online::BirthDate kBorn{2000, 2, 29};
inline constexpr double kOpeningPool = 1e9;
inline constexpr char kMoney[] = "Player_PaiHangBang";
inline constexpr char kTax[] = "Player_Rongyu";

inline online::Session join(online::CloudClient& client, const std::string& nickname) {
  return client.register_user(nickname, kPassword, kBorn);
}

inline void deposit(online::CloudClient& client, const std::string& token, double amount) {
  client.increment_bank(token, settings::kBankRecordId, "Money2", amount);
}

inline double pool(online::CloudClient& client) { return client.query_bank("bank").at(0).Money2; }

/// Players named `name` 0, 1…, made straight in the file before a server serves it, so that no limit on
/// registrations applies; their logins cost what `hash_cost` says.
inline std::vector<std::string> make_players(const std::string& database, int count,
                                             const std::string& name = "player",
                                             backend::HashCost hash_cost = backend::HashCost::kMinimum) {
  backend::Store store({.database = database, .hash_cost = hash_cost});
  std::vector<std::string> tokens;
  for (int i = 0; i < count; ++i)
    tokens.push_back(store.accounts
                         .register_user(name + std::to_string(i), kPassword,
                                        {kBorn.year, kBorn.month, kBorn.day},
                                        "127.0.0." + std::to_string(i + 1))
                         .token);
  return tokens;
}

/// When the session was last used, as the server wrote it down, in seconds since 1970; 0 if it has ended.
inline double last_used(const std::string& database, const std::string& token) {
  backend::Database file(database);
  backend::Transaction transaction(file, backend::Transaction::kRead);
  auto row =
      transaction.query("SELECT last_used FROM sessions WHERE token_hash = ?", backend::hash_token(token));
  return row.next() ? row.real(0) : 0;
}

/// Makes the use of every session in the file due to be noted again.
inline void make_use_due(const std::string& database) {
  backend::Database file(database);
  backend::Transaction transaction(file, backend::Transaction::kWrite);
  transaction.run("UPDATE sessions SET last_used = last_used - 2 * 86400");
  transaction.commit();
}

/// The file's writes held up, as by a stalled disk or an operator's long change: another connection holds its
/// lock for writing.
class StalledWrites {
 public:
  explicit StalledWrites(const std::string& database) {
    EXPECT_EQ(sqlite3_open(database.c_str(), &connection_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~StalledWrites() {
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(connection_);
  }
  StalledWrites(const StalledWrites&) = delete;

 private:
  sqlite3* connection_ = nullptr;
};

/// A test with a folder of its own for a database.
class CloudFixture : public testing::Test {
 protected:
  ~CloudFixture() override { std::filesystem::remove_all(folder_); }

  const std::string folder_ = make_folder();
  const std::string database_ = folder_ + "/cloud.db";

 private:
  static std::string make_folder() {
    std::string pattern = testing::TempDir() + "studio-cloud-XXXXXX";
    return mkdtemp(pattern.data());
  }
};
