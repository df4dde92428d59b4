// What the server answers of a write is what it kept: with its disk full or failing, its reads failing, and
// when it is stopped in the middle of a run. Each test counts the writes answered as done against what a
// restarted server finds.

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "backend/secrets.h"
#include "backend/store.h"
#include "cloud_fixture.h"
#include "platform/online/transport.h"
#include "server_process.h"
#include "support/small_disk.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using backend::Statement;
using backend::Transaction;

using Clock = std::chrono::steady_clock;
/// A write of a player's, which tells whether it was answered as done.
using Write = std::function<bool(CloudClient&, const std::string& token, int thread, int call)>;

/// Makes `calls` writes on each of `threads` threads, the players taking turns, until `until`, and counts
/// those answered as done.
int count_done(const std::vector<std::string>& tokens, const std::string& url, int threads, int calls,
               const Write& write, Clock::time_point until = Clock::time_point::max()) {
  std::atomic<int> done = 0;
  std::vector<std::jthread> writers;
  for (int thread = 0; thread < threads; ++thread)
    writers.emplace_back([&, thread] {
      CloudClient client(http_transport(url, {.time_limit = 5s}));
      for (int call = 0; call < calls && Clock::now() < until; ++call)
        done += write(client, tokens[thread % tokens.size()], thread, call);
    });
  writers.clear();
  return done;
}

/// A deposit of 1, and whether it was answered as done.
bool deposit_one(CloudClient& client, const std::string& token) try {
  deposit(client, token, 1);
  return true;
} catch (const CloudError&) {
  return false;
}

/// A disk of 2 MB of its own, which the server's file shares with junk.
class FullDisk : public CloudFixture {
 protected:
  void SetUp() override {
    if (!disk_.mounted()) GTEST_SKIP() << "a disk of 2 MB of its own takes root";
  }

  void fill() const { disk_.fill(junk_); }
  /// Gives the room that the junk took back.
  void make_room() const { std::filesystem::remove_all(junk_); }

 private:
  const SmallDisk disk_{folder_, 2};
  const std::string junk_ = folder_ + "/junk";
};

TEST_F(FullDisk, AWriteTheDiskHadNoRoomForIsNeverAnsweredDone) {
  constexpr int kPlayers = 32;
  constexpr int kRounds = 10;
  const std::vector<std::string> tokens = make_players(database_, kPlayers);
  std::vector<std::string> names(kPlayers);
  std::vector<std::optional<double>> values(kPlayers);
  for (int i = 0; i < kPlayers; ++i) names[i] = "player" + std::to_string(i);

  std::optional<ServerProcess> server(std::in_place, database_);
  fill();
  const int deposits = count_done(tokens, server->url(), kPlayers, kRounds,
                                  [&](CloudClient& client, const std::string& token, int i, int call) {
                                    const std::string name =
                                        "p" + std::to_string(i) + "r" + std::to_string(call);
                                    try {
                                      client.save_user_keys(token, {{"username", name}});
                                      names[i] = name;
                                    } catch (const CloudError&) {
                                    }
                                    try {
                                      client.update_statistics(token, {{kMoney, call + 1.0}}, true);
                                      values[i] = call + 1.0;
                                    } catch (const CloudError&) {
                                    }
                                    return deposit_one(client, token);
                                  });
  server.reset();
  make_room();

  server.emplace(database_);
  CloudClient client(http_transport(server->url()));
  EXPECT_LT(deposits, kPlayers * kRounds) << "the disk was full: some writes failed";
  EXPECT_EQ(pool(client) - kOpeningPool, deposits) << "the pool rose by the deposits answered as done";
  const std::vector<BoardEntry> board = client.top_entries(kMoney, 0, 100);
  for (int i = 0; i < kPlayers; ++i) {
    EXPECT_EQ(client.current_user(tokens[i]).username, names[i]) << "the last name saved as done is kept";
    const auto entry = std::ranges::find(board, names[i], &BoardEntry::username);
    EXPECT_EQ(entry == board.end() ? std::nullopt : std::optional(entry->value), values[i])
        << "the last figure sent as done is kept";
  }
}

