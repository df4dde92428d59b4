#pragma once

#include <string>
#include <vector>

#include "backend/database.h"

namespace backend {

/// The bank as players see it.
struct BankRecord {
  double Money2 = 0;   ///< The pool.
  double Lixi = 0;     ///< Daily interest, as a fraction.
  std::string Zixun1;  ///< Three lines of news.
  std::string Zixun2;
  std::string Zixun3;
};

/// The one bank record that all players share. They change only its pool, and only by increments.
class Bank {
 public:
  /// Creates the record if it is missing.
  explicit Bank(Database& database);

  std::vector<BankRecord> find(const std::string& name);
  /// Turned down, with WriteTurnedDown, if it has its turn at the database after `deadline`.
  void increment(const std::string& record_id, const std::string& key, double amount,
                 Deadline deadline = kNoDeadline);

 private:
  Database& database_;
};

}  // namespace backend
