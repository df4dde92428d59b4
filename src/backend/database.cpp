#include "backend/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace backend {
namespace {

constexpr char kSetUp[] = R"sql(
  PRAGMA busy_timeout = 2000;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA foreign_keys = ON;
  PRAGMA cache_size = -32000;

  BEGIN IMMEDIATE;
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

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  if (path != ":memory:") create_private_file(path);
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(opened);
  checked(result);
  run_script(kSetUp);
  if (!has_column("sessions", "last_used")) run_script(kCountSessionUse);
  run_script(kIndexSessions);
}

bool Database::has_column(const char* table, const char* column) {
  Statement row(connection_.get(), "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  row.bind(1, std::string_view(table));
  row.bind(2, std::string_view(column));
  return row.next();
}

void Database::run_script(const char* sql) {
  checked(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database, Mode mode) : database_(database), turn_(database.mutex_) {
  database_.run_script(mode == kWrite ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  sqlite3* connection = database_.connection_.get();
  const bool still_open = sqlite3_get_autocommit(connection) == 0;
  if (still_open) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() { database_.run_script("COMMIT"); }

}  // namespace backend