TEST_F(FullDisk, ReadsAreAnsweredThoughTheirSessionsUseCannotBeNoted) {
  const std::vector<std::string> tokens = make_players(database_, 1);
  make_use_due(database_);
  const double due = last_used(database_, tokens[0]);
  ServerProcess server(database_);
  fill();
  CloudClient client(http_transport(server.url()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NO_THROW(client.current_user(tokens[0])) << i;
    EXPECT_NO_THROW(client.entries_around(tokens[0], kMoney, 5)) << i;
  }
  make_room();
  client.current_user(tokens[0]);
  EXPECT_GT(last_used(database_, tokens[0]), due) << "once the disk has room, a read notes the use";
}

/// A disk of a few megabytes of its own, for a file that is made on it before it is filled.
class NearlyFullDisk : public CloudFixture {
 protected:
  void SetUp() override {
    if (!disk_.mounted()) GTEST_SKIP() << "a disk of its own takes root";
  }

  SmallDisk disk_{folder_, 8};
};

TEST_F(NearlyFullDisk, AStartThatFindsTheBoardsCountedServesReads) {
  const std::string token = make_players(database_, 1).at(0);
  {
    backend::Database file(database_);
    {
      Transaction transaction(file, Transaction::kWrite);
      transaction.run(
          "WITH RECURSIVE counter(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM counter WHERE n < 3000) "
          "INSERT INTO users (id, nickname, username, nickname_key, username_key, birth_year, birth_month, "
          "birth_day, password_hash) SELECT n, 'p' || n, 'p' || n, 'p' || n, 'p' || n, 2000, 1, 1, '' "
          "FROM counter");
      for (const char* board : {kMoney, kTax, "Player_Gongchang"})
        transaction.run("INSERT INTO statistics SELECT ?, id, id * 7919 % 1009 FROM users", board);
      transaction.commit();
    }
    backend::Leaderboards counted(file);
    // Players who climb, whose stretches are kept with each move and no longer as a count afresh makes them.
    for (int user = 2; user < 3000; user += 7) counted.update(user, {{kMoney, 2000.0 + user}}, true);
  }
  // As much as the server of an older release needed to start and read: its shared memory, and a page.
  disk_.fill(folder_, 36);

  ServerProcess server(database_);
  CloudClient client(http_transport(server.url()));
  EXPECT_EQ(client.top_entries(kTax, 0, 100).size(), 100u);
  const std::vector<BoardEntry> own = client.entries_around(token, kMoney, 1);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].value, 7919 % 1009);
  EXPECT_EQ(pool(client), kOpeningPool);
  EXPECT_FAILS(deposit(client, token, 1), kServerFault);
}

/// A disk of 16 MB of its own, that takes the file system's error on demand and goes read-only.
class FailingDisk : public CloudFixture {
 protected:
  void SetUp() override {
    if (geteuid() != 0 || std::system(("mkfs.ext4 -q -F " + image_ + " 16M >/dev/null 2>&1").c_str()) != 0 ||
        !mount_image())
      GTEST_SKIP() << "a disk of its own takes root, and mkfs.ext4 and a loop device";
  }
  ~FailingDisk() override {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    std::filesystem::remove(image_);
  }

  bool mount_image() {
    mounted_ = std::system(("mount -o loop,errors=remount-ro " + image_ + " " + folder_).c_str()) == 0;
    return mounted_;
  }

  /// What the kernel does when the disk fails under the file system: it stops its journal.
  void fail() {
    std::FILE* source = popen(("findmnt -n -o SOURCE " + folder_).c_str(), "r");
    char device[256] = "";
    ASSERT_TRUE(source && std::fgets(device, sizeof device, source));
    pclose(source);
    const std::string name =
        std::filesystem::path(std::string(device, std::strcspn(device, "\n"))).filename();
    std::ofstream("/sys/fs/ext4/" + name + "/trigger_fs_error") << "the disk failed\n";
  }

  void remount() {
    ASSERT_EQ(umount2(folder_.c_str(), 0), 0);
    mounted_ = false;
    ASSERT_TRUE(mount_image());
  }

