#include "backend/leaderboards.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "backend/refusal.h"
#include "backend/validation.h"

namespace backend {
namespace {

/// The rows of a stretch of the board, after a rebuild or a split. SQLite counts the rows of a range one by
/// one, so a player's rank is counted as the stretches ahead, each with its rows kept, and the rows ahead
/// in the player's own stretch: some hundreds of rows at 100,000 players, not all of them.
constexpr int kStretch = 256;

constexpr char kKeepStretches[] = R"sql(
  CREATE TABLE IF NOT EXISTS board_stretches (
    name  TEXT NOT NULL,
    value REAL NOT NULL,
    user  INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (name, value DESC, user)) WITHOUT ROWID)sql";

void check_limit(int limit) {
  if (limit < 1 || limit > 100) throw Refusal(kBadRequest, "limit is 1 to 100");
}

/// A place on a board, in its order: the higher value first, and of equals the older account. A stretch
/// is named by the place where it starts, and holds the rows from there to the next stretch's start.
struct Place {
  double value = 0;
  int user = 0;
  int count = 1;  ///< A stretch's rows.
};

enum class Way { kDown, kUp };

/// Up to `most` places of the table's, from `from` down or up the board, nearest first.
std::vector<Place> walk(Transaction& transaction, const std::string& table, const std::string& statistic,
                        Place from, Way way, bool including, int most) {
  const bool down = way == Way::kDown;
  const std::string columns = "SELECT value, user, " + std::string(table == "statistics" ? "1" : "count") +
                              " FROM " + table + " WHERE name = ?1 AND value ";
  // Equals of the value are ordered by user; the other values by value, each with its equals in order.
  const std::string equals = columns + "= ?2 AND user " + (down ? ">" : "<") + (including ? "= " : " ") +
                             "?3 ORDER BY user " + (down ? "" : "DESC") + " LIMIT ?4";
  const std::string beyond =
      columns + (down ? "< ?2 ORDER BY value DESC, user" : "> ?2 ORDER BY value, user DESC") + " LIMIT ?3";
  std::vector<Place> places;
  const auto read = [&](Statement row) {
    while (row.next()) places.push_back({row.real(0), row.integer(1), row.integer(2)});
  };
  read(transaction.query(equals.c_str(), statistic, from.value, from.user, most));
  const int left = most - static_cast<int>(places.size());
  if (left > 0) read(transaction.query(beyond.c_str(), statistic, from.value, left));
  return places;
}

std::optional<Place> next_stretch(Transaction& transaction, const std::string& statistic, Place from, Way way,
                                  bool including) {
  const std::vector<Place> found = walk(transaction, "board_stretches", statistic, from, way, including, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

/// The stretch that holds a place, if the board has one that starts at or before it.
std::optional<Place> stretch_of(Transaction& transaction, const std::string& statistic, Place place) {
  return next_stretch(transaction, statistic, place, Way::kUp, true);
}

void set_stretch(Transaction& transaction, const std::string& statistic, Place stretch) {
  transaction.run(
      "INSERT INTO board_stretches (name, value, user, count) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT DO UPDATE SET count = ?4",
      statistic, stretch.value, stretch.user, stretch.count);
}

void drop_stretch(Transaction& transaction, const std::string& statistic, Place stretch) {
  transaction.run("DELETE FROM board_stretches WHERE name = ? AND value = ? AND user = ?", statistic,
                  stretch.value, stretch.user);
}

/// Cuts a stretch that has grown to more than twice its size in two at its middle row.
void split_if_long(Transaction& transaction, const std::string& statistic, Place stretch) {
  if (stretch.count <= 2 * kStretch) return;
  const int first_half = stretch.count / 2;
  Place middle = walk(transaction, "statistics", statistic, stretch, Way::kDown, true, first_half + 1).back();
  middle.count = stretch.count - first_half;
  stretch.count = first_half;
  set_stretch(transaction, statistic, stretch);
  set_stretch(transaction, statistic, middle);
}

/// Counts a row that has come to a place.
void add(Transaction& transaction, const std::string& statistic, Place place) {
  std::optional<Place> stretch = stretch_of(transaction, statistic, place);
  if (!stretch) {
    // Ahead of every stretch, so the first one starts here now; or the board's first row.
    stretch = next_stretch(transaction, statistic, place, Way::kDown, false);
    if (stretch) drop_stretch(transaction, statistic, *stretch);
    stretch = Place{place.value, place.user, stretch ? stretch->count : 0};
  }
  ++stretch->count;
  set_stretch(transaction, statistic, *stretch);
  split_if_long(transaction, statistic, *stretch);
}

/// Counts a row that has left a place, and joins a short stretch to its neighbour if they fit in one.
void remove(Transaction& transaction, const std::string& statistic, Place place) {
  const std::optional<Place> holder = stretch_of(transaction, statistic, place);
  if (!holder) return;
  Place stretch = *holder;
  --stretch.count;
  const bool short_one = stretch.count < kStretch / 4;
  if (const auto before = next_stretch(transaction, statistic, stretch, Way::kUp, false);
      short_one && before && before->count + stretch.count <= 2 * kStretch) {
    drop_stretch(transaction, statistic, stretch);
    set_stretch(transaction, statistic, {before->value, before->user, before->count + stretch.count});
  } else if (const auto after = next_stretch(transaction, statistic, stretch, Way::kDown, false);
             short_one && !before && after && after->count + stretch.count <= 2 * kStretch) {
    // The first stretch keeps its start, which no row is ahead of.
    drop_stretch(transaction, statistic, *after);
    set_stretch(transaction, statistic, {stretch.value, stretch.user, stretch.count + after->count});
  } else if (stretch.count == 0 && !before && !after) {
    drop_stretch(transaction, statistic, stretch);
  } else {
    set_stretch(transaction, statistic, stretch);
  }
}

/// Counts every row again, as a file may have been filled or edited without the stretches.
void rebuild_stretches(Database& database) {
  Transaction transaction(database, Transaction::kWrite);
  transaction.run(kKeepStretches);
  transaction.run("DELETE FROM board_stretches");
  std::vector<std::pair<std::string, Place>> stretches;
  Statement row =
      transaction.query("SELECT name, value, user FROM statistics ORDER BY name, value DESC, user");
  while (row.next()) {
    std::string statistic = row.text(0);
    if (stretches.empty() || stretches.back().first != statistic || stretches.back().second.count == kStretch)
      stretches.push_back({std::move(statistic), {row.real(1), row.integer(2), 0}});
    ++stretches.back().second.count;
  }
  for (const auto& [statistic, stretch] : stretches) set_stretch(transaction, statistic, stretch);
  transaction.commit();
}

/// The user's place, if they are on the board.
std::optional<Place> place_of(Transaction& transaction, int user, const std::string& statistic) {
  Statement row =
      transaction.query("SELECT value FROM statistics WHERE name = ? AND user = ?", statistic, user);
  if (!row.next()) return std::nullopt;
  return Place{row.real(0), user};
}

/// How many rows are ahead of a place.
int rank_of(Transaction& transaction, const std::string& statistic, Place place) {
  constexpr Place kTop{std::numeric_limits<double>::infinity(), 0};  // Should a file have lost its stretches.
  const Place stretch = stretch_of(transaction, statistic, place).value_or(kTop);
  Statement ahead = transaction.query(R"sql(
      SELECT (SELECT total(count) FROM board_stretches
              WHERE name = ?1 AND (value > ?2 OR (value = ?2 AND user < ?3))) +
             (SELECT count(*) FROM statistics
              WHERE name = ?1 AND value = ?2 AND user >= ?3 AND (value > ?4 OR user < ?5)) +
             (SELECT count(*) FROM statistics WHERE name = ?1 AND value < ?2 AND value > ?4) +
             (SELECT count(*) FROM statistics WHERE name = ?1 AND value = ?4 AND value < ?2 AND user < ?5))sql",
                                      statistic, stretch.value, stretch.user, place.value, place.user);
  ahead.next();
  return static_cast<int>(ahead.real(0));
}

std::vector<Entry> entries_of(Transaction& transaction, const std::vector<Place>& places, int first_rank) {
  std::vector<Entry> entries;
  int rank = first_rank;
  for (const Place& place : places) {
    Statement row = transaction.query("SELECT username FROM users WHERE id = ?", place.user);
    if (row.next()) entries.push_back({rank, place.value, row.text(0)});
    ++rank;
  }
  return entries;
}

std::vector<Entry> page(Transaction& transaction, const std::string& statistic, int skip, int limit) {
  // The page is cut from the index before the join, so that skipped rows cost no look-up of a user.
  Statement row = transaction.query(R"sql(
      SELECT value, username
      FROM (SELECT user, value FROM statistics WHERE name = ? ORDER BY value DESC, user LIMIT ? OFFSET ?)
      JOIN users ON id = user
      ORDER BY value DESC, user)sql",
                                    statistic, limit, skip);
  std::vector<Entry> entries;
  for (int rank = skip; row.next(); ++rank) entries.push_back({rank, row.real(0), row.text(1)});
  return entries;
}

}  // namespace

