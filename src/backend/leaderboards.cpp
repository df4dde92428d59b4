#include "backend/leaderboards.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/refusal.h"
#include "backend/validation.h"

namespace backend {
namespace {

/// The rows of a stretch of the board, after a recount or a split. SQLite counts the rows of a range one by
/// one, so a player's rank is counted as the stretches ahead, each with its rows kept, and the rows ahead
/// in the player's own stretch: some hundreds of rows at 100,000 players, not all of them.
constexpr int kStretch = 256;

void check_limit(int limit) {
  if (limit < 1 || limit > 100) throw Refusal(kBadRequest, "limit is 1 to 100");
}

/// A place on a board, in its order. A stretch is named by the place where it starts, and holds the rows
/// from there to the next stretch's start.
struct Place {
  double value = 0;
  int user = 0;
  int count = 1;  ///< A stretch's rows.
};

/// Whether a place comes before another in the board's order.
bool before(const Place& place, const Place& other) {
  return place.value > other.value || (place.value == other.value && place.user < other.user);
}

enum class Way { kDown, kUp };

/// Of a walk from a place: those of its value, ordered by user, then the other values, each with its
/// equals in order.
struct Walk {
  std::string equals;
  std::string beyond;
};

/// One rule makes the four walks. Down the board: the users after the place among its equals, then the
/// lower values; up it: the users before it, then the higher values. Each nearest first, and with the place
/// itself if `including`.
Walk walk_made(Way way, bool including) {
  const bool up = way == Way::kUp;
  const std::string rows = "SELECT value, user FROM statistics WHERE name = ?1 AND value ";
  const std::string users_beyond = std::string(up ? "<" : ">") + (including ? "=" : "");
  const std::string values_beyond = up ? ">" : "<";
  const std::string nearest_value = up ? "value" : "value DESC";
  const std::string nearest_user = up ? "user DESC" : "user";
  return {rows + "= ?2 AND user " + users_beyond + " ?3 ORDER BY " + nearest_user + " LIMIT ?4",
          rows + values_beyond + " ?2 ORDER BY " + nearest_value + ", " + nearest_user + " LIMIT ?3"};
}

const Walk& walk_sql(Way way, bool including) {
  static const Walk walks[2][2] = {{walk_made(Way::kDown, false), walk_made(Way::kDown, true)},
                                   {walk_made(Way::kUp, false), walk_made(Way::kUp, true)}};
  return walks[way == Way::kUp][including];
}

/// Up to `most` places of the board's rows, from `from` down or up the board, nearest first.
std::vector<Place> walk(Transaction& transaction, const std::string& statistic, Place from, Way way,
                        bool including, int most) {
  const Walk& sql = walk_sql(way, including);
  std::vector<Place> places;
  const auto read = [&](Statement row) {
    while (row.next()) places.push_back({row.real(0), row.integer(1)});
  };
  read(transaction.kept(sql.equals.c_str(), statistic, from.value, from.user, most));
  const int left = most - static_cast<int>(places.size());
  if (left > 0) read(transaction.kept(sql.beyond.c_str(), statistic, from.value, left));
  return places;
}

enum Neighbour { kHolding, kBefore, kAfter };

/// Of a place: the stretch that holds it, the last that starts before it, or the first that starts after it.
constexpr const char* kStretchNear[] = {
    "SELECT lead, user, count FROM board_stretches WHERE name = ?1 AND (lead, user) <= (?2, ?3) "
    "ORDER BY lead DESC, user DESC LIMIT 1",
    "SELECT lead, user, count FROM board_stretches WHERE name = ?1 AND (lead, user) < (?2, ?3) "
    "ORDER BY lead DESC, user DESC LIMIT 1",
    "SELECT lead, user, count FROM board_stretches WHERE name = ?1 AND (lead, user) > (?2, ?3) "
    "ORDER BY lead, user LIMIT 1",
};

std::optional<Place> stretch_near(Transaction& transaction, const std::string& statistic, Place place,
                                  Neighbour neighbour) {
  Statement row = transaction.kept(kStretchNear[neighbour], statistic, -place.value, place.user);
  if (!row.next()) return std::nullopt;
  return Place{-row.real(0), row.integer(1), row.integer(2)};
}

void set_stretch(Transaction& transaction, const std::string& statistic, Place stretch) {
  transaction
      .kept(
          "INSERT INTO board_stretches (name, lead, user, count) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT DO UPDATE SET count = ?4",
          statistic, -stretch.value, stretch.user, stretch.count)
      .next();
}

void drop_stretch(Transaction& transaction, const std::string& statistic, Place stretch) {
  transaction
      .kept("DELETE FROM board_stretches WHERE name = ? AND lead = ? AND user = ?", statistic, -stretch.value,
            stretch.user)
      .next();
}

/// Cuts a stretch that has grown to more than twice its size in two at its middle row.
void split_if_long(Transaction& transaction, const std::string& statistic, Place stretch) {
  if (stretch.count <= 2 * kStretch) return;
  const int first_half = stretch.count / 2;
  Place middle = walk(transaction, statistic, stretch, Way::kDown, true, first_half + 1).back();
  middle.count = stretch.count - first_half;
  stretch.count = first_half;
  set_stretch(transaction, statistic, stretch);
  set_stretch(transaction, statistic, middle);
}

/// Counts a row in or out of the stretch that holds a place; that stretch, or none if there is none.
std::optional<Place> count_in(Transaction& transaction, const std::string& statistic, Place place,
                              int change) {
  Statement row = transaction.kept(
      "UPDATE board_stretches SET count = count + ?4 WHERE name = ?1 AND (lead, user) = "
      "(SELECT lead, user FROM board_stretches WHERE name = ?1 AND (lead, user) <= (?2, ?3) "
      "ORDER BY lead DESC, user DESC LIMIT 1) RETURNING lead, user, count",
      statistic, -place.value, place.user, change);
  if (!row.next()) return std::nullopt;
  return Place{-row.real(0), row.integer(1), row.integer(2)};
}

/// Counts a row that has come to a place.
void add(Transaction& transaction, const std::string& statistic, Place place) {
  std::optional<Place> stretch = count_in(transaction, statistic, place, 1);
  if (!stretch) {
    // Ahead of every stretch, so the first one starts here now; or the board's first row.
    const std::optional<Place> first = stretch_near(transaction, statistic, place, kAfter);
    if (first) drop_stretch(transaction, statistic, *first);
    stretch = Place{place.value, place.user, (first ? first->count : 0) + 1};
    set_stretch(transaction, statistic, *stretch);
  }
  split_if_long(transaction, statistic, *stretch);
}

/// Counts a row that has left a place, and joins a short stretch to its neighbour if they fit in one.
void remove(Transaction& transaction, const std::string& statistic, Place place) {
  const std::optional<Place> stretch = count_in(transaction, statistic, place, -1);
  if (!stretch || stretch->count >= kStretch / 4) return;
  const auto fits = [&](const std::optional<Place>& other) {
    return other && other->count + stretch->count <= 2 * kStretch;
  };
  if (const std::optional<Place> before = stretch_near(transaction, statistic, *stretch, kBefore); before) {
    if (!fits(before)) return;
    drop_stretch(transaction, statistic, *stretch);
    return set_stretch(transaction, statistic, {before->value, before->user, before->count + stretch->count});
  }
  // The first stretch keeps its start, which no row is ahead of.
  const std::optional<Place> after = stretch_near(transaction, statistic, *stretch, kAfter);
  if (fits(after)) {
    drop_stretch(transaction, statistic, *after);
    set_stretch(transaction, statistic, {stretch->value, stretch->user, stretch->count + after->count});
  } else if (stretch->count == 0 && !after) {
    drop_stretch(transaction, statistic, *stretch);
  }
}

/// A board's rows counted in the stretches that it keeps, and in stretches of kStretch made afresh.
struct Count {
  std::vector<Place> kept;
  std::vector<int> in_kept;  ///< Of each kept stretch, the rows counted in it.
  int ahead = 0;             ///< Rows ahead of every kept stretch, which none counts.
  std::vector<Place> fresh;

