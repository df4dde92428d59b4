#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/database.h"

namespace backend {

/// One row of a board; first place has rank 0.
struct Entry {
  int rank = 0;
  double value = 0;
  std::string username;

  bool operator==(const Entry&) const = default;
};

/// The users' statistics, each ranked from the highest value down; of equals the older account leads.
class Leaderboards {
 public:
  /// The board's screens show the top hundred; a page may start at most this far down.
  static constexpr int kDeepestSkip = 900;

  explicit Leaderboards(Database& database);

  /// Keeps the higher of the old and the new value, unless `overwrite` is set. Turned down, with
  /// WriteTurnedDown, if it has its turn at the database after `deadline`.
  void update(int user, const std::map<std::string, double>& values, bool overwrite,
              Deadline deadline = kNoDeadline);
  std::vector<Entry> top(const std::string& statistic, int skip, int limit);
  /// The entries with the user's in the middle; none if the user is not on the board.
  std::vector<Entry> around(int user, const std::string& statistic, int limit);

 private:
  Database& database_;
};

}  // namespace backend
