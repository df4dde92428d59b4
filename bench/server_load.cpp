// The shared server with 100,000 users under the mix of requests that the game makes, sent from a second
// process over loopback: requests a second, and how long they take.
//
// A player uploads two statistics every fifth game day, 210 s, as the game does it: the money, the user, the
// money and the tax, the user again. Now and then the player reads a board or the bank, deposits or claims
// interest, about once in the same 210 s. So 100,000 players at once make about 2,400 requests a second.

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backend/backend.h"
#include "backend/http_server.h"
#include "backend/secrets.h"
#include "crowded_file.h"
#include "settings.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPlayers = 10'000;  ///< Of the users, those logged in.
constexpr double kPlayersAtOnce = 100'000;
constexpr double kSecondsPerUpload = 210;

/// Players come from many addresses, and one address may have only so many connections at once.
constexpr int kAddresses = 8;

/// A request on a connection of its own, from one of the loopback addresses, as the game sends it, over a
/// plain socket so that the client costs little beside the server. Returns the status, or 0 when there was no
/// answer.
int post(int port, int address, const std::string& path, const std::string& session,
         const std::string& body) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  sockaddr_in source{
      AF_INET, 0, {htonl(INADDR_LOOPBACK + 1 + static_cast<unsigned>(address % kAddresses))}, {}};
  bind(connection, reinterpret_cast<sockaddr*>(&source), sizeof source);
  sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
  std::string answer;
  if (connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
    const std::string request = "POST /v1/" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                "Content-Type: application/json\r\nX-Client-Id: " + settings::kClientId +
                                "\r\nX-Client-Token: " + settings::kClientToken +
                                "\r\nX-Session: " + session +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    if (send(connection, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
      char buffer[8192];
      for (ssize_t size; (size = recv(connection, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, size);
    }
  }
  close(connection);
  return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

std::string token_of(int player) { return "load-" + std::to_string(player); }

/// What a player asks, in every twenty requests: a route, and the body for that player.
struct Share {
  const char* route;
  int in_twenty;
  std::string (*body)(int player, std::mt19937& random);
};

constexpr Share kMix[] = {
    {"statistics/update", 8,
     [](int, std::mt19937& random) {
       return R"({"overwrite": false, "values": {"Player_PaiHangBang": )" +
              std::to_string(random() % 1'000'000) + R"(, "Player_Rongyu": )" +
              std::to_string(random() % 1000) + "}}";
     }},
    {"user/save", 8,
     [](int player, std::mt19937&) {
       return R"({"keys": {"username": "玩家)" + std::to_string(player) + R"("}})";
     }},
    {"statistics/top", 1,
     [](int, std::mt19937&) {
       return std::string(R"({"statistic": "Player_PaiHangBang", "skip": 0, "limit": 100})");
     }},
    {"statistics/around", 1,
     [](int, std::mt19937&) { return std::string(R"({"statistic": "Player_PaiHangBang", "limit": 1})"); }},
    {"bank/query", 1, [](int, std::mt19937&) { return std::string(R"({"name": "bank"})"); }},
    {"bank/increment", 1,
     [](int, std::mt19937& random) {
       return R"({"id": ")" + std::string(settings::kBankRecordId) + R"(", "key": "Money2", "amount": )" +
              (random() % 2 ? "1000" : "-1000") + "}";
     }},
};

/// Logs the first kPlayers users in, each with a token of its own.
void log_in_players(const std::string& database_path) {
  backend::Database database(database_path);
  backend::Transaction transaction(database, backend::Transaction::kWrite);
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  for (int player = 1; player <= kPlayers; ++player)
    transaction.run("INSERT INTO sessions (token_hash, user, last_used) VALUES (?, ?, ?)",
                    backend::hash_token(token_of(player)), player, now);
  transaction.commit();
}

/// Serves the file from a process of its own until it is sent SIGTERM; returns its id and port.
std::pair<pid_t, int> start_server(const std::string& database_path) {
  int port_pipe[2];
  if (pipe(port_pipe) != 0) throw std::runtime_error("no pipe");
  const pid_t server = fork();
  if (server == 0) {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    backend::Backend backend({database_path});
    const backend::HttpServer http(backend, {});
    const int port = http.port();
    if (write(port_pipe[1], &port, sizeof port) != sizeof port) _exit(1);
    int signal = 0;
    sigwait(&ending, &signal);
    _exit(0);
  }
  int port = 0;
  if (read(port_pipe[0], &port, sizeof port) != sizeof port)
    throw std::runtime_error("the server did not start");
  return {server, port};
}

struct Tally {
  std::vector<double> milliseconds[std::size(kMix)];
  int failures = 0;
};

/// One client, playing a random logged-in player at each request. With a rate, a request's time counts from
/// when it was due, so that a server which falls behind is seen to.
Tally play(int port, Clock::time_point end, double seconds_between, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> weights;
  for (const Share& share : kMix) weights.push_back(share.in_twenty);
  std::discrete_distribution<std::size_t> kinds(weights.begin(), weights.end());
  Tally tally;
  for (auto due = Clock::now(); due < end;) {
    if (seconds_between > 0) std::this_thread::sleep_until(due);
    const auto start = seconds_between > 0 ? due : Clock::now();
    const std::size_t kind = kinds(random);
    const int player = 1 + static_cast<int>(random() % kPlayers);
    if (post(port, player, kMix[kind].route, token_of(player), kMix[kind].body(player, random)) == 200)
      tally.milliseconds[kind].push_back(Milliseconds(Clock::now() - start).count());
    else
      ++tally.failures;
    due = seconds_between > 0 ? due + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(seconds_between))
                              : Clock::now();
  }
  return tally;
}

double percentile(std::vector<double>& values, double fraction) {
  if (values.empty()) return 0;
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
  return values[rank];
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 60;
  int clients = 64;
  double rate = 0;
  CLI::App app("Loads a shared server as many players would, and tells how it bore it.", "server_load");
  app.add_option("--seconds", seconds, "How long to load it")->capture_default_str();
  app.add_option("--clients", clients, "Requests under way at once")->capture_default_str();
  app.add_option("--rate", rate, "Requests a second, all clients together; 0 sends them as fast as they go")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const bench::CrowdedFile file;
  log_in_players(file.path);
  const auto [server, port] = start_server(file.path);

  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds{seconds};
  std::vector<Tally> tallies(static_cast<std::size_t>(clients));
  {
    std::vector<std::jthread> players;
    for (int i = 0; i < clients; ++i)
      players.emplace_back([&, i] {
        tallies[static_cast<std::size_t>(i)] =
            play(port, end, rate > 0 ? clients / rate : 0, static_cast<unsigned>(i));
      });
  }
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);

  Tally all;
  for (Tally& tally : tallies) {
    all.failures += tally.failures;
    for (std::size_t kind = 0; kind < std::size(kMix); ++kind)
      all.milliseconds[kind].insert(all.milliseconds[kind].end(), tally.milliseconds[kind].begin(),
                                    tally.milliseconds[kind].end());
  }
  std::vector<double> every;
  for (const auto& times : all.milliseconds) every.insert(every.end(), times.begin(), times.end());

  std::printf("%d users, %d clients for %.0f s, %s\n", bench::kUsers, clients, elapsed,
              rate > 0 ? ("at " + std::to_string(static_cast<int>(rate)) + " requests a second").c_str()
                       : "as fast as they go");
  std::printf("%-20s %10s %10s %10s\n", "", "a second", "p50 ms", "p99 ms");
  for (std::size_t kind = 0; kind < std::size(kMix); ++kind)
    std::printf("%-20s %10.0f %10.2f %10.2f\n", kMix[kind].route,
                static_cast<double>(all.milliseconds[kind].size()) / elapsed,
                percentile(all.milliseconds[kind], 0.5), percentile(all.milliseconds[kind], 0.99));
  std::printf("%-20s %10.0f %10.2f %10.2f\n", "all", static_cast<double>(every.size()) / elapsed,
              percentile(every, 0.5), percentile(every, 0.99));
  std::printf("failed: %d; 100,000 players at once need about %.0f a second\n", all.failures,
              kPlayersAtOnce * 5 / kSecondsPerUpload);
}