  bool right() const { return ahead == 0 && std::ranges::equal(kept, in_kept, {}, &Place::count); }
};

std::map<std::string, Count> count_boards(Transaction& transaction) {
  std::map<std::string, Count> boards;
  Statement stretch =
      transaction.query("SELECT name, lead, user, count FROM board_stretches ORDER BY name, lead, user");
  while (stretch.next())
    boards[stretch.text(0)].kept.push_back({-stretch.real(1), stretch.integer(2), stretch.integer(3)});
  for (auto& [statistic, count] : boards) count.in_kept.assign(count.kept.size(), 0);

  Statement row =
      transaction.query("SELECT name, value, user FROM statistics ORDER BY name, value DESC, user");
  std::string statistic;
  Count* board = nullptr;
  std::size_t next = 0;  // The first kept stretch that starts after the row.
  while (row.next()) {
    if (!board || row.text(0) != statistic) {
      statistic = row.text(0);
      board = &boards[statistic];
      next = 0;
    }
    const Place place{row.real(1), row.integer(2)};
    while (next < board->kept.size() && !before(place, board->kept[next])) ++next;
    if (next == 0)
      ++board->ahead;
    else
      ++board->in_kept[next - 1];
    if (board->fresh.empty() || board->fresh.back().count == kStretch)
      board->fresh.push_back({place.value, place.user, 0});
    ++board->fresh.back().count;
  }
  return boards;
}

/// Counts every board's rows again, as a file may have been filled or edited without its stretches, or
/// written by an older release that kept none. Only a board found wrong is written, so that a start on a
/// file that the server kept writes nothing, and one on a disk with no room left, or behind another
/// program's long change, still serves reads.
void recount(Database& database) {
  {
    Transaction reading(database, Transaction::kRead);
    if (std::ranges::all_of(count_boards(reading), [](const auto& board) { return board.second.right(); }))
      return;
  }
  Transaction transaction(database, Transaction::kWrite);
  for (const auto& [statistic, count] : count_boards(transaction)) {
    if (count.right()) continue;
    transaction.run("DELETE FROM board_stretches WHERE name = ?", statistic);
    for (const Place& stretch : count.fresh) set_stretch(transaction, statistic, stretch);
  }
  transaction.commit();
}

/// The user's place, if they are on the board.
std::optional<Place> place_of(Transaction& transaction, int user, const std::string& statistic) {
  Statement row =
      transaction.kept("SELECT value FROM statistics WHERE name = ? AND user = ?", statistic, user);
  if (!row.next()) return std::nullopt;
  return Place{row.real(0), user};
}

/// How many rows are ahead of a place: those of the stretches ahead of its own, and those of its own ahead of
/// it, each counted between two places of the index, so that a long run of equals is never read through.
int rank_of(Transaction& transaction, const std::string& statistic, Place place) {
  constexpr Place kTop{std::numeric_limits<double>::infinity(), 0};  // Should a file have lost its stretches.
  const Place stretch = stretch_near(transaction, statistic, place, kHolding).value_or(kTop);
  Statement ahead = stretch.value == place.value
                        ? transaction.kept(R"sql(
      SELECT (SELECT total(count) FROM board_stretches WHERE name = ?1 AND (lead, user) < (-?2, ?3)) +
             (SELECT count(*) FROM statistics WHERE name = ?1 AND value = ?2 AND user >= ?3 AND user < ?4))sql",
                                           statistic, stretch.value, stretch.user, place.user)
                        : transaction.kept(R"sql(
      SELECT (SELECT total(count) FROM board_stretches WHERE name = ?1 AND (lead, user) < (-?2, ?3)) +
             (SELECT count(*) FROM statistics WHERE name = ?1 AND value = ?2 AND user >= ?3) +
             (SELECT count(*) FROM statistics WHERE name = ?1 AND value < ?2 AND value > ?4) +
             (SELECT count(*) FROM statistics WHERE name = ?1 AND value = ?4 AND user < ?5))sql",
                                           statistic, stretch.value, stretch.user, place.value, place.user);
  ahead.next();
  return static_cast<int>(ahead.real(0));
}