Leaderboards::Leaderboards(Database& database) : database_(database) { rebuild_stretches(database_); }

void Leaderboards::update(int user, const std::map<std::string, double>& values, bool overwrite) {
  Transaction transaction(database_, Transaction::kWrite);
  for (const auto& [statistic, value] : values) {
    check_statistic(statistic, value);
    const std::optional<Place> before = place_of(transaction, user, statistic);
    transaction.run(
        "INSERT INTO statistics (name, user, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET value = ?3 WHERE ?4 OR value < ?3",
        statistic, user, value, overwrite);
    const Place after = *place_of(transaction, user, statistic);
    if (before && before->value == after.value) continue;
    if (before) remove(transaction, statistic, *before);
    add(transaction, statistic, after);
  }
  transaction.commit();
}

std::vector<Entry> Leaderboards::top(const std::string& statistic, int skip, int limit) {
  check_limit(limit);
  if (skip < 0 || skip > kDeepestSkip)
    throw Refusal(kBadRequest, "skip is 0 to " + std::to_string(kDeepestSkip));
  Transaction transaction(database_, Transaction::kRead);
  return page(transaction, statistic, skip, limit);
}

std::vector<Entry> Leaderboards::around(int user, const std::string& statistic, int limit) {
  check_limit(limit);
  Transaction transaction(database_, Transaction::kRead);
  const std::optional<Place> own = place_of(transaction, user, statistic);
  if (!own) return {};
  // The places are found from the player's own, not counted from the top.
  std::vector<Place> places = walk(transaction, "statistics", statistic, *own, Way::kUp, false, limit / 2);
  const int first_rank = rank_of(transaction, statistic, *own) - static_cast<int>(places.size());
  std::ranges::reverse(places);
  const std::vector<Place> below = walk(transaction, "statistics", statistic, *own, Way::kDown, true,
                                        limit - static_cast<int>(places.size()));
  places.insert(places.end(), below.begin(), below.end());
  return entries_of(transaction, places, first_rank);
}

}  // namespace backend
