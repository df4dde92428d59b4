#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/routine.h"
#include "platform/online/cloud_types.h"

namespace online {

/// The leaderboard statistics.
inline constexpr std::string_view kAssetsBoard = "Player_PaiHangBang";
inline constexpr std::string_view kTaxBoard = "Player_Rongyu";
inline constexpr std::string_view kFactoryBoard = "Player_Gongchang";

using Statistics = std::vector<std::pair<std::string, double>>;

/// Where the backend runs.
struct CloudOptions {
  std::string data_directory;        ///< For the stored login, and the embedded backend's database.
  std::string server_url = {};       ///< Empty: embedded.
  bool cheap_password_hash = false;  ///< For test accounts on the embedded backend.
};

/// The cloud as the game awaits it. Requests run in order on a thread of their own, for the user whose login
/// is stored on this device; one that fails throws `CloudError` where it is awaited.
/// A program has one cloud at a time, set up with the build's settings.
class Cloud {
 public:
  template <class T = engine::Done>
  using Answer = engine::Answer<T>;

  /// Throws when the server's address can't be used.
  explicit Cloud(const CloudOptions& options);
  ~Cloud();

  // Each of the first two stores the login, which is kept between runs.
  Answer<User> register_user(std::string nickname, std::string password, BirthDate birth_date);
  Answer<User> log_in(std::string nickname, std::string password);
  Answer<> log_out();
  /// None when nobody is logged in.
  Answer<std::optional<User>> current_user();
  Answer<> save_user(User user);

  /// A board keeps the user's highest value.
  Answer<> update_statistics(Statistics statistics);
  Answer<std::vector<BoardEntry>> top_entries(std::string_view statistic, int skip, int limit);
  Answer<std::vector<BoardEntry>> entries_around_user(std::string_view statistic, int limit);

  /// The shared bank's records: one, in practice.
  Answer<std::vector<BankRecord>> query_bank();
  /// Adds to the shared pool on the server; a negative amount takes from it.
  Answer<> add_to_pool(double amount);

  void wait_until_idle() const;

  /// Why the kept login, or the embedded database, could not be written in the data folder since this was
  /// last asked; none when nothing failed.
  std::optional<engine::files::Trouble> untold_trouble();
  /// The same of the kept login alone. A failure of the database is the request's, which its caller tells.
  std::optional<engine::files::Trouble> unkept_login();

 private:
  struct Connection;

  template <class T, class Request>
  Answer<T> ask(Request request);

  std::unique_ptr<Connection> connection_;
};

Cloud& cloud();

}  // namespace online