  const std::string image_ = folder_ + ".ext4";
  bool mounted_ = false;
};

TEST_F(FailingDisk, AWriteTheDiskCouldNotFlushIsNeverAnsweredDone) {
  constexpr int kWriters = 32;
  constexpr int kMadeBefore = 200;            // Deposits answered as done before the disk fails under them.
  constexpr int kFailedAfter = 4 * kWriters;  // Then those answered as failed, before the writers stop.
  const std::vector<std::string> tokens = make_players(database_, 8);
  std::optional<ServerProcess> server(std::in_place, database_);
  std::atomic<int> made = 0;
  std::atomic<bool> failed = false;
  std::atomic<int> made_after = 0;
  std::atomic<int> failed_after = 0;
  std::jthread failure([&] {
    for (const auto given_up = Clock::now() + 10s; made < kMadeBefore && Clock::now() < given_up;)
      std::this_thread::sleep_for(1ms);
    fail();
    failed = true;
  });
  const int deposits = count_done(
      tokens, server->url(), kWriters, 100'000,
      [&](CloudClient& client, const std::string& token, int, int) {
        if (failed_after >= kFailedAfter) return false;
        const bool sent_after = failed;
        const bool done = deposit_one(client, token);
        made += done;
        made_after += sent_after && done;
        failed_after += sent_after && !done;
        return done;
      },
      Clock::now() + 20s);
  failure.join();
  server->stop(SIGTERM);
  server.reset();
  remount();

  server.emplace(database_);
  CloudClient client(http_transport(server->url()));
  EXPECT_GE(deposits, kMadeBefore) << "writes were made before the disk failed";
  EXPECT_GE(failed_after, kFailedAfter) << "writes met the failed disk";
  EXPECT_EQ(made_after, 0) << "no deposit sent once the disk had failed is answered as done";
  // Of the batch whose flush the disk failed under, nobody knows what was kept: its writes are answered as
  // failed, but the disk may have kept them all the same; and the file system may answer that flush as done,
  // and yet lose it, as ext4 does now and then when it goes read-only on an error in the middle of a flush.
  const double rise = pool(client) - kOpeningPool;
  EXPECT_GE(rise, deposits - kWriters) << "every deposit answered as done is kept, but those of that batch";
  EXPECT_LE(rise, deposits + kWriters) << "no deposit answered as failed is kept, but those of that batch";
}

/// A request from one of the loopback addresses, each of which may make five registrations a minute: the
/// status of its answer, or 0 for none, and its body.
std::pair<int, nlohmann::json> post_from(const std::string& url, const std::string& address,
                                         const std::string& path, const std::string& session,
                                         const nlohmann::json& body) {
  httplib::Client http(url);
  http.set_interface(address);
  http.set_read_timeout(10s);
  const httplib::Headers headers = {{backend::kClientIdHeader, settings::kClientId},
                                    {backend::kClientTokenHeader, settings::kClientToken},
                                    {backend::kSessionHeader, session}};
  const auto answer = http.Post(path.c_str(), headers, body.dump(), "application/json");
  if (!answer) return {0, {}};
  return {answer->status, nlohmann::json::parse(answer->body, nullptr, false)};
}

/// A server whose reads of its file and of its log fail now and then, as a failing disk's do, once it serves.
class FailingReads : public CloudFixture {
 protected:
  /// Its address. Of its reads of the file, one in `one_read_in` fails.
  std::string serve(int one_read_in) {
    // The sanitizer would have its library loaded first.
    const char* const sanitizer = std::getenv("ASAN_OPTIONS");
    server_.emplace(
        database_, std::vector<std::string>{}, 0,
        std::vector<std::string>{
            "LD_PRELOAD=" FAILING_READS_PATH,
            "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":verify_asan_link_order=0",
            "FAILING_READS_OF=" + (std::filesystem::canonical(folder_) / "cloud.db").string(),
            "FAILING_READS_ONE_IN=" + std::to_string(one_read_in), "FAILING_READS_WHILE=" + failing_});
    std::ofstream{failing_};
    return server_->url();
  }
  /// Its reads succeed again, and it is stopped.
  void stop() {
    std::filesystem::remove(failing_);
    server_.reset();
  }

