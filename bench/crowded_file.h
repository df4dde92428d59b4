/*
 * Builds a throwaway database file whose 100,000 users each hold one value on a board, for
 * benchmarks that open it by its path.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/database.h"

namespace bench {

inline constexpr int kUsers = 100'000;
inline constexpr char kBoard[] = "Player_PaiHangBang";

/// A database file, removed afterwards, with kUsers users on one board; `name` tells two of one run apart.
struct CrowdedFile {
  explicit CrowdedFile(const std::string& name = "board")
      : path(std::filesystem::temp_directory_path() /
             ("studio-bench-" + std::to_string(getpid()) + "-" + name + ".db")) {
    backend::Database database(path);
    backend::Transaction transaction(database, backend::Transaction::kWrite);
    transaction.run(
        "WITH RECURSIVE counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < ?) "
        "INSERT INTO users (id, nickname, username, nickname_key, username_key, birth_year, birth_month, "
        "birth_day, password_hash) SELECT n, '玩家' || n, '玩家' || n, '玩家' || n, '玩家' || n, 2000, 1, 1, "
        "'' "
        "FROM counter",
        kUsers);
    // 7919 shares no factor with the prime 1000003, so no two ids tie: id 126 gets 997794, and 127
    // wraps round to 5710.
    transaction.run("INSERT INTO statistics SELECT ?, id, id * 7919 % 1000003 FROM users", kBoard);
    transaction.commit();
  }
  ~CrowdedFile() {
    // SQLite may keep the two side files next to the database; removing one that isn't there is no
    // error.
    for (const char* ending : {"", "-wal", "-shm"}) std::filesystem::remove(path + ending);
  }

  const std::string path;
};

}  // namespace bench
