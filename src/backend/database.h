#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// A SQL statement with its parameters bound, read a row at a time. Columns count from 0.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql);
  /// One prepared before and kept, which is reset rather than finalised when done with.
  explicit Statement(sqlite3_stmt* kept);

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

/// When a write must have had its turn at the database, as whoever asked for it gives up on it then.
using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();

/// Thrown for a write that was turned down before it made anything, where it would have waited: for its turn
/// past its deadline, or for another program's hold on the file while the database stops.
class WriteTurnedDown : public std::runtime_error {
 public:
  enum Why { kPastDeadline, kStopping };

  explicit WriteTurnedDown(Why why);
  Why why() const { return why_; }

 private:
  Why why_;
};

/// A SQLite file that only its owner can read, used through Transactions. Faults are thrown as
/// std::runtime_error.
///
/// Writes are made one at a time, but those that come while others are under way are put on disk together,
/// with one flush. Reads have connections of their own, run side by side, and see only what is on disk.
class Database {
 public:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  /// Opens the file, or ":memory:", and creates the tables that are missing.
  explicit Database(const std::string& path);

  /// From now on a write that would wait for another program's hold on the file doesn't: it is turned down
  /// with WriteTurnedDown::kStopping, as is the write that is waiting for it now.
  void stop_waiting() { stopping_ = true; }

 private:
  friend class Transaction;

  void run_script(const char* sql) { run_script(writer_.get(), sql); }
  static void run_script(sqlite3* connection, const char* sql);
  bool has_column(const char* table, const char* column);

  /// Writes put on disk together, and what became of them. Each of its writers keeps it until it has been
  /// told.
  struct Batch {
    int writes = 0;  ///< That have left it, kept or not.
    bool ended = false;
    bool stored = false;
  };

  /// Opens a batch of writes if none is open, and returns the one open. A batch is begun only by `deadline`,
  /// and waits for another program's hold on the file until then, or with `if_free` not at all and returns
  /// null.
  std::shared_ptr<Batch> join_batch(bool if_free, Deadline deadline);
  /// SQLite's busy handler for the writer, which waits for another program's hold on the file: whether to
  /// wait on. A statement waits two seconds at most, a batch's beginning also no later than its deadline, and
  /// none once the database stops.
  static int waits_on(void* database, int tries);
  /// Puts the batch on disk unless another write is waiting to join it. With `wait`, returns only once the
  /// batch has ended, and throws unless it was stored.
  void leave_batch(std::unique_lock<std::mutex>& turn, const std::shared_ptr<Batch>& mine, bool wait);
  /// Commits the open batch, or with `undo` rolls it back, and tells its writers which.
  void end_batch(bool undo);

  /// The connection's statement for that SQL, a constant, prepared at its first use.
  sqlite3_stmt* kept_statement(sqlite3* connection, const char* sql);

  /// A reader that no transaction is using, waiting for one if need be; null for ":memory:".
  sqlite3* take_reader();
  void give_back(sqlite3* reader);

  Connection writer_;
  std::vector<Connection> readers_;  ///< None for ":memory:", where the writer reads too.
  std::vector<sqlite3*> idle_readers_;
  std::mutex write_turn_;
  std::mutex read_turn_;
  std::condition_variable reader_idle_;
  std::condition_variable stored_;
  std::atomic<int> writers_waiting_ = 0;
  std::shared_ptr<Batch> batch_;  ///< The batch open, if any.
  /// Of the writer's wait for another program: when it began, and when it gives up at the latest. Only the
  /// thread that uses the writer sets them.
  Deadline waiting_since_{};
  Deadline gives_up_at_ = kNoDeadline;
  std::atomic<bool> stopping_ = false;
  std::mutex kept_turn_;
  /// Finalised before the connections close.
  std::map<std::pair<sqlite3*, const char*>, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> kept_;
};

/// One thread's turn at the database. What it writes is on disk after commit(), and undone without it.
class Transaction {
 public:
  /// kWriteIfFree takes the turn to write only if no other write has it, nor another program the file, and
  /// else none: see has_turn(). Its commit waits for no flush of other writes, and so doesn't tell whether it
  /// was kept.
  enum Mode { kRead, kWrite, kWriteIfFree };

  /// A write that has its turn after `deadline`, as one held up behind a stalled disk or another program, is
  /// turned down with WriteTurnedDown and makes nothing: whoever asked for it has given up on its answer. So
  /// is one that would wait for another program's hold on the file once the database stops.
  Transaction(Database& database, Mode mode, Deadline deadline = kNoDeadline);
  ~Transaction();

  template <typename... Parameters>
  Statement query(const char* sql, const Parameters&... parameters) {
    Statement statement(connection_, sql);
    int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
  }

  /// The same for SQL, a constant, that runs so often that its preparing would cost more than its running.
  /// Each is used by one Statement at a time.
  template <typename... Parameters>
  Statement kept(const char* sql, const Parameters&... parameters) {
    Statement statement(database_.kept_statement(connection_, sql));
    int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
  }

  template <typename... Parameters>
  void run(const char* sql, const Parameters&... parameters) {
    query(sql, parameters...).next();
  }

  void commit();

  /// Whether it may be used: always, unless it was to write only if free and another write had the turn, or
  /// another program the file.
  bool has_turn() const { return connection_ != nullptr; }

 private:
  Database& database_;
  sqlite3* const reader_;  ///< For a read, unless the database is in memory.
  std::unique_lock<std::mutex> turn_;
  std::shared_ptr<Database::Batch> batch_;  ///< For a write.
  sqlite3* connection_ = nullptr;
  const bool waits_;  ///< For its write to be flushed, and is told whether it was.
  bool left_ = false;
};

}  // namespace backend