 private:
  const std::string failing_ = folder_ + "/reads-fail";
  std::optional<ServerProcess> server_;
};

/// What became of the writes of one route: those answered as failed and yet stored, and those answered as
/// done and yet lost.
struct Outcome {
  int failed_yet_stored = 0;
  int done_yet_lost = 0;

  void count(bool answered_done, bool stored) {
    failed_yet_stored += !answered_done && stored;
    done_yet_lost += answered_done && !stored;
  }
  /// What was kept is not the last written as done: it is one answered as failed, or else that one was lost.
  void differs(bool kept_one_failed) {
    failed_yet_stored += kept_one_failed;
    done_yet_lost += !kept_one_failed;
  }
};

TEST_F(FailingReads, AWriteAnsweredAsFailedWasNotStoredAndOneStoredWasAnsweredDone) {
  constexpr int kAddresses = 8;
  constexpr int kRegistrations = 5;  // From each address, the most it may make in a minute.
  constexpr int kPlayers = 16;
  constexpr int kRounds = 8;  // So that a player's sessions stay within the ten that they may hold.
  const std::vector<std::string> tokens = make_players(database_, kPlayers);
  const std::string url = serve(40);

  struct Player {
    std::vector<std::pair<std::string, bool>>
        logins;            ///< Each session's token, and whether its logout was done.
    std::string username;  ///< The last saved as done.
    std::set<std::string> usernames_failed;
    std::optional<double> value;  ///< The last sent as done.
    std::set<double> values_failed;
    int deposits = 0;
  };
  std::vector<std::vector<std::pair<std::string, int>>> registrations(kAddresses);
  std::vector<Player> players(kPlayers);
  const auto expect_answered = [](int status, const std::string& route) {
    // A 429 for a login after five that failed.
    EXPECT_THAT(status, testing::AnyOf(200, 500, 429)) << route;
    return status == 200;
  };
  {
    std::vector<std::jthread> clients;
    for (int a = 0; a < kAddresses; ++a)
      clients.emplace_back([&, a] {
        const std::string address = "127.0.0." + std::to_string(a + 1);
        for (int k = 0; k < kRegistrations; ++k) {
          const std::string name = "new" + std::to_string(a) + "-" + std::to_string(k);
          const nlohmann::json body = {{"nickname", name},
                                       {"password", kPassword},
                                       {"birth_year", kBorn.year},
                                       {"birth_month", kBorn.month},
                                       {"birth_day", kBorn.day}};
          registrations[a].emplace_back(name, post_from(url, address, "/v1/register", "", body).first);
          expect_answered(registrations[a].back().second, "register");
        }
      });
    for (int i = 0; i < kPlayers; ++i)
      clients.emplace_back([&, i] {
        Player& player = players[i];
        player.username = "player" + std::to_string(i);
        const auto post = [&](const char* path, const std::string& session, const nlohmann::json& body) {
          auto answer = post_from(url, "127.0.0.100", path, session, body);
          return std::pair(expect_answered(answer.first, path), std::move(answer.second));
        };
        for (int k = 0; k < kRounds; ++k) {
          const auto [logged_in, login] =
              post("/v1/login", "", {{"nickname", "player" + std::to_string(i)}, {"password", kPassword}});
          const std::string name = "p" + std::to_string(i) + "r" + std::to_string(k);
          if (post("/v1/user/save", tokens[i], {{"keys", {{"username", name}}}}).first)
            player.username = name;
          else
            player.usernames_failed.insert(name);
          if (post("/v1/statistics/update", tokens[i], {{"values", {{kMoney, k + 1.0}}}, {"overwrite", true}})
                  .first)
            player.value = k + 1.0;
          else
            player.values_failed.insert(k + 1.0);
          player.deposits += post("/v1/bank/increment", tokens[i],
                                  {{"id", settings::kBankRecordId}, {"key", "Money2"}, {"amount", 1}})
                                 .first;
          if (!logged_in) continue;
          const std::string token = login.at("token");
          player.logins.emplace_back(token, post("/v1/logout", token, nlohmann::json::object()).first);
        }
      });
  }
  stop();

  backend::Database file(database_);
  Transaction read(file, Transaction::kRead);
  const auto exists = [&](const char* sql, const std::string& key) { return read.query(sql, key).next(); };
  std::map<std::string, Outcome> outcomes;
  for (const auto& made : registrations)
    for (const auto& [name, status] : made)
      outcomes["register"].count(status == 200, exists("SELECT 1 FROM users WHERE nickname = ?", name));
  int deposits = 0;
  for (int i = 0; i < kPlayers; ++i) {
    const Player& player = players[i];
    Statement user =
        read.query("SELECT id, username FROM users WHERE nickname = ?", "player" + std::to_string(i));
    ASSERT_TRUE(user.next());
    const int id = user.integer(0);
    // Each session of the file is the player's first, or one whose login was answered as done.
    std::set<std::string> sessions;
    for (Statement row = read.query("SELECT token_hash FROM sessions WHERE user = ?", id); row.next();)
      sessions.insert(row.text(0));
    sessions.erase(backend::hash_token(tokens[i]));
    for (const auto& [token, logged_out] : player.logins)
      outcomes["logout"].count(logged_out, sessions.erase(backend::hash_token(token)) == 0);
    outcomes["login"].failed_yet_stored += static_cast<int>(sessions.size());
    // Of the usernames and figures, the last answered as done is kept.
    const std::string username = user.text(1);
    if (username != player.username)
      outcomes["user/save"].differs(player.usernames_failed.contains(username));
    Statement row = read.query("SELECT value FROM statistics WHERE name = ? AND user = ?", kMoney, id);
    const std::optional<double> value = row.next() ? std::optional(row.real(0)) : std::nullopt;
    if (value != player.value)
      outcomes["statistics/update"].differs(value && player.values_failed.contains(*value));
    deposits += player.deposits;
  }
  Statement pool = read.query("SELECT Money2 FROM bank");
  ASSERT_TRUE(pool.next());
  const int rise = static_cast<int>(pool.real(0) - kOpeningPool);
  outcomes["bank/increment"] = {std::max(rise - deposits, 0), std::max(deposits - rise, 0)};
  for (const auto& [route, outcome] : outcomes) {
    EXPECT_EQ(outcome.failed_yet_stored, 0) << route << ": answered as failed, and yet stored";
    EXPECT_EQ(outcome.done_yet_lost, 0) << route << ": answered as done, and yet lost";
  }
}

