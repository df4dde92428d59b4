/*
 * Opens one database from the options and builds the accounts, leaderboards and bank on it.
 */
#pragma once

#include "backend/accounts.h"
#include "backend/bank.h"
#include "backend/database.h"
#include "backend/leaderboards.h"
#include "backend/options.h"

namespace backend {

/// Everything the backend keeps, in one database.
struct Store {
  explicit Store(const Options& options)
      : database(options.database),
        accounts(database, options),
        leaderboards(database),
        bank(database),
        write_deadline(options.write_deadline) {}

  // Declared first, so that it is constructed before the members that take it and destroyed after
  // them.
  Database database;
  Accounts accounts;
  Leaderboards leaderboards;
  Bank bank;
  const std::chrono::milliseconds write_deadline;
};

}  // namespace backend
