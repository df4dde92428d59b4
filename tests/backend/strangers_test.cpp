// What a shared server must bear from clients that are not the game: the slow, the greedy and the crowd.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "cloud_fixture.h"
#include "server_process.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

/// A raw TCP connection from one of the loopback addresses to the server's port.
class RawClient {
 public:
  RawClient(const std::string& url, const std::string& from) {
    sockaddr_in source{AF_INET, 0, {}, {}};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    const timeval patience{5, 0};  // Bounds every wait for the server below.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  }
  ~RawClient() { close(socket_); }
  RawClient(const RawClient&) = delete;

  /// False once the server has closed the connection.
  bool send(std::string_view bytes) {
    return connected_ && ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }

  /// Everything until the server closes the connection, or what came within the patience above.
  std::string answer() {
    std::string received;
    char buffer[4096];
    for (ssize_t size; (size = recv(socket_, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, size);
    return received;
  }

  /// Whether the server has closed the connection, by now.
  bool is_cut() {
    char byte;
    return !connected_ || recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  bool connected_ = false;
};

/// The request line and the headers that every request has.
std::string request_start(const std::string& path, const std::string& session) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
         "X-Client-Id: " + settings::kClientId + "\r\nX-Client-Token: " + settings::kClientToken +
         "\r\nX-Session: " + session + "\r\n";
}

/// The request line and headers, without the blank line that ends them.
std::string request_head(const std::string& path, const std::string& session, std::size_t body_size,
                         const std::string& more_headers = "") {
  return request_start(path, session) + "Content-Length: " + std::to_string(body_size) + "\r\n" +
         more_headers;
}

int status_of(const std::string& answer) {
  return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

std::string reason_of(const std::string& answer) {
  const std::size_t body = answer.find("\r\n\r\n");
  if (body == std::string::npos) return "";
  return nlohmann::json::parse(answer.substr(body + 4), nullptr, false).value("reason", "");
}

/// Posts a whole request at once from that address, and returns the answer.
std::string post(const std::string& url, const std::string& from, const std::string& path,
                 const std::string& session, const std::string& body, const std::string& more_headers = "") {
  RawClient client(url, from);
  client.send(request_head(path, session, body.size(), more_headers) + "\r\n" + body);
  return client.answer();
}

std::string registration(const std::string& nickname) {
  return nlohmann::json{{"nickname", nickname},
                        {"password", kPassword},
                        {"birth_year", kBorn.year},
                        {"birth_month", kBorn.month},
                        {"birth_day", kBorn.day}}
      .dump();
}

constexpr char kBankQuery[] = R"({"name": "bank"})";

std::string bank_increment(double amount) {
  return nlohmann::json{{"id", settings::kBankRecordId}, {"key", "Money2"}, {"amount", amount}}.dump();
}

/// A figure of the server's memory, in KiB, from /proc.
long memory_of(const ServerProcess& server, const std::string& figure) {
  std::ifstream status("/proc/" + std::to_string(server.pid()) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(figure + ":")) return std::stol(line.substr(figure.size() + 1));
  return -1;
}

/// How many sockets the server holds open: the one it listens on, and each connection until it has closed it.
long sockets_of(const ServerProcess& server) {
  long sockets = 0;
  std::error_code gone;  // A file closed as it is looked at.
  for (const auto& file :
       std::filesystem::directory_iterator("/proc/" + std::to_string(server.pid()) + "/fd", gone))
    sockets += std::filesystem::read_symlink(file.path(), gone).string().starts_with("socket:");
  return sockets;
}

/// The processor time that the server has spent, in all its threads.
std::chrono::nanoseconds processor_time_of(const ServerProcess& server) {
  clockid_t clock{};
  timespec spent{};
  EXPECT_EQ(clock_getcpuclockid(server.pid(), &clock), 0);
  EXPECT_EQ(clock_gettime(clock, &spent), 0);
  return std::chrono::seconds{spent.tv_sec} + std::chrono::nanoseconds{spent.tv_nsec};
}

/// Whether each of the server's threads has run since it started them. On a busy machine some first run after
/// it listens, and their start costs a little of their process's time.
bool threads_started(const ServerProcess& server) {
  std::error_code gone;  // A thread that ends as it is looked at.
  for (const auto& thread :
       std::filesystem::directory_iterator("/proc/" + std::to_string(server.pid()) + "/task", gone)) {
    std::ifstream schedule(thread.path() / "schedstat");
    long running = 0, waiting = 0, times_run = 0;  // In nanoseconds, then times.
    if (schedule >> running >> waiting >> times_run && times_run == 0) return false;
  }
  return true;
}

class Strangers : public CloudFixture {
 protected:
  ServerProcess server_{database_};
  CloudClient client_{http_transport(server_.url())};
};

TEST_F(Strangers, HeadersAreBoundedAndCostNoMemory) {
  const std::string token = join(client_, "a").token;
  const std::string padding = "X-Pad: " + std::string(6000, 'x') + "\r\n";
  const std::string normal = post(server_.url(), "127.0.0.1", "/v1/user", token, "{}", padding);
  EXPECT_EQ(status_of(normal), 200) << "a request with 6 KB of headers is still served";

  const long peak_before = memory_of(server_, "VmHWM");
  const std::string line = "X-Pad: " + std::string(1000, 'x') + "\r\n";
  std::string lines;
  while (lines.size() < 64 * 1024) lines += line;
  std::vector<std::jthread> attackers;
  std::atomic<int> refused = 0;
  for (int attacker = 0; attacker < 4; ++attacker)
    attackers.emplace_back([&] {
      RawClient client(server_.url(), "127.0.0.1");
      bool open = client.send(request_head("/v1/bank/query", "", 2));
      for (std::size_t sent = 0; open && sent < 64 << 20; sent += lines.size()) open = client.send(lines);
      const std::string answer = client.answer();
      if (answer.empty() || status_of(answer) == 431) ++refused;
    });
  attackers.clear();
  EXPECT_EQ(refused, 4);
  EXPECT_LT(memory_of(server_, "VmHWM") - peak_before, 8 * 1024) << "KiB";
  EXPECT_EQ(pool(client_), kOpeningPool);
}

TEST_F(Strangers, ABodyIsFramedOneWayAlone) {
  // A proxy in front that reads the framing another way would see other requests than the server.
  const std::string body = kBankQuery;
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  const struct {
    std::string framing;
    bool in_chunks;
    int status;
  } cases[] = {
      {length, false, 200},
      {chunked, true, 200},
      {length + "Content-Length: 3\r\n", false, 400},
      {length + "content-length: " + std::to_string(body.size()) + "\r\n", false, 400},
      {"Content-Length: 3\r\n" + chunked, true, 400},
      {chunked + "Content-Length: 3\r\n", true, 400},
      {chunked + chunked, true, 400},
      {"Transfer-Encoding: gzip, chunked\r\n", true, 400},
      // A space or another byte of no name before the colon: the library takes it for another header, where a
      // lenient proxy may trim it.
      {"Transfer-Encoding : chunked\r\n" + length, false, 400},
      {"Content-Length\t: 3\r\n" + length, false, 400},
      {"Transfer-Encoding\v: chunked\r\n" + length, false, 400},
      {"Transfer-Encoding\r: chunked\r\n" + length, false, 400},
  };
  for (const auto& [framing, in_chunks, status] : cases) {
    RawClient client(server_.url(), "127.0.0.1");
    const std::string chunks = "10\r\n" + body + "\r\n0\r\n\r\n";  // The body is of 16 bytes.
    client.send(request_start("/v1/bank/query", "") + framing + "\r\n" + (in_chunks ? chunks : body));
    const std::string answer = client.answer();
    EXPECT_EQ(status_of(answer), status) << framing;
    EXPECT_EQ(reason_of(answer), status == 200 ? "" : "bad_request") << framing;
  }
}

TEST_F(Strangers, ALengthThatIsNotAPlainNumberIsRefusedAndMakesNothing) {
  // A proxy in front that read such a length another way would see other requests than the server.
  const std::string token = join(client_, "a").token;
  const std::string body = bank_increment(5);
  const std::string size = std::to_string(body.size());
  const std::pair<std::string, int> cases[] = {
      {size + ", " + size, 400},
      {"+" + size, 400},
      {"0x10", 400},
      {"-1", 400},
      {"", 400},
      {size.substr(0, 1) + " " + size.substr(1), 400},
      {size + " ", 400},
      {size + "\t", 400},
      {"99999999999999999999999", 413},
  };
  for (const auto& [length, status] : cases) {
    RawClient client(server_.url(), "127.0.0.1");
    client.send(request_start("/v1/bank/increment", token) + "Content-Length: " + length + "\r\n\r\n" + body);
    EXPECT_EQ(status_of(client.answer()), status) << '"' << length << '"';
  }
  EXPECT_EQ(pool(client_), kOpeningPool);
  // Leading zeros, and a space before the number, which HTTP trims, still tell a plain number.
  for (const std::string& plain : {"000" + size, " " + size}) {
    RawClient client(server_.url(), "127.0.0.1");
    client.send(request_start("/v1/bank/increment", token) + "Content-Length:" + plain + "\r\n\r\n" + body);
    EXPECT_EQ(status_of(client.answer()), 200) << '"' << plain << '"';
  }
  EXPECT_EQ(pool(client_), kOpeningPool + 10);
}

TEST_F(Strangers, ARouteIsItsPathAsSent) {
  // A proxy in front that limits a route by its path would be passed by another spelling of it.
  join(client_, "a");
  const std::string login = nlohmann::json{{"nickname", "a"}, {"password", kPassword}}.dump();
  const std::string paths[] = {"/v1/log%69n", "/v1/login%00", "/v1%2Flogin",      "/v1/LOGIN",
                               "//v1/login",  "/v1/login?",   "/v1/login?next=1", "/v1/login#top",
                               "/v1/login/",  "/v1/login\0"s, "/v1/login\0/x"s};
  for (const std::string& path : paths) {
    const std::string answer = post(server_.url(), "127.0.0.1", path, "", login);
    EXPECT_EQ(status_of(answer), 404) << path;
    EXPECT_EQ(reason_of(answer), "not_found") << path;
  }
  EXPECT_EQ(status_of(post(server_.url(), "127.0.0.1", "/v1/login", "", login)), 200);
}

TEST_F(Strangers, SlowClientsStarveNobody) {
  // 200 clients, from four addresses so that none is turned away, each dribbling a request a byte a second.
  const std::string head = request_head("/v1/bank/query", "", 2);
  std::vector<std::unique_ptr<RawClient>> dribblers;
  for (int i = 0; i < 200; ++i)
    dribblers.push_back(std::make_unique<RawClient>(server_.url(), "127.0.0." + std::to_string(2 + i % 4)));

  CloudClient hurried(http_transport(server_.url(), {.time_limit = 1s}));
  for (std::size_t byte = 0; byte < 4; ++byte) {
    const auto next_second = Clock::now() + 1s;
    for (const auto& dribbler : dribblers) EXPECT_TRUE(dribbler->send(head.substr(byte, 1)));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool(hurried), kOpeningPool) << "at byte " << byte;
    std::this_thread::sleep_until(next_second);
  }
}

TEST_F(Strangers, AFloodOfLoginsStarvesNobody) {
  // Each login hashes a password, for a tenth of a second of a core and 64 MiB: one address keeps as many
  // waiting as it has connections.
  struct Flood {
    ~Flood() { std::ranges::for_each(threads, &std::jthread::request_stop); }  // All of them, then join.
    std::vector<std::jthread> threads;
  };
  std::atomic<int> answered = 0;
  Flood flood;
  for (int i = 0; i < 64; ++i)
    flood.threads.emplace_back([&, i](std::stop_token stop) {
      const std::string guess =
          nlohmann::json{{"nickname", "nobody" + std::to_string(i)}, {"password", "a guess"}}.dump();
      while (!stop.stop_requested())
        if (status_of(post(server_.url(), "127.0.0.2", "/v1/login", "", guess)) == 401) ++answered;
    });
  for (int i = 0; i < 3000 && answered < 64; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_GE(answered, 64) << "the flood is under way";

  CloudClient hurried(http_transport(server_.url(), {.time_limit = 1s}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pool(hurried), kOpeningPool) << i;
}

/// Idle connections, taken in turn from those loopback addresses.
using Crowd = std::vector<std::unique_ptr<RawClient>>;
Crowd crowd(const std::string& url, int size, const std::vector<std::string>& addresses) {
  Crowd clients;
  for (int i = 0; i < size; ++i)
    clients.push_back(std::make_unique<RawClient>(url, addresses[i % addresses.size()]));
  return clients;
}

/// Whether `holds` comes true within a few seconds, however busy the machine is.
bool comes_true(const std::function<bool()>& holds) {
  for (const auto given_up = Clock::now() + 5s; Clock::now() < given_up; std::this_thread::sleep_for(10ms))
    if (holds()) return true;
  return holds();
}

/// Of each connection to the server that is open, the bytes that came on it and that the server has not read,
/// from the kernel's table of connections: one that the server has yet to take waits with its bytes unread.
std::vector<long> unread_on_connections(const std::string& url) {
  char server[16];  // Its address as the table writes it, the address's bytes in the machine's order.
  std::snprintf(server, sizeof server, "%08X:%04X", htonl(INADDR_LOOPBACK),
                std::stoi(url.substr(url.rfind(':') + 1)));
  std::ifstream table("/proc/net/tcp");
  std::vector<long> unread;
  std::string line;
  std::getline(table, line);  // The columns' names.
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    if (local == server && state == "01")  // Established.
      unread.push_back(std::stol(queues.substr(queues.find(':') + 1), nullptr, 16));
  }
  return unread;
}

/// How many of the crowd the server has closed, once it has closed that many or a second has passed.
long cut_among(const Crowd& clients, long expected) {
  const auto cut = [&] {
    return std::ranges::count_if(clients, [](const auto& client) { return client->is_cut(); });
  };
  for (const auto given_up = Clock::now() + 1s; cut() < expected && Clock::now() < given_up;)
    std::this_thread::sleep_for(10ms);
  return cut();
}

TEST_F(Strangers, ALongPathCostsNoMoreThanALongHeader) {
  // Two crowds send a request line and headers near their bound, the bulk of them in a header for one and in
  // the path for the other, and wait.
  const std::string bulk(10'000, 'x');
  constexpr int kEach = 320;
  std::vector<Crowd> crowds;
  const auto growth_of = [&](const std::string& head, const std::vector<std::string>& addresses) {
    const long before = memory_of(server_, "VmRSS");
    for (const auto& client : crowds.emplace_back(crowd(server_.url(), kEach, addresses)))
      EXPECT_TRUE(client->send(head));
    long grown = 0;
    for (long last = -1; grown != last;) {  // Until the server has read them all.
      std::this_thread::sleep_for(300ms);
      last = std::exchange(grown, memory_of(server_, "VmRSS") - before);
    }
    return grown;
  };
  const long in_a_header = growth_of(request_start("/v1/user", "") + "X-Pad: " + bulk + "\r\n",
                                     {"127.0.0.30", "127.0.0.31", "127.0.0.32", "127.0.0.33", "127.0.0.34"});
  const long in_the_path = growth_of(request_start("/v1/user/" + bulk, "") + "X-Pad: x\r\n",
                                     {"127.0.0.35", "127.0.0.36", "127.0.0.37", "127.0.0.38", "127.0.0.39"});
  EXPECT_LT(in_the_path - in_a_header, kEach * 5) << "KiB, where a path kept would take 10 more for each";
}

TEST_F(Strangers, ReadsAreAnsweredWhileEveryWriteWaitsOnTheDisk) {
  const std::string token = join(client_, "a").token;
  client_.update_statistics(token, {{kMoney, 5}}, false);
  const double joined = last_used(database_, token);
  make_use_due(database_);
  std::optional<StalledWrites> stall(std::in_place, database_);
  std::vector<std::jthread> writes;
  for (int i = 0; i < 40; ++i)  // More than there are workers for writes.
    writes.emplace_back(
        [&] { post(server_.url(), "127.0.0.3", "/v1/bank/increment", token, bank_increment(1)); });
  std::this_thread::sleep_for(500ms);  // Until all of them have come and wait.

  CloudClient hurried(http_transport(server_.url(), {.time_limit = 1s}));
  const std::pair<const char*, std::function<void()>> reads[] = {
      {"bank/query", [&] { EXPECT_EQ(pool(hurried), kOpeningPool); }},
      {"statistics/top", [&] { EXPECT_EQ(hurried.top_entries(kMoney, 0, 10).size(), 1u); }},
      {"statistics/around", [&] { EXPECT_EQ(hurried.entries_around(token, kMoney, 1).size(), 1u); }},
      {"user", [&] { EXPECT_EQ(hurried.current_user(token).nickname, "a"); }},
  };
  for (const auto& [route, read] : reads) EXPECT_NO_THROW(read()) << route;
  stall.reset();  // Before the writes are waited for.
  writes.clear();
  hurried.current_user(token);
  EXPECT_GE(last_used(database_, token), joined) << "a read notes the session's use once it can write";
}

TEST_F(Strangers, AReadWhoseSessionsUseIsDueWaitsForNoOtherProgramsWrite) {
  const std::string token = join(client_, "a").token;
  make_use_due(database_);
  const double due = last_used(database_, token);
  std::optional<StalledWrites> stall(std::in_place, database_);  // As an operator's long change would.
  CloudClient hurried(http_transport(server_.url(), {.time_limit = 1s}));
  EXPECT_NO_THROW(hurried.current_user(token));
  EXPECT_NO_THROW(hurried.entries_around(token, kMoney, 1));
  stall.reset();
  hurried.current_user(token);
  EXPECT_GT(last_used(database_, token), due) << "a later read notes the use";
}

TEST_F(Strangers, AStartBehindAnotherProgramsChangeServesReads) {
  const std::string token = join(client_, "a").token;
  client_.update_statistics(token, {{kMoney, 5}}, false);
  ASSERT_EQ(server_.stop(SIGTERM), 0);
  std::optional<StalledWrites> stall(std::in_place, database_);  // Begun before the server starts again.
  ServerProcess started(database_);
  CloudClient hurried(http_transport(started.url(), {.time_limit = 1s}));
  EXPECT_EQ(pool(hurried), kOpeningPool);
  EXPECT_EQ(hurried.entries_around(token, kMoney, 1), (std::vector<BoardEntry>{{0, 5, "a"}}));
  EXPECT_EQ(hurried.current_user(token).nickname, "a");
  stall.reset();
  CloudClient patient(http_transport(started.url()));
  EXPECT_NO_THROW(deposit(patient, token, 1));
  EXPECT_EQ(pool(patient), kOpeningPool + 1);
}

TEST_F(Strangers, OneAddressHasOnlySoManyConnections) {
  const Crowd clients = crowd(server_.url(), 80, {"127.0.0.9"});
  EXPECT_EQ(cut_among(clients, 80 - 64), 80 - 64);
  EXPECT_EQ(pool(client_), kOpeningPool) << "other addresses are still served";
}

/// A server that takes a hundred connections at once.
class Crowded : public CloudFixture {
 protected:
  ServerProcess server_{database_, {"--max-connections", "100"}};
  CloudClient client_{http_transport(server_.url())};
};

TEST_F(Crowded, PastTheLimitNewConnectionsAreClosedAtOnceUnheard) {
  const std::string body = bank_increment(1);
  const std::string deposit =
      request_head("/v1/bank/increment", join(client_, "a").token, body.size()) + "\r\n" + body;
  // A connection counts until the server has closed it, a little after its answer has gone out.
  const auto holds_none = [&] { return sockets_of(server_) == 1; };  // The socket it listens on alone.
  ASSERT_TRUE(comes_true(holds_none));
  Crowd clients = crowd(server_.url(), 100, {"127.0.0.10", "127.0.0.11", "127.0.0.12", "127.0.0.13"});
  // The first byte of a request from each, which the server reads once it has taken the connection. Its
  // watchers take connections side by side, so that one that came later may be counted before another.
  for (const auto& held : clients) held->send("P");
  ASSERT_TRUE(comes_true([&] { return std::ranges::count(unread_on_connections(server_.url()), 0) == 100; }))
      << "the server has taken them all";
  Crowd late = crowd(server_.url(), 5, {"127.0.0.14"});
  for (const auto& deposit_too_many : late) deposit_too_many->send(deposit);  // Before it is taken.
  EXPECT_EQ(cut_among(late, 5), 5);
  EXPECT_EQ(cut_among(clients, 0), 0);
  clients.clear();
  ASSERT_TRUE(comes_true(holds_none)) << "the server closes them as they close";
  EXPECT_EQ(pool(client_), kOpeningPool) << "the server takes connections again, and made no deposit";
}

/// A server with fewer files than it would take connections.
class FewFiles : public CloudFixture {
 protected:
  ServerProcess server_{database_, {}, 300};
  CloudClient client_{http_transport(server_.url())};
};

TEST_F(FewFiles, ConnectionsPastTheFilesAreClosedAtOnce) {
  const std::vector<std::string> addresses = {"127.0.0.20", "127.0.0.21", "127.0.0.22",
                                              "127.0.0.23", "127.0.0.24", "127.0.0.25"};
  Crowd clients = crowd(server_.url(), 320, addresses);
  ASSERT_GT(cut_among(clients, std::ssize(clients)), 0);  // Waits the whole second, for all that are cut.
  std::erase_if(clients, [](const auto& client) { return client->is_cut(); });
  const std::string query = request_head("/v1/bank/query", "", std::strlen(kBankQuery)) + "\r\n" + kBankQuery;
  for (const auto& held : clients) EXPECT_TRUE(held->send(query));
  for (const auto& held : clients) EXPECT_EQ(status_of(held->answer()), 200) << "each one held is served";
  clients.clear();
  EXPECT_EQ(pool(client_), kOpeningPool);
}

TEST_F(Strangers, RegistrationsAreLimitedByAddress) {
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(status_of(post(server_.url(), "127.0.0.1", "/v1/register", "",
                             registration("a" + std::to_string(i)))),
              200);
  const std::string refused = post(server_.url(), "127.0.0.1", "/v1/register", "", registration("b"));
  EXPECT_EQ(status_of(refused), 429);
  EXPECT_EQ(reason_of(refused), "too_many_registrations");
  EXPECT_EQ(status_of(post(server_.url(), "127.0.0.2", "/v1/register", "", registration("b"))), 200);
}

TEST_F(Strangers, AnUnknownNameTakesAsLongAsAWrongPassword) {
  // What tells the two apart is the work that the server does for each: its processor time, which the
  // machine's other work leaves as it is, where it may stretch the time an answer takes twice over.
  const auto work_of = [&](const std::string& nickname) {
    const auto start = processor_time_of(server_);
    EXPECT_FAILS(client_.log_in(nickname, "a guess"), kWrongNameOrPassword);
    return processor_time_of(server_) - start;
  };
  const auto median_work_of = [&](const std::string& nickname) {
    std::vector<std::chrono::nanoseconds> times;
    for (int i = 0; i < 3; ++i) times.push_back(work_of(nickname));
    std::ranges::sort(times);
    return times[1];
  };
  // Whatever of its start the server's threads make after it listens, as on a busy machine, is no login's
  // work.
  ASSERT_TRUE(comes_true([&] { return threads_started(server_); }));
  const auto first_unknown_name = work_of("nobody");  // The server's first request.
  join(client_, "a");
  const auto wrong_password = median_work_of("a");
  const auto unknown_name = median_work_of("somebody");
  EXPECT_GT(unknown_name, wrong_password / 2);
  EXPECT_LT(unknown_name, wrong_password * 3 / 2);
  EXPECT_LT(first_unknown_name, wrong_password * 3 / 2);
}

class Deadlines : public CloudFixture {
 protected:
  // Made before the server serves the file: on a busy machine a registration's hash alone may take longer
  // than the short deadline.
  const std::string token_ = make_players(database_, 1, "a").at(0);
  ServerProcess server_{database_, {"--write-deadline", "300", "--arrival-deadline", "600"}};
  CloudClient client_{http_transport(server_.url())};
};

TEST_F(Deadlines, AWriteThatArrivedLateIsNotApplied) {
  const auto sent_slowly = [&](const std::string& path, const std::string& body) {
    RawClient client(server_.url(), "127.0.0.1");
    client.send(request_head(path, token_, body.size()) + "\r\n");
    std::this_thread::sleep_for(400ms);  // Past the write deadline, short of the arrival deadline.
    client.send(body);
    return client.answer();
  };
  const std::string late = sent_slowly("/v1/bank/increment", bank_increment(5));
  EXPECT_EQ(status_of(late), 408);
  EXPECT_EQ(reason_of(late), "too_late");
  EXPECT_EQ(status_of(sent_slowly("/v1/bank/query", kBankQuery)), 200) << "a read is answered";
  const std::string login = nlohmann::json{{"nickname", "a0"}, {"password", kPassword}}.dump();
  EXPECT_EQ(reason_of(sent_slowly("/v1/login", login)), "too_late") << "a login opens a session";
  EXPECT_EQ(pool(client_), kOpeningPool);

  deposit(client_, token_, 5);
  EXPECT_EQ(pool(client_), kOpeningPool + 5);
}

TEST_F(Deadlines, AWriteThatWaitedPastItsDeadlineForTheDiskIsNotMade) {
  std::optional<StalledWrites> stall(std::in_place, database_);  // As a disk that stalls would.
  std::jthread release([&] {
    std::this_thread::sleep_for(800ms);  // Past the write deadline, within the database's wait for its lock.
    stall.reset();
  });
  const std::string held = post(server_.url(), "127.0.0.1", "/v1/bank/increment", token_, bank_increment(5));
  release.join();
  EXPECT_EQ(reason_of(held), "too_late") << held;
  EXPECT_EQ(pool(client_), kOpeningPool);
  deposit(client_, token_, 5);
  EXPECT_EQ(pool(client_), kOpeningPool + 5) << "a write in time is made";
}

TEST_F(Deadlines, ARequestThatKeepsDribblingIsCutAtItsDeadline) {
  RawClient dribbler(server_.url(), "127.0.0.1");
  const std::string head = request_head("/v1/bank/query", "", 2);
  const auto start = Clock::now();
  std::size_t sent = 0;
  while (sent < head.size() && dribbler.send(head.substr(sent, 1)) && Clock::now() - start < 5s) {
    ++sent;
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_LT(sent, head.size()) << "the server never cut the connection";
  EXPECT_EQ(pool(client_), kOpeningPool);
}

}  // namespace
}  // namespace online