/// A deposit whose last byte is sent only once `go` is set: the status of its answer, or 0 for none.
int late_deposit(const std::string& url, const std::string& token, const std::atomic<bool>& go) {
  const std::string body =
      nlohmann::json{{"id", settings::kBankRecordId}, {"key", "Money2"}, {"amount", 1}}.dump();
  httplib::Client http(url);
  http.set_read_timeout(5s);
  const httplib::Headers headers = {{backend::kClientIdHeader, settings::kClientId},
                                    {backend::kClientTokenHeader, settings::kClientToken},
                                    {backend::kSessionHeader, token}};
  const auto answer = http.Post(
      "/v1/bank/increment", headers, body.size(),
      [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset == 0) return sink.write(body.data(), body.size() - 1);
        for (const auto until = Clock::now() + 5s; !go && Clock::now() < until;)
          std::this_thread::sleep_for(1ms);
        return sink.write(body.data() + offset, body.size() - offset);
      },
      "application/json");
  return answer ? answer->status : 0;
}

/// Players who log in over and over: the server, when stopped, lets the hashes it has started finish.
class Loggers {
 public:
  Loggers(const std::string& url, const std::vector<std::string>& nicknames, Clock::time_point until) {
    for (const std::string& nickname : nicknames)
      threads_.emplace_back([=] {
        CloudClient client(http_transport(url, {.time_limit = 5s}));
        while (Clock::now() < until) try {
            client.log_in(nickname, kPassword);
          } catch (const CloudError&) {
          }
      });
  }

