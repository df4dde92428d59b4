#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/online/cloud_types.h"
#include "platform/online/transport.h"

namespace online {

/// The backend's operations as typed, blocking calls, which any number of worker threads may make at
/// once. Each throws CloudError when it fails; `token` is that of a Session.
class CloudClient {
 public:
  explicit CloudClient(std::unique_ptr<Transport> transport);

  /// Creates an account and logs it in.
  Session register_user(const std::string& nickname, const std::string& password, BirthDate birth_date);
  Session log_in(const std::string& nickname, const std::string& password);
  void log_out(const std::string& token);
  User current_user(const std::string& token);
  /// Saves "username", "avatar" or both, and returns the user as now stored.
  User save_user_keys(const std::string& token, const std::map<std::string, std::string>& keys);

  /// A board keeps a user's highest value, unless `overwrite` is set.
  void update_statistics(const std::string& token, const std::map<std::string, double>& values,
                         bool overwrite = false);
  /// Up to `limit` (at most 100) entries from rank `skip` on.
  std::vector<BoardEntry> top_entries(const std::string& statistic, int skip, int limit);
  /// Up to `limit` entries with the user's in the middle; none if the user is not on the board.
  std::vector<BoardEntry> entries_around(const std::string& token, const std::string& statistic, int limit);

  /// The bank records of that name. There is one, called "bank".
  std::vector<BankRecord> query_bank(const std::string& name);
  /// Adds to `key`, which must be "Money2", atomically; returns once the sum is stored.
  void increment_bank(const std::string& token, std::string_view record_id, const std::string& key,
                      double amount);

  /// For quitting: stops waiting for the network, and fails every later call.
  void abort();

 private:
  std::unique_ptr<Transport> transport_;
};

}  // namespace online
