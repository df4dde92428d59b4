#include "backend/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How long a statement waits for another program that holds the file, as an operator's change does.
constexpr auto kBusyWait = 2000ms;
/// How often the writer, waiting for another program, looks whether to wait on.
constexpr auto kBusyNap = 5ms;

constexpr char kSetUp[] = R"sql(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA foreign_keys = ON;
  PRAGMA cache_size = -32000;

  -- Deferred, so that a file that has them all is not written, and a start behind another program's long
  -- change serves.
  BEGIN;
  CREATE TABLE IF NOT EXISTS users (
    id            INTEGER PRIMARY KEY,
    nickname      TEXT NOT NULL UNIQUE,
    username      TEXT NOT NULL UNIQUE,
    avatar        TEXT NOT NULL DEFAULT '',
    birth_year    INTEGER NOT NULL,
    birth_month   INTEGER NOT NULL,
    birth_day     INTEGER NOT NULL,
    password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    user       INTEGER NOT NULL REFERENCES users,
    last_used  REAL NOT NULL) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS statistics (
    name  TEXT NOT NULL,
    user  INTEGER NOT NULL REFERENCES users,
    value REAL NOT NULL,
    PRIMARY KEY (name, user)) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS ranking ON statistics (name, value DESC, user);
  -- A board's rows counted in stretches, each named by the place where it starts, that the boards keep with
  -- each write and check at each start. The value is kept negated, `lead`, so that the board's order, the
  -- higher value first and of equals the older account, is the key's own.
  CREATE TABLE IF NOT EXISTS board_stretches (
    name  TEXT NOT NULL,
    lead  REAL NOT NULL,
    user  INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (name, lead, user)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS bank (
    Name   TEXT PRIMARY KEY,
    Money2 REAL NOT NULL,
    Lixi   REAL NOT NULL,
    Zixun1 TEXT NOT NULL,
    Zixun2 TEXT NOT NULL,
    Zixun3 TEXT NOT NULL) WITHOUT ROWID;
  COMMIT;
)sql";

/// A file from before sessions ran out: each of its sessions counts as used at the upgrade.
constexpr char kCountSessionUse[] = R"sql(
  BEGIN IMMEDIATE;
  ALTER TABLE sessions ADD COLUMN last_used REAL NOT NULL DEFAULT 0;
  UPDATE sessions SET last_used = (julianday('now') - 2440587.5) * 86400;
  COMMIT;
)sql";

/// Names are compared by a key kept beside each (see Accounts), which a file from before has not. Its names
/// stay as they were written, so that their players still log in with them.
constexpr char kKeyNames[] = R"sql(
  BEGIN IMMEDIATE;
  ALTER TABLE users ADD COLUMN nickname_key TEXT NOT NULL DEFAULT '';
  ALTER TABLE users ADD COLUMN username_key TEXT NOT NULL DEFAULT '';
  COMMIT;
)sql";

/// Not unique: two names kept from before that now look alike share a key, and each keeps it.
constexpr char kIndexNames[] = R"sql(
  CREATE INDEX IF NOT EXISTS users_by_nickname_key ON users (nickname_key);
  CREATE INDEX IF NOT EXISTS users_by_username_key ON users (username_key);
)sql";

constexpr char kIndexSessions[] = R"sql(
  CREATE INDEX IF NOT EXISTS sessions_by_use ON sessions (last_used);
  CREATE INDEX IF NOT EXISTS sessions_of_user ON sessions (user, last_used);
)sql";

int checked(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
}

/// SQLite would create a file that everyone can read. Its journals take this one's permissions.
void create_private_file(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file >= 0) close(file);
}

}  // namespace

