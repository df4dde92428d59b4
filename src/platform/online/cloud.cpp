#include "platform/online/cloud.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <tuple>

#include "backend/validation.h"
#include "platform/engine/files.h"
#include "platform/engine/folder_lock.h"
#include "platform/engine/format.h"
#include "platform/engine/guard.h"
#include "platform/engine/log.h"
#include "platform/online/cloud_client.h"
#include "platform/online/worker.h"
#include "settings.h"

namespace online {
namespace {

Cloud* live = nullptr;

/// The session token on this device, in a file that only its owner can read. It is kept with the address of
/// the server that gave it out, and is never sent to another.
class StoredLogin {
 public:
  StoredLogin(const CloudOptions& options, engine::files::Untold& untold)
      : file_(options.data_directory + "/login"), heading_(options.server_url + '\n'), untold_(untold) {
    engine::guarded([this] {
      const std::string content = engine::files::read(file_).value_or("");
      if (content.starts_with(heading_)) token_ = content.substr(heading_.size());
    });
  }

  const std::string& token() const { return token_; }

  /// The login holds for this run even if it can't be stored, which the player is told.
  User keep(const Session& session) {
    token_ = session.token;
    try {
      engine::files::making_room(
          [this] { engine::files::write(file_, heading_ + token_, engine::files::Access::kOwnerOnly); });
      untold_.kept();
    } catch (const std::exception& error) {
      engine::log::warning(engine::cat("the login can't be kept: ", error.what()));
      untold_.note(error);
    }
    return session.user;
  }

  /// Returns the token that it held.
  std::string forget() {
    engine::guarded([this] { engine::files::remove(file_); });
    return std::exchange(token_, {});
  }

 private:
  std::string file_;
  std::string heading_;
  std::string token_;
  engine::files::Untold& untold_;
};

bool says_damaged(std::string_view sqlite_message) {
  return sqlite_message.ends_with("file is not a database") || sqlite_message.ends_with("is malformed");
}

/// Throws why nothing can be written in the folder, with its path, as the system tells it, and the failure
/// that this explains; nothing when a file can be written. The database's own message says neither, except
/// that the disk is full, where its pages no longer fit and a small file still does.
void check_folder(const std::string& folder, const std::exception& failure) {
  if (std::string_view(failure.what()).ends_with("database or disk is full"))
    throw std::system_error(ENOSPC, std::generic_category(),
                            engine::cat("cannot write ", folder, "/online.sqlite (", failure.what(), ")"));
  const std::string probe = folder + "/online.sqlite.probe";
  try {
    engine::files::write(probe, "-");
    engine::files::remove(probe);
  } catch (const std::system_error& error) {
    throw std::system_error(error.code(), engine::cat(error.what(), " (", failure.what(), ")"));
  }
}

/// The embedded backend's "server" is the player's own folder, whose writes take the save's rule: on a full
/// disk the caches give way, and the step is tried once more. Where it fails because the folder can't be
/// written, whether at the database's opening or when the disk filled later, the player is told that.
template <class T>
T in_own_folder(const std::string& folder, engine::files::Untold& untold, const std::function<T()>& step) {
  std::optional<T> result;
  try {
    engine::files::making_room([&] {
      try {
        result.emplace(step());
      } catch (const CloudError& error) {
        if (error.reason() == CloudError::Reason::kServerFault) check_folder(folder, error);
        throw;
      }
    });
  } catch (const std::system_error& error) {
    untold.note(error);
    throw CloudError(CloudError::Reason::kCannotWrite, 0, error.what());
  }
  untold.kept();
  return std::move(*result);
}

/// A damaged database is set aside: without a login, the player could never reach the save again.
std::unique_ptr<Transport> open_embedded(const CloudOptions& options) {
  const backend::Options store{.database = options.data_directory + "/online.sqlite",
                               .hash_cost = options.cheap_password_hash ? backend::HashCost::kMinimum
                                                                        : backend::HashCost::kInteractive};
  try {
    engine::files::claim_for_writing(store.database);
    std::filesystem::create_directories(options.data_directory);
    return embedded_transport(store);
  } catch (const CloudError& error) {
    check_folder(options.data_directory, error);
    if (!says_damaged(error.what()))
      throw CloudError(CloudError::Reason::kServerFault, 0, engine::cat(store.database, ": ", error.what()));
    engine::log::error(error.what());
  }
  for (const char* ending : {"", "-wal", "-shm"})
    if (std::filesystem::exists(store.database + ending))
      engine::files::set_aside(store.database + ending, ".damaged-");
  return embedded_transport(store);
}

/// None when the embedded database can't be opened: every request then fails, for the reason given.
std::unique_ptr<CloudClient> connect(const CloudOptions& options, engine::files::Untold& untold,
                                     CloudError::Reason& why_closed) {
  if (!options.server_url.empty()) return std::make_unique<CloudClient>(http_transport(options.server_url));
  std::unique_ptr<CloudClient> client;
  engine::guarded([&] {
    try {
      client = in_own_folder<std::unique_ptr<CloudClient>>(options.data_directory, untold, [&] {
        return std::make_unique<CloudClient>(open_embedded(options));
      });
    } catch (const CloudError& error) {
      why_closed = error.reason();
      throw;
    }
  });
  return client;
}

}  // namespace

/// The embedded backend opens with the first request, on the worker: the menu asks for nothing, and its
/// first frame need not wait for the database.
struct Cloud::Connection {
  explicit Connection(const CloudOptions& chosen)
      : options(chosen), login(chosen, unkept_login), is_remote(!chosen.server_url.empty()) {}

