#include "backend/bank.h"

#include <cmath>

#include "backend/refusal.h"
#include "backend/validation.h"
#include "settings.h"

namespace backend {
namespace {

constexpr char kName[] = "bank";
constexpr double kOpeningPool = 1'000'000'000;
constexpr double kOpeningRate = 0.001;
constexpr const char* kOpeningNews[] = {
    "银行资金池由全体制作人共同存取。",
    "爱心基金为山区小学添置了一批新电脑。",
    "感谢每一位坚持做游戏的独立开发者！",
};

double pool(Transaction& transaction) {
  Statement row = transaction.query("SELECT Money2 FROM bank WHERE Name = ?", kName);
  if (!row.next()) throw Refusal(kNotFound, "the bank record is gone");
  return row.real(0);
}

/// Whether the pool and the amount, added exactly, lie within the bound. Their double sum rounds onto the
/// bound from beyond it, so one on the bound must have lost nothing in the rounding.
bool within_bound(double before, double amount, double sum) {
  if (std::abs(sum) != kMostExact) return std::abs(sum) < kMostExact;
  const double amount_kept = sum - before;
  return (before - (sum - amount_kept)) + (amount - amount_kept) == 0;
}

}  // namespace

Bank::Bank(Database& database) : database_(database) {
  if (!find(kName).empty()) return;  // Not written, so that a start serves behind another program's change.
  Transaction transaction(database_, Transaction::kWrite);
  transaction.run("INSERT OR IGNORE INTO bank VALUES (?, ?, ?, ?, ?, ?)", kName, kOpeningPool, kOpeningRate,
                  kOpeningNews[0], kOpeningNews[1], kOpeningNews[2]);
  transaction.commit();
}

std::vector<BankRecord> Bank::find(const std::string& name) {
  Transaction transaction(database_, Transaction::kRead);
  Statement row =
      transaction.query("SELECT Money2, Lixi, Zixun1, Zixun2, Zixun3 FROM bank WHERE Name = ?", name);
  std::vector<BankRecord> records;
  while (row.next()) records.push_back({row.real(0), row.real(1), row.text(2), row.text(3), row.text(4)});
  return records;
}

void Bank::increment(const std::string& record_id, const std::string& key, double amount, Deadline deadline) {
  if (record_id != settings::kBankRecordId) throw Refusal(kNotFound, "no bank record has that id");
  if (key != "Money2") throw Refusal(kForbidden, "only Money2 can be changed");
  check_increment(amount);

  Transaction transaction(database_, Transaction::kWrite, deadline);
  const double before = pool(transaction);
  const double sum = before + amount;
  if (!within_bound(before, amount, sum))
    throw Refusal(kPoolLimit, "the pool would pass what it keeps to the yuan, so nothing was moved");
  transaction.run("UPDATE bank SET Money2 = ? WHERE Name = ?", sum, kName);
  transaction.commit();
}

}  // namespace backend