Statement::Statement(sqlite3* connection, const char* sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  checked(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
  statement_.reset(prepared);
}

Statement::Statement(sqlite3_stmt* kept) : statement_(kept, sqlite3_reset) {}

void Statement::bind(int index, std::int64_t value) {
  checked(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::bind(int index, double value) {
  checked(sqlite3_bind_double(statement_.get(), index, value));
}

void Statement::bind(int index, std::string_view value) {
  checked(sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

bool Statement::next() { return checked(sqlite3_step(statement_.get())) == SQLITE_ROW; }

int Statement::integer(int column) const { return sqlite3_column_int(statement_.get(), column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string Statement::text(int column) const {
  const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

namespace {

constexpr int kMostWritesInABatch = 256;  ///< So that a steady stream of writes is still put on disk.
constexpr int kReadConnections = 4;

constexpr char kSetUpReader[] = R"sql(
  PRAGMA cache_size = -32000;
  PRAGMA query_only = 1;
)sql";

Database::Connection open_connection(const std::string& path) {
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database::Connection connection(opened, sqlite3_close);
  checked(result);
  sqlite3_busy_timeout(opened, static_cast<int>(kBusyWait.count()));
  return connection;
}

const char* reason_for(WriteTurnedDown::Why why) {
  return why == WriteTurnedDown::kStopping ? "database: stopping, so the write was not made"
                                           : "database: the write had its turn too late, so it was not made";
}

}  // namespace

WriteTurnedDown::WriteTurnedDown(Why why) : std::runtime_error(reason_for(why)), why_(why) {}

Database::Database(const std::string& path) : writer_(nullptr, sqlite3_close) {
  const bool in_memory = path == ":memory:";
  if (!in_memory) create_private_file(path);
  writer_ = open_connection(path);
  sqlite3_busy_handler(writer_.get(), &Database::waits_on, this);
  run_script(kSetUp);
  if (!has_column("sessions", "last_used")) run_script(kCountSessionUse);
  run_script(kIndexSessions);
  if (!has_column("users", "nickname_key")) run_script(kKeyNames);
  run_script(kIndexNames);
  if (in_memory) return;
  for (int i = 0; i < kReadConnections; ++i) {
    readers_.push_back(open_connection(path));
    run_script(readers_.back().get(), kSetUpReader);
    idle_readers_.push_back(readers_.back().get());
  }
}

sqlite3* Database::take_reader() {
  if (readers_.empty()) return nullptr;
  std::unique_lock lock(read_turn_);
  reader_idle_.wait(lock, [this] { return !idle_readers_.empty(); });
  sqlite3* reader = idle_readers_.back();
  idle_readers_.pop_back();
  return reader;
}

sqlite3_stmt* Database::kept_statement(sqlite3* connection, const char* sql) {
  const std::lock_guard lock(kept_turn_);
  auto& kept = kept_.try_emplace({connection, sql}, nullptr, sqlite3_finalize).first->second;
  if (!kept) {
    sqlite3_stmt* prepared = nullptr;
    checked(sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    kept.reset(prepared);
  }
  return kept.get();
}

void Database::give_back(sqlite3* reader) {
  {
    const std::lock_guard lock(read_turn_);
    idle_readers_.push_back(reader);
  }
  reader_idle_.notify_one();
}

void Database::run_script(sqlite3* connection, const char* sql) {
  checked(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

bool Database::has_column(const char* table, const char* column) {
  Statement row(writer_.get(), "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  row.bind(1, std::string_view(table));
  row.bind(2, std::string_view(column));
  return row.next();
}

int Database::waits_on(void* database, int tries) {
  auto& self = *static_cast<Database*>(database);
  const Deadline now = Clock::now();
  if (tries == 0) self.waiting_since_ = now;
  const Deadline gives_up_at = std::min(self.waiting_since_ + kBusyWait, self.gives_up_at_);
  if (self.stopping_ || now >= gives_up_at) return 0;
  std::this_thread::sleep_for(std::min<Clock::duration>(kBusyNap, gives_up_at - now));
  return 1;
}

std::shared_ptr<Database::Batch> Database::join_batch(bool if_free, Deadline deadline) {
  if (batch_) return batch_;
  // Nobody waits for a batch that is not begun yet, and a write too late for its turn begins none.
  if (Clock::now() > deadline) throw WriteTurnedDown(WriteTurnedDown::kPastDeadline);
  sqlite3* const writer = writer_.get();
  // A batch whose rollback failed too would leave its transaction open, and the next batch inside it.
  if (!sqlite3_get_autocommit(writer)) sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  gives_up_at_ = if_free ? Deadline::min() : deadline;
  const int begun = sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  gives_up_at_ = kNoDeadline;
  if (begun == SQLITE_BUSY) {
    if (if_free) return nullptr;
    if (stopping_) throw WriteTurnedDown(WriteTurnedDown::kStopping);
    if (Clock::now() >= deadline) throw WriteTurnedDown(WriteTurnedDown::kPastDeadline);
  }
  checked(begun);
  batch_ = std::make_shared<Batch>();
  return batch_;
}

void Database::leave_batch(std::unique_lock<std::mutex>& turn, const std::shared_ptr<Batch>& mine,
                           bool wait) {
  // Those turned down count too, so that a stream of them, as any stranger may send, holds up no write made.
  ++mine->writes;
  if (mine->ended) {
    // A write of its own ended it.
  } else if (sqlite3_get_autocommit(writer_.get())) {
    // A write failed, and SQLite rolled the whole batch back with it, as it does when the disk is full or
    // failing: its writes are lost, and the next write must not think itself inside it.
    end_batch(/*undo=*/true);
  } else if (writers_waiting_ > 0 && mine->writes < kMostWritesInABatch) {
    if (wait) stored_.wait(turn, [&] { return mine->ended; });
  } else {
    end_batch(/*undo=*/false);
  }
  if (wait && !mine->stored) throw std::runtime_error("database: the writes could not be stored");
}

void Database::end_batch(bool undo) {
  sqlite3* const writer = writer_.get();
  const std::shared_ptr<Batch> batch = std::exchange(batch_, nullptr);
  batch->stored = !undo && !sqlite3_get_autocommit(writer) &&
                  sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // A COMMIT that failed may have rolled back already, or not, when it stopped half-way.
  if (!sqlite3_get_autocommit(writer)) sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  batch->ended = true;
  stored_.notify_all();
}

Transaction::Transaction(Database& database, Mode mode, Deadline deadline)
    : database_(database),
      reader_(mode == kRead ? database.take_reader() : nullptr),
      waits_(mode != kWriteIfFree) {
  if (reader_) {
    connection_ = reader_;
    try {
      Database::run_script(connection_, "BEGIN");
    } catch (...) {
      database_.give_back(reader_);
      throw;
    }
    return;
  }
  if (mode == kWriteIfFree) {
    turn_ = std::unique_lock(database_.write_turn_, std::try_to_lock);
    if (!turn_) return;
  } else {
    ++database_.writers_waiting_;
    turn_ = std::unique_lock(database_.write_turn_);
    --database_.writers_waiting_;
  }
  batch_ = database_.join_batch(mode == kWriteIfFree, deadline);
  if (!batch_) {
    turn_.unlock();
    return;
  }
  connection_ = database_.writer_.get();
  try {
    // Checked once it has the turn and its batch, for which a stalled disk, or another program, makes it
    // wait.
    if (Clock::now() > deadline) throw WriteTurnedDown(WriteTurnedDown::kPastDeadline);
    Database::run_script(connection_, "SAVEPOINT one_write");
  } catch (...) {
    database_.leave_batch(turn_, batch_, false);
    throw;
  }
}

Transaction::~Transaction() {
  if (reader_) {
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    database_.give_back(reader_);
  } else if (has_turn() && !left_) {
    // Undoing a write that failed may fail itself; then what the batch holds is not known, and none of it is
    // kept.
    if (!batch_->ended && !sqlite3_get_autocommit(connection_) &&
        sqlite3_exec(connection_, "ROLLBACK TO one_write; RELEASE one_write", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
      database_.end_batch(/*undo=*/true);
    database_.leave_batch(turn_, batch_, false);
  }
}

void Transaction::commit() {
  if (reader_) return;
  left_ = true;
  // Without its transaction, SQLite having rolled the batch back, a RELEASE would commit this write alone.
  if (sqlite3_get_autocommit(connection_) ||
      sqlite3_exec(connection_, "RELEASE one_write", nullptr, nullptr, nullptr) != SQLITE_OK) {
    database_.end_batch(/*undo=*/true);
    if (waits_) throw std::runtime_error("database: the write could not be kept");
    return;
  }
  database_.leave_batch(turn_, batch_, waits_);
}

}  // namespace backend