 private:
  std::vector<std::jthread> threads_;
};

using StoppedServer = CloudFixture;

TEST_F(StoppedServer, AnswersEveryWriteItMadeAndMakesNoOther) {
  constexpr int kDepositors = 24;
  constexpr int kLate = 4;
  constexpr int kRounds = 3;
  const std::vector<std::string> tokens = make_players(database_, 8);
  constexpr int kLoggers = 8;
  make_players(database_, kLoggers, "slow", backend::HashCost::kInteractive);
  std::vector<std::string> loggers;
  for (int i = 0; i < kLoggers; ++i) loggers.push_back("slow" + std::to_string(i));
  int made = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::optional<ServerProcess> server(std::in_place, database_);
    const auto stopping_at = Clock::now() + 1500ms;
    std::atomic<bool> stopped = false;
    std::vector<int> late(kLate);
    std::vector<std::jthread> late_writers;
    for (int i = 0; i < kLate; ++i)
      late_writers.emplace_back([&, i] { late[i] = late_deposit(server->url(), tokens[i], stopped); });
    std::jthread stop([&] {
      std::this_thread::sleep_until(stopping_at);
      kill(server->pid(), SIGTERM);
      std::this_thread::sleep_for(20ms);
      stopped = true;
      EXPECT_EQ(server->stop(SIGTERM), 0);
    });
    {
      const Loggers logging(server->url(), loggers, stopping_at + 1s);
      made += count_done(
          tokens, server->url(), kDepositors, 10'000,
          [&](CloudClient& client, const std::string& token, int, int) {
            const bool done = deposit_one(client, token);
            EXPECT_TRUE(done || Clock::now() >= stopping_at) << "only a stopping server turns a deposit away";
            return done;
          },
          stopping_at + 1s);
    }
    late_writers.clear();
    stop.join();
    server.reset();
    for (const int status : late)
      EXPECT_THAT(status, testing::AnyOf(0, 503))
          << "a request that came whole once the server was stopping is not run";
    made += static_cast<int>(std::ranges::count(late, 200));

    ServerProcess restarted(database_);
    CloudClient client(http_transport(restarted.url()));
    ASSERT_EQ(pool(client) - kOpeningPool, made)
        << "round " << round << ": the pool rose by the deposits answered as done";
  }
}

TEST_F(StoppedServer, EndsInTimeBehindAnotherProgramsHoldOnTheFile) {
  constexpr int kWaiting = 40;
  constexpr auto kHeld = 20s;  // Longer than the server takes to stop.
  const std::vector<std::string> tokens = make_players(database_, 8);
  std::optional<ServerProcess> server(std::in_place, database_);
  const std::string url = server->url();
  std::optional<StalledWrites> stall(std::in_place, database_);
  std::atomic<bool> ended = false;
  std::jthread release([&] {
    for (const auto until = Clock::now() + kHeld; !ended && Clock::now() < until;)
      std::this_thread::sleep_for(10ms);
    stall.reset();
  });
  std::vector<std::pair<int, nlohmann::json>> answers(kWaiting);
  std::vector<Clock::time_point> answered_at(kWaiting);
  std::vector<std::jthread> deposits;
  for (int i = 0; i < kWaiting; ++i)
    deposits.emplace_back([&, i] {
      const nlohmann::json deposit = {{"id", settings::kBankRecordId}, {"key", "Money2"}, {"amount", 1}};
      answers[i] = post_from(url, "127.0.0.1", "/v1/bank/increment", tokens[i % tokens.size()], deposit);
      answered_at[i] = Clock::now();
    });
  std::this_thread::sleep_for(500ms);  // Until all of them have come and wait.

  const auto stopped_at = Clock::now();
  EXPECT_EQ(server->stop(SIGTERM), 0);
  const auto took = Clock::now() - stopped_at;
  ended = true;
  deposits.clear();
  release.join();
  server.reset();
  EXPECT_LT(took, 11s) << "it waits 10 s at most for the answers of what it has started";
  int done = 0;
  for (int i = 0; i < kWaiting; ++i) {
    const auto& [status, body] = answers[i];
    done += status == 200;
    // A deposit that gave up on the lock before the stop was not waiting then.
    if (answered_at[i] < stopped_at) continue;
    EXPECT_THAT(status, testing::AnyOf(0, 503)) << "a write still waiting when the stop began is not made";
    if (status == 503) {
      EXPECT_EQ(body.value("reason", ""), "stopping");
    }
  }
  ServerProcess restarted(database_);
  CloudClient client(http_transport(restarted.url()));
  EXPECT_EQ(pool(client) - kOpeningPool, done) << "the pool rose by the deposits answered as done";
}