std::vector<Entry> entries_of(Transaction& transaction, const std::vector<Place>& places, int first_rank) {
  std::vector<Entry> entries;
  int rank = first_rank;
  for (const Place& place : places) {
    Statement row = transaction.kept("SELECT username FROM users WHERE id = ?", place.user);
    if (row.next()) entries.push_back({rank, place.value, row.text(0)});
    ++rank;
  }
  return entries;
}

std::vector<Entry> page(Transaction& transaction, const std::string& statistic, int skip, int limit) {
  // The page is cut from the index before the join, so that skipped rows cost no look-up of a user.
  Statement row = transaction.kept(R"sql(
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

Leaderboards::Leaderboards(Database& database) : database_(database) { recount(database_); }

void Leaderboards::update(int user, const std::map<std::string, double>& values, bool overwrite,
                          Deadline deadline) {
  Transaction transaction(database_, Transaction::kWrite, deadline);
  for (const auto& [statistic, value] : values) {
    check_statistic(statistic, value);
    const std::optional<Place> before = place_of(transaction, user, statistic);
    Statement changed = transaction.kept(
        "INSERT INTO statistics (name, user, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET value = ?3 WHERE ?4 OR value < ?3 RETURNING value",
        statistic, user, value, overwrite);
    if (!changed.next()) continue;
    const Place after{changed.real(0), user};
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
  std::vector<Place> places = walk(transaction, statistic, *own, Way::kUp, false, limit / 2);
  const int first_rank = rank_of(transaction, statistic, *own) - static_cast<int>(places.size());
  std::ranges::reverse(places);
  const std::vector<Place> below =
      walk(transaction, statistic, *own, Way::kDown, true, limit - static_cast<int>(places.size()));
  places.insert(places.end(), below.begin(), below.end());
  return entries_of(transaction, places, first_rank);
}

}  // namespace backend
