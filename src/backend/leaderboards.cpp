#include "backend/leaderboards.h"

#include <algorithm>
#include <optional>

#include "backend/refusal.h"
#include "backend/validation.h"

namespace backend {
namespace {

void check_limit(int limit) {
  if (limit < 1 || limit > 100) throw Refusal(kBadRequest, "limit is 1 to 100");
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

std::optional<int> rank_of(Transaction& transaction, int user, const std::string& statistic) {
  Statement row = transaction.query(R"sql(
      SELECT (SELECT count(*) FROM statistics WHERE name = ?1 AND value > own.value) +
             (SELECT count(*) FROM statistics INDEXED BY ranking
              WHERE name = ?1 AND value = own.value AND user < ?2)
      FROM statistics AS own WHERE name = ?1 AND user = ?2)sql",
                                    statistic, user);
  if (!row.next()) return std::nullopt;
  return row.integer(0);
}

}  // namespace

void Leaderboards::update(int user, const std::map<std::string, double>& values, bool overwrite) {
  Transaction transaction(database_, Transaction::kWrite);
  for (const auto& [statistic, value] : values) {
    check_statistic(statistic, value);
    transaction.run(
        "INSERT INTO statistics (name, user, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET value = ?3 WHERE ?4 OR value < ?3",
        statistic, user, value, overwrite);
  }
  transaction.commit();
}

std::vector<Entry> Leaderboards::top(const std::string& statistic, int skip, int limit) {
  check_limit(limit);
  if (skip < 0) throw Refusal(kBadRequest, "skip is 0 or more");
  Transaction transaction(database_, Transaction::kRead);
  return page(transaction, statistic, skip, limit);
}

std::vector<Entry> Leaderboards::around(int user, const std::string& statistic, int limit) {
  check_limit(limit);
  Transaction transaction(database_, Transaction::kRead);
  const std::optional<int> rank = rank_of(transaction, user, statistic);
  if (!rank) return {};
  return page(transaction, statistic, std::max(0, *rank - limit / 2), limit);
}

}  // namespace backend
