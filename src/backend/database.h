#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// A SQL statement with its parameters bound, read a row at a time. Columns count from 0.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql);

  void bind(int index, int value) { bind(index, std::int64_t{value}); }
  void bind(int index, std::int64_t value);
  void bind(int index, double value);
  void bind(int index, std::string_view value);

  /// Moves to the next row; false when there is none.
  bool next();
  int integer(int column) const;
  double real(int column) const;
  std::string text(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// A SQLite file that only its owner can read, used through Transactions. Faults are thrown as
/// std::runtime_error.
class Database {
 public:
  /// Opens the file, or ":memory:", and creates the tables that are missing.
  explicit Database(const std::string& path);

 private:
  friend class Transaction;

  void run_script(const char* sql);
  bool has_column(const char* table, const char* column);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::mutex mutex_;
};

/// One thread's turn at the database. What it writes is on disk after commit(), and undone without it.
class Transaction {
 public:
  enum Mode { kRead, kWrite };

  Transaction(Database& database, Mode mode);
  ~Transaction();

  template <typename... Parameters>
  Statement query(const char* sql, const Parameters&... parameters) {
    Statement statement(database_.connection_.get(), sql);
    int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
  }

  template <typename... Parameters>
  void run(const char* sql, const Parameters&... parameters) {
    query(sql, parameters...).next();
  }

  void commit();

 private:
  Database& database_;
  std::lock_guard<std::mutex> turn_;
};

}  // namespace backend