using Batches = CloudFixture;

TEST_F(Batches, AWriteThatFailsHalfWayTakesItsWholeBatchAndNoOther) {
  constexpr int kWriters = 16;
  constexpr int kWrites = 100;
  std::atomic<int> done = 0;
  {
    backend::Database database(database_);
    {
      Transaction setup(database, Transaction::kWrite);
      setup.run("CREATE TABLE counter (n INTEGER NOT NULL)");
      setup.run("INSERT INTO counter VALUES (0)");
      setup.run("CREATE TABLE filler (bytes BLOB)");
      setup.commit();
    }
    {
      // The file may grow no more: a write that needs a page fails in the middle of its statement, and
      // SQLite then rolls back the whole batch it was in.
      Transaction limit(database, Transaction::kWrite);
      Statement pages = limit.query("PRAGMA page_count");
      pages.next();
      limit.run(("PRAGMA max_page_count = " + std::to_string(pages.integer(0))).c_str());
      limit.commit();
    }
    std::vector<std::jthread> writers;
    for (int i = 0; i < kWriters; ++i)
      writers.emplace_back([&, i] {
        for (int write = 0; write < kWrites; ++write) try {
            Transaction transaction(database, Transaction::kWrite);
            if ((write + i) % 4 == 0) transaction.run("INSERT INTO filler VALUES (zeroblob(100000))");
            transaction.run("UPDATE counter SET n = n + 1");
            transaction.commit();
            ++done;
          } catch (const std::runtime_error&) {
          }
      });
  }
  backend::Database reopened(database_);
  Transaction read(reopened, Transaction::kRead);
  Statement counter = read.query("SELECT n FROM counter");
  ASSERT_TRUE(counter.next());
  EXPECT_LT(done, kWriters * kWrites);
  EXPECT_EQ(counter.integer(0), done) << "each write answered as done is kept, and no other";
}

TEST_F(Batches, AStreamOfTurnedDownWritesHoldsUpNoWriteThatWasMade) {
  constexpr int kRefusers = 16;
  constexpr int kRefusals = 4000;  // Each, and far more than a batch holds.
  backend::Database database(database_);
  {
    Transaction setup(database, Transaction::kWrite);
    setup.run("CREATE TABLE counter (n INTEGER NOT NULL)");
    setup.run("INSERT INTO counter VALUES (0)");
    setup.commit();
  }
  std::atomic<bool> kept = false;
  std::atomic<int> refusals = 0;
  {
    // Each takes the turn and writes, and is then turned down, as a request that fails a check half-way.
    std::vector<std::jthread> refusers;
    for (int i = 0; i < kRefusers; ++i)
      refusers.emplace_back([&] {
        for (int write = 0; write < kRefusals && !kept; ++write, ++refusals) {
          Transaction transaction(database, Transaction::kWrite);
          transaction.run("UPDATE counter SET n = n - 1");
        }
      });
    while (refusals < kRefusers) std::this_thread::yield();
    Transaction transaction(database, Transaction::kWrite);
    transaction.run("UPDATE counter SET n = n + 1");
    const int before = refusals;
    transaction.commit();
    EXPECT_LT(refusals - before, kRefusers * kRefusals / 4)
        << "the write is stored as the others go on failing";
    kept = true;
  }
  Transaction read(database, Transaction::kRead);
  Statement counter = read.query("SELECT n FROM counter");
  ASSERT_TRUE(counter.next());
  EXPECT_EQ(counter.integer(0), 1);
}

}  // namespace
}  // namespace online
