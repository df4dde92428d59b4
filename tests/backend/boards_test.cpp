// A board's ranks, counted without reading every row ahead, against the board read in full.

#include <gtest/gtest.h>

#include <random>

#include "backend/database.h"
#include "backend/leaderboards.h"

namespace backend {
namespace {

constexpr int kUsers = 3000;  ///< Enough for the board's counts to be cut and joined many times over.
constexpr char kBoard[] = "Player_PaiHangBang";

class Boards : public testing::Test {
 protected:
  /// A board filled before its counts were kept, or by hand: many equal values among them.
  static Database& filled(Database& database) {
    // Writes the rows by plain SQL and not through Leaderboards, so no counts accompany them.
    // Making those counts is left to the constructor that runs afterwards.
    Transaction transaction(database, Transaction::kWrite);
    // The recursive query counts from 1 to kUsers, so user 42 is named p42. The tests rely on this
    // to get from a name back to an id.
    transaction.run(
        "WITH RECURSIVE counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < ?) "
        "INSERT INTO users (id, nickname, username, nickname_key, username_key, birth_year, birth_month, "
        "birth_day, password_hash) SELECT n, 'p' || n, 'p' || n, 'p' || n, 'p' || n, 2000, 1, 1, '' "
        "FROM counter",
        kUsers);
    // Half the users get a value from 0 to 6, so some 214 of them share each value. The others
    // stay off the board, to check that they have no rank.
    transaction.run("INSERT INTO statistics SELECT ?, id, id % 7 FROM users WHERE id <= 1500", kBoard);
    transaction.commit();
    return database;
  }

  /// The board in order, read in full.
  std::vector<Entry> whole_board() {
    Transaction transaction(database_, Transaction::kRead);
    // Among equal values the lower user id comes first. Without this second key the order of ties
    // would be open, and there would be no one right rank to compare with.
    Statement row = transaction.query(
        "SELECT value, username FROM statistics JOIN users ON id = user WHERE name = ? "
        "ORDER BY value DESC, user",
        kBoard);
    // The rank is the number of entries read so far, so it starts at 0 and ties still get ranks of
    // their own.
    std::vector<Entry> entries;
    while (row.next()) entries.push_back({static_cast<int>(entries.size()), row.real(0), row.text(1)});
    return entries;
  }

  // Compares the answers of boards_ with the full reading: the single rank of every user, then
  // windows around chosen ranks, then the top page.
  void expect_every_rank_right() {
    const std::vector<Entry> board = whole_board();
    std::map<std::string, int> rank_of;
    for (const Entry& entry : board) rank_of[entry.username] = entry.rank;
    for (int user = 1; user <= kUsers; ++user) {
      const std::vector<Entry> own = boards_.around(user, kBoard, 1);
      const auto found = rank_of.find("p" + std::to_string(user));
      if (found == rank_of.end()) {
        // A user without a row on the board gets an empty answer, not a last place.
        EXPECT_TRUE(own.empty()) << user;
        continue;
      }
      ASSERT_EQ(own.size(), 1u) << user;
      EXPECT_EQ(own[0].rank, found->second) << user;
      EXPECT_EQ(own[0].username, board[found->second].username) << user;
    }
    const int size = static_cast<int>(board.size());
    // Picked for the edges of the window of nine. Rank 0 and rank 3 would both start before the
    // board and are moved to 0, so they still get nine entries. The last rank starts four ahead of
    // itself and gets five, as the window is not moved back at the bottom.
    for (const int rank : {0, 3, size / 2, size - 1}) {
      const int user = std::stoi(board[rank].username.substr(1));
      const std::vector<Entry> around = boards_.around(user, kBoard, 9);
      const int first = std::max(0, rank - 4);
      const int last = std::min(size, first + 9);
      EXPECT_EQ(around, std::vector<Entry>(board.begin() + first, board.begin() + last)) << rank;
    }
    // Needs at least 100 rows on the board, which the 1500 put there at the start ensure.
    EXPECT_EQ(boards_.top(kBoard, 0, 100), std::vector<Entry>(board.begin(), board.begin() + 100));
  }

  Database database_{":memory:"};
  // Has to be declared after database_: members are initialized in this order, and the rows must
  // be in the file before Leaderboards first sees it.
  Leaderboards boards_{filled(database_)};
};

TEST_F(Boards, EveryRankIsTheCountOfThoseAhead) {
  expect_every_rank_right();
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937 random(7);
  // Players come, climb, fall and crowd onto one value and leave it, as the counts are kept all along.
  for (const int values : {40, 1, 400}) {
    for (int step = 0; step < 5000; ++step) {
      const int user = 1 + static_cast<int>(random() % kUsers);
      // With 40 values the range is -10 to 29, with 400 it is -100 to 299, and with 1 it is just
      // 0, which crowds the players onto one value.
      const double value = static_cast<double>(random() % values) - values / 4;
      // About three updates in four pass true and may lower a value as well as raise it.
      boards_.update(user, {{kBoard, value}}, random() % 4 != 0);
    }
    expect_every_rank_right();
  }
}

TEST_F(Boards, CountsFoundWrongAtAStartAreMadeRight) {
  std::mt19937 random(11);
  // Spreads the players over the values first, so that there are stretches to damage. The faults
  // need at least four of them: with fewer, the one at OFFSET 3 would match no row and change
  // nothing.
  for (int step = 0; step < 2000; ++step)
    boards_.update(1 + static_cast<int>(random() % kUsers),
                   {{kBoard, static_cast<double>(random() % 40) - 10}}, true);
  const struct {
    const char* fault;
    const char* sql;
  } faults[] = {
      {"a count off by one",
       "UPDATE board_stretches SET count = count + 1 WHERE user = (SELECT user FROM board_stretches LIMIT 1 "
       "OFFSET 3)"},
      {"a stretch lost",
       "DELETE FROM board_stretches WHERE user = (SELECT user FROM board_stretches LIMIT 1 "
       "OFFSET 2)"},
      {"the first lost, so that rows lead them all",
       "DELETE FROM board_stretches WHERE user = (SELECT user FROM board_stretches LIMIT 1)"},
      {"none, as in a file of an older release", "DELETE FROM board_stretches"},
  };
  for (const auto& [fault, sql] : faults) {
    SCOPED_TRACE(fault);
    {
      // Damages the table behind the back of boards_, and commits before the next start reads it.
      Transaction transaction(database_, Transaction::kWrite);
      transaction.run(sql);
      transaction.commit();
    }
    // Constructing this second object is the start that makes the counts right. The check then
    // goes through boards_, so it passes only if the repair reached the file and the older object
    // works from it. Each fault is thus applied to a board already repaired from the one before.
    const Leaderboards started(database_);
    expect_every_rank_right();
  }
}

}  // namespace
}  // namespace backend
