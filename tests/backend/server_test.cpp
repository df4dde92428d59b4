// What only happens with a network between the game and its backend.

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "backend/http_server.h"
#include "cloud_fixture.h"
#include "server_process.h"

namespace online {
namespace {

using namespace std::chrono_literals;

/// A loopback port that takes connections and never answers.
class SilentPort {
 public:
  SilentPort() {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, 8);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { close(socket_); }

  std::string url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
};

class Server : public CloudFixture {
 protected:
  /// A server whose self-signed `certificate_` is made out to that IP address.
  ServerProcess start_with_certificate_for(const std::string& address) {
    const std::string key = folder_ + "/key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:" +
        address + " -keyout '" + key + "' -out '" + certificate_ + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ServerProcess(database_, {"--cert", certificate_, "--key", key});
  }

  const std::string certificate_ = folder_ + "/certificate.pem";
};

TEST_F(Server, AnAnsweredIncrementSurvivesAKill) {
  ServerProcess doomed(database_);
  CloudClient client(http_transport(doomed.url()));
  const std::string token = join(client, "a").token;

  // Each player adds to a byte of the sum that is theirs alone, until the server has gone.
  constexpr int kPlayers = 4;
  constexpr int kMaxDeposits = 250;
  std::atomic<int> answered[kPlayers] = {};
  std::vector<std::jthread> players;
  for (int player = 0; player < kPlayers; ++player)
    players.emplace_back([&, player] {
      try {
        for (; answered[player] < kMaxDeposits; ++answered[player]) deposit(client, token, 1 << 8 * player);
      } catch (const CloudError& error) {
        EXPECT_EQ(error.reason(), CloudError::Reason::kUnreachable);
      }
    });
  for (int i = 0; i < 10'000 && answered[0] < 20; ++i) std::this_thread::sleep_for(1ms);
  doomed.stop(SIGKILL);
  players.clear();
  EXPECT_FAILS(pool(client), kUnreachable);

  ServerProcess restarted(database_);
  CloudClient again(http_transport(restarted.url()));
  const auto added = static_cast<long>(pool(again) - kOpeningPool);
  for (int player = 0; player < kPlayers; ++player) {
    const long stored_unanswered = (added >> 8 * player & 0xFF) - answered[player];
    EXPECT_THAT(stored_unanswered, testing::AnyOf(0, 1)) << "player " << player;
  }
  EXPECT_EQ(again.current_user(token).nickname, "a");
  EXPECT_EQ(restarted.stop(SIGINT), 0);
}

TEST_F(Server, ABodyIsLimitedHoweverItIsSent) {
  const ServerProcess server(database_);
  httplib::Client http(server.url());
  http.set_compress(true);
  const auto bomb = http.Post("/v1/user", std::string(1'000'000, ' '), "application/json");
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->status, 413);
  const auto get = http.Get("/v1/user");
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 400);
}

TEST_F(Server, OnlyATrustedCertificateIsAccepted) {
  const ServerProcess server = start_with_certificate_for("127.0.0.1");
  CloudClient trusting(http_transport(server.url(), {.trusted_certificates = certificate_}));
  EXPECT_EQ(pool(trusting), kOpeningPool);
  CloudClient wary(http_transport(server.url()));
  EXPECT_FAILS(pool(wary), kUnreachable);
}

TEST_F(Server, ACertificateForAnotherHostIsRefused) {
  const ServerProcess server = start_with_certificate_for("127.0.0.2");
  CloudClient client(http_transport(server.url(), {.trusted_certificates = certificate_}));
  EXPECT_FAILS(pool(client), kUnreachable);
}

TEST(HttpServer, ServesPlainHttpOnlyOnLoopback) {
  backend::Backend backend({});
  EXPECT_THROW(backend::HttpServer(backend, {.host = "0.0.0.0"}), std::runtime_error);
}

TEST(HttpTransport, PlainHttpIsOnlyForLoopback) {
  for (const char* url :
       {"http://127.0.0.1:80", "http://localhost/", "http://[::1]:8080", "https://a.example"})
    EXPECT_NO_THROW(http_transport(url)) << url;
  for (const char* url : {"http://a.example", "http://192.0.2.1", "http://127.0.0.1.example",
                          "http://localhost@a.example", "ftp://localhost", "https://a.example:99999", ""})
    EXPECT_FAILS(http_transport(url), kUnreachable) << url;
}

TEST(HttpTransport, ASilentServerIsGivenUpAtTheTimeLimitOrOnAbort) {
  const SilentPort silent;
  const auto start = std::chrono::steady_clock::now();
  for (const char* scheme : {"http", "https"}) {
    CloudClient hurried(http_transport(silent.url(scheme), {.time_limit = 50ms}));
    EXPECT_FAILS(pool(hurried), kUnreachable);

    CloudClient patient(http_transport(silent.url(scheme), {.time_limit = 60s}));
    const std::jthread quit([&] {
      std::this_thread::sleep_for(100ms);
      patient.abort();
    });
    EXPECT_FAILS(pool(patient), kUnreachable);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

}  // namespace
}  // namespace online