  void open() {
    const std::scoped_lock hold(lock);
    if (std::exchange(opened, true)) return;
    client = connect(options, untold, why_closed);
    // The player may make room in the folder, or make it writable, and try again.
    if (!client && why_closed == CloudError::Reason::kCannotWrite) opened = false;
  }
  void abort() {
    const std::scoped_lock hold(lock);
    opened = true;
    if (client) client->abort();
  }

  CloudOptions options;
  std::mutex lock;  ///< Over opening and aborting, which the worker and the owner may do at once.
  bool opened = false;
  std::unique_ptr<CloudClient> client;
  CloudError::Reason why_closed = CloudError::Reason::kUnreachable;  ///< Without a client.
  engine::files::Untold untold;                                      ///< The embedded database's.
  engine::files::Untold unkept_login;
  StoredLogin login;  ///< Only the worker touches it.
  bool is_remote;
  Worker worker;
};

Cloud::Cloud(const CloudOptions& options) : connection_(new Connection(options)) {
  if (connection_->is_remote) connection_->open();
  live = this;
}

Cloud::~Cloud() {
  live = nullptr;
  connection_->abort();
  // Nothing interrupts the look-up of a host's name: the program ends without waiting for that thread.
  if (connection_->is_remote && !connection_->worker.falls_idle_within(std::chrono::milliseconds(200)))
    std::ignore = connection_.release();
}

template <class T, class Request>
Cloud::Answer<T> Cloud::ask(Request request) {
  Answer<T> answer;
  connection_->worker.post([answer, request = std::move(request), &connection = *connection_] {
    connection.open();
    answer.settle([&]() -> T {
      if (!connection.client) throw CloudError(connection.why_closed, 0, "the backend is not open");
      const std::function<T()> step = [&]() -> T {
        if constexpr (std::is_same_v<T, engine::Done>) {
          request(*connection.client, connection.login);
          return {};
        } else {
          return request(*connection.client, connection.login);
        }
      };
      if (connection.is_remote) return step();
      return in_own_folder(connection.options.data_directory, connection.untold, step);
    });
  });
  return answer;
}

Cloud::Answer<User> Cloud::register_user(std::string nickname, std::string password, BirthDate birth_date) {
  return ask<User>([nickname = std::move(nickname), password = std::move(password), birth_date](
                       CloudClient& client, StoredLogin& login) {
    return login.keep(client.register_user(nickname, password, birth_date));
  });
}

Cloud::Answer<User> Cloud::log_in(std::string nickname, std::string password) {
  return ask<User>(
      [nickname = std::move(nickname), password = std::move(password)](
          CloudClient& client, StoredLogin& login) { return login.keep(client.log_in(nickname, password)); });
}

Cloud::Answer<> Cloud::log_out() {
  return ask<engine::Done>([](CloudClient& client, StoredLogin& login) {
    if (const std::string token = login.forget(); !token.empty()) client.log_out(token);
  });
}

Cloud::Answer<std::optional<User>> Cloud::current_user() {
  return ask<std::optional<User>>([](CloudClient& client, StoredLogin& login) -> std::optional<User> {
    if (login.token().empty()) return std::nullopt;
    try {
      return client.current_user(login.token());
    } catch (const CloudError& error) {
      if (error.reason() != CloudError::Reason::kNoSession) throw;
      login.forget();
      return std::nullopt;
    }
  });
}

Cloud::Answer<> Cloud::save_user(User user) {
  return ask<engine::Done>([user = std::move(user)](CloudClient& client, StoredLogin& login) {
    client.save_user_keys(login.token(), {{"username", user.username}});
  });
}

Cloud::Answer<> Cloud::update_statistics(Statistics statistics) {
  // A figure beyond its board, as from a save made before money was capped, goes up as the board's bound.
  for (auto& [name, value] : statistics) value = backend::within_board(name, value);
  return ask<engine::Done>([statistics = std::move(statistics)](CloudClient& client, StoredLogin& login) {
    client.update_statistics(login.token(), {statistics.begin(), statistics.end()});
  });
}

Cloud::Answer<std::vector<BoardEntry>> Cloud::top_entries(std::string_view statistic, int skip, int limit) {
  return ask<std::vector<BoardEntry>>(
      [board = std::string(statistic), skip, limit](CloudClient& client, StoredLogin&) {
        return client.top_entries(board, skip, limit);
      });
}

Cloud::Answer<std::vector<BoardEntry>> Cloud::entries_around_user(std::string_view statistic, int limit) {
  return ask<std::vector<BoardEntry>>(
      [board = std::string(statistic), limit](CloudClient& client, StoredLogin& login) {
        return client.entries_around(login.token(), board, limit);
      });
}

Cloud::Answer<std::vector<BankRecord>> Cloud::query_bank() {
  return ask<std::vector<BankRecord>>(
      [](CloudClient& client, StoredLogin&) { return client.query_bank("bank"); });
}

Cloud::Answer<> Cloud::add_to_pool(double amount) {
  return ask<engine::Done>([amount](CloudClient& client, StoredLogin& login) {
    client.increment_bank(login.token(), std::string(settings::kBankRecordId), "Money2", amount);
  });
}

void Cloud::wait_until_idle() const { connection_->worker.wait_until_idle(); }

std::optional<engine::files::Trouble> Cloud::untold_trouble() {
  const auto login = connection_->unkept_login.take();
  const auto database = connection_->untold.take();
  return login ? login : database;
}

std::optional<engine::files::Trouble> Cloud::unkept_login() { return connection_->unkept_login.take(); }

Cloud& cloud() {
  if (!live) throw std::logic_error("the cloud is not set up");
  return *live;
}

}  // namespace online
