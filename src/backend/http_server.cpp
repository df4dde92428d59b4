#include "backend/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/refusal.h"
#include "backend/routes.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

/// Players behind one carrier's address share it, and each has at most a request or two under way.
constexpr unsigned kMaxConnectionsPerAddress = 64;
/// Each connection's whole memory: its request line and headers (about 8 KiB of them) and its body as
/// it comes. Whatever is larger is turned down with a 431, or the connection is closed.
constexpr std::size_t kConnectionMemory = 12 * 1024;
constexpr unsigned kIdleSeconds = 10;
/// How long a stopping server waits for the answers of the requests it has started to go out.
constexpr auto kLastAnswers = std::chrono::seconds{kIdleSeconds};
constexpr auto kSweepInterval = std::chrono::milliseconds{50};
/// Longer than the path of any route: a longer one is not kept, so that a connection costs no more than its
/// `kConnectionMemory`, and reaches no route.
constexpr std::size_t kLongestPath = 64;
/// Threads that watch the connections, each its share. They also make the TLS handshakes, of which one thread
/// alone makes only about a thousand a second, and the game opens a connection for every request.
const unsigned kWatchers = std::max(1u, std::thread::hardware_concurrency() / 2);
/// A worker for writes spends most of its time waiting for the disk, and the writes that wait together are
/// flushed together, so there are more of them than there are cores.
constexpr unsigned kWorkers = 32;
/// Reads have workers of their own, so that a stalled disk, which holds up every write, holds up no read. The
/// database reads on four connections at once, and these keep them busy.
constexpr unsigned kReadWorkers = 8;
/// Logins and registrations hash on workers of their own, so that a flood of them, which any stranger can
/// send, takes only these cores and their memory, and every other request still finds a worker free.
const unsigned kHashers = std::max(2u, std::thread::hardware_concurrency() / 2);

/// A connection, from its first byte until it closes. Each carries a single request.
struct Connection {
  int socket = -1;
  Clock::time_point opened = Clock::now();
  bool arrived = false;  ///< Its request has come whole, and the arrival deadline no longer applies.
  bool cut = false;
  /// Its request's path as sent, byte for byte, with any query, which is what is routed; empty where it can
  /// be no route's. The library would hand on the path decoded and the query cut off, so that other
  /// spellings than the one a proxy in front limits would reach a route.
  std::string target{};
  /// Where the target ends in the library's copy of the request line, a space before the version. Only
  /// compared, never read.
  const char* target_end = nullptr;
};

/// A request from its headers to its answer.
struct Exchange {
  Request request;
  std::string body;  ///< As sent, perhaps compressed.
  bool compressed = false;
  bool too_large = false;
  bool handed = false;  ///< To a worker, which runs it or, if the server is stopping, turns it down.
  std::optional<Response> response;  ///< Set before the connection is resumed.
};

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("can't read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The body of a gzip or deflate stream, or nothing if it is broken or longer than a body may be.
std::optional<std::string> inflated(const std::string& compressed) {
  z_stream stream{};
  constexpr int kAnyHeader = 15 + 32;
  if (inflateInit2(&stream, kAnyHeader) != Z_OK) return std::nullopt;
  std::string body(kMaxBodySize + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(body.data());
  stream.avail_out = static_cast<uInt>(body.size());
  const int result = inflate(&stream, Z_FINISH);
  body.resize(stream.total_out);
  inflateEnd(&stream);
  if (result != Z_STREAM_END || body.size() > kMaxBodySize) return std::nullopt;
  return body;
}

std::string header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

/// The letters of a header's name.
constexpr char kNameLetters[] =
    "!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Whether the body's length is told one way alone: by one Content-Length, or by chunks. The library would
/// take the first of two lengths, or the chunks beside a length, where a proxy in front may take the other;
/// and it takes a name with a space or another byte of no name before its colon for another header, where a
/// proxy may trim it.
bool framed_one_way(MHD_Connection* connection) {
  struct Framing {
    int lengths = 0;
    int codings = 0;
    bool bad_name = false;
  } framing;
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* counting, MHD_ValueKind, const char* key, const char*) {
        Framing& tally = *static_cast<Framing*>(counting);
        tally.lengths += strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0;
        tally.codings += strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0;
        tally.bad_name = tally.bad_name || key[std::strspn(key, kNameLetters)] != '\0';
        return MHD_YES;
      },
      &framing);
  if (framing.bad_name) return false;
  if (framing.codings == 0) return framing.lengths <= 1;
  return framing.codings == 1 && framing.lengths == 0 &&
         strcasecmp(header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).c_str(), "chunked") == 0;
}

std::string address_of(MHD_Connection* connection) {
  const sockaddr* address =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
  char text[INET6_ADDRSTRLEN] = "";
  if (address->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  else if (address->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  return text;
}

Connection& connection_of(MHD_Connection* connection) {
  return *static_cast<Connection*>(
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

MHD_Result reply(MHD_Connection* connection, const Response& response) {
  if (response.status >= 500) std::fprintf(stderr, "%s\n", response.body.c_str());
  MHD_Response* http = MHD_create_response_from_buffer(
      response.body.size(), const_cast<char*>(response.body.data()), MHD_RESPMEM_MUST_COPY);
  MHD_add_response_header(http, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
  MHD_add_response_header(http, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), http);
  MHD_destroy_response(http);
  return queued;
}

constexpr char kNotStarted[] = "the server is stopping, and did nothing; try again later";

MHD_Result refuse(MHD_Connection* connection, Reason reason, const std::string& message) {
  return reply(connection, Refusal(reason, message).response());
}

/// The listening socket, bound to the endpoint's address and port alone.
int listening_socket(const Endpoint& endpoint) {
  addrinfo hints{};
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(endpoint.port);
  if (getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found) == 0) {
    for (const addrinfo* address = found; address; address = address->ai_next) {
      const int listener = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, 0);
      if (listener < 0) continue;
      const int yes = 1;
      setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      if (bind(listener, address->ai_addr, address->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0) {
        freeaddrinfo(found);
        return listener;
      }
      close(listener);
    }
    freeaddrinfo(found);
  }
  throw std::runtime_error("can't listen on " + endpoint.host + ":" + port);
}

int port_of(int listener) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  const auto* as_ipv4 = reinterpret_cast<const sockaddr_in*>(&address);
  const auto* as_ipv6 = reinterpret_cast<const sockaddr_in6*>(&address);
  return ntohs(address.ss_family == AF_INET6 ? as_ipv6->sin6_port : as_ipv4->sin_port);
}

/// Threads that run jobs in the order they come.
class Workers {
 public:
  explicit Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
  }

  void post(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    posted_.notify_one();
  }

  /// Runs the jobs already posted, and then ends the threads.
  void finish() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
  }

 private:
  void work(std::stop_token stop) {
    for (;;) {
      std::unique_lock lock(mutex_);
      if (!posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      const std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;
};

}  // namespace

/// The library's daemon and what it calls back into.
class HttpServer::Daemon {
 public:
  Daemon(Backend& backend, const Endpoint& endpoint, int listener)
      : backend_(backend), deadline_(endpoint.arrival_deadline), max_connections_(endpoint.max_connections) {
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_LISTEN_SOCKET, listener, nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, intptr_t{kWatchers}, nullptr},
        // The library shares its limit out evenly among the watchers, and a watcher at its share takes no
        // more connections, which then wait unanswered; so each may hold them all, and the limit is kept
        // here, where those beyond it are closed at once.
        {MHD_OPTION_CONNECTION_LIMIT, intptr_t{endpoint.max_connections} * kWatchers, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, intptr_t{kMaxConnectionsPerAddress}, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, intptr_t{kConnectionMemory}, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, intptr_t{kIdleSeconds}, nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Daemon::on_connection), this},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Daemon::on_completed), this},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&Daemon::on_target), nullptr},
    };
    if (!endpoint.certificate.empty()) {
      if (MHD_is_feature_supported(MHD_FEATURE_TLS) != MHD_YES)
        throw std::runtime_error("this server was built without TLS");
      certificate_ = read_file(endpoint.certificate);
      private_key_ = read_file(endpoint.private_key);
      flags |= MHD_USE_TLS;
      options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, certificate_.data()});
      options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, private_key_.data()});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});

    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &Daemon::on_request, this, MHD_OPTION_ARRAY,
                               options.data(), MHD_OPTION_END);
    if (!daemon_) {
      close(listener);
      throw std::runtime_error("can't serve with that certificate and key");
    }
    sweeper_ = std::jthread([this](std::stop_token stop) { sweep(stop); });
  }

  /// Takes no more connections and starts no more requests, but lets those started finish and their answers
  /// go out, so that what the server did is what it said; the library would close the connections of answers
  /// not yet sent.
  ~Daemon() {
    // The library's threads may still hold the listening socket until they end: it stops listening now, so
    // that new connections are refused, and is closed only once they have ended.
    const MHD_socket listener = MHD_quiesce_daemon(daemon_);
    if (listener != MHD_INVALID_SOCKET) shutdown(listener, SHUT_RDWR);
    {
      std::unique_lock lock(mutex_);
      stopping_ = true;
      backend_.stop_waiting();
      answered_.wait_for(lock, kLastAnswers, [this] { return under_way_ == 0; });
    }
    sweeper_ = {};
    workers_.finish();
    readers_.finish();
    hashers_.finish();
    MHD_stop_daemon(daemon_);
    if (listener != MHD_INVALID_SOCKET) close(listener);
  }

 private:
  static void on_connection(void* self, MHD_Connection* connection, void** context,
                            MHD_ConnectionNotificationCode code) {
    static_cast<Daemon*>(self)->notice(connection, reinterpret_cast<Connection**>(context), code);
  }

  void notice(MHD_Connection* connection, Connection** context, MHD_ConnectionNotificationCode code) {
    const std::lock_guard lock(mutex_);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      *context = new Connection{
          .socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd};
      if (connections_.size() < max_connections_) {
        connections_.insert(*context);
      } else {
        shutdown((*context)->socket, SHUT_RDWR);
        (*context)->cut = true;
      }
    } else {
      connections_.erase(*context);
      delete *context;
    }
  }

  /// Called as the request line has come, before the library decodes its path.
  static void* on_target(void*, const char* target, MHD_Connection* connection) {
    Connection& arrival = connection_of(connection);
    const std::size_t size = std::strlen(target);
    arrival.target_end = target + size;
    if (size <= kLongestPath) arrival.target.assign(target, size);
    return nullptr;
  }

  /// The path to route: the target as sent, or nothing where the library handed it on cut at a NUL within
  /// it, and so ending short of the space before the version.
  static std::string path_of(MHD_Connection* connection, const char* version) {
    const Connection& arrival = connection_of(connection);
    const bool whole = arrival.target_end && version == arrival.target_end + 1;
    return whole ? arrival.target : "";
  }

  static void on_completed(void* self, MHD_Connection*, void** exchange, MHD_RequestTerminationCode) {
    const auto* ended = static_cast<Exchange*>(*exchange);
    if (ended && ended->handed) static_cast<Daemon*>(self)->answered();
    delete ended;
  }

  /// Its answer has gone out, or its client has gone.
  void answered() {
    {
      const std::lock_guard lock(mutex_);
      --under_way_;
    }
    answered_.notify_all();
  }

  static MHD_Result on_request(void* self, MHD_Connection* connection, const char*, const char* method,
                               const char* version, const char* data, size_t* size, void** exchange) {
    return static_cast<Daemon*>(self)->answer(connection, method, version, data, *size,
                                              reinterpret_cast<Exchange**>(exchange));
  }

  /// Called when the headers have come, with each piece of the body, at its end, and once more when the
  /// backend has answered.
  MHD_Result answer(MHD_Connection* connection, const char* method, const char* version, const char* data,
                    size_t& size, Exchange** exchange) {
    if (!*exchange) return begin(connection, method, version, exchange);
    Exchange& request = **exchange;
    if (request.response) return reply(connection, *request.response);
    if (size > 0) {
      request.too_large = request.too_large || request.body.size() + size > kMaxBodySize;
      if (!request.too_large) request.body.append(data, size);
      size = 0;
      return MHD_YES;
    }
    if (request.too_large) return refuse(connection, kTooLarge, "the body is too large");
    if (request.compressed) {
      std::optional<std::string> body = inflated(request.body);
      if (!body) return refuse(connection, kTooLarge, "the body is too large or broken");
      request.body = std::move(*body);
    }
    return dispatch(connection, request);
  }

  /// Turns down, before its body is read, whatever is not a plain POST.
  MHD_Result begin(MHD_Connection* connection, const std::string& method, const char* version,
                   Exchange** exchange) {
    const std::string type = header(connection, MHD_HTTP_HEADER_CONTENT_TYPE);
    const std::string encoding = header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING);
    if (method != MHD_HTTP_METHOD_POST || type.starts_with("multipart/form-data"))
      return refuse(connection, kBadRequest, "a request is a POST of JSON");
    if (!encoding.empty() && encoding != "identity" && encoding != "gzip" && encoding != "deflate")
      return refuse(connection, kBadRequest, "a body is sent plain, gzipped or deflated");
    if (!framed_one_way(connection))
      return refuse(connection, kBadRequest, "a body has one Content-Length, or comes in chunks alone");
    *exchange =
        new Exchange{.request = {path_of(connection, version), header(connection, kClientIdHeader),
                                 header(connection, kClientTokenHeader), header(connection, kSessionHeader),
                                 "", address_of(connection), connection_of(connection).opened},
                     .body = "",
                     .compressed = !encoding.empty() && encoding != "identity",
                     .too_large = false,
                     .response = std::nullopt};
    return MHD_YES;
  }

  /// Hands a request that has come whole to a worker, so that no hash or write holds up the others.
  MHD_Result dispatch(MHD_Connection* connection, Exchange& request) {
    const std::lock_guard lock(mutex_);
    Connection& arrival = connection_of(connection);
    // Cut by the sweep as its last byte came: no answer can reach the client, so nothing is run.
    if (arrival.cut) return MHD_NO;
    arrival.arrived = true;
    request.request.body = std::move(request.body);
    if (stopping_) return refuse(connection, kStopping, kNotStarted);
    MHD_suspend_connection(connection);
    request.handed = true;
    ++under_way_;
    work_for_.at(work_of(request.request.path))->post([this, connection, &request] {
      if (starts())
        request.response = backend_.handle(request.request);
      else
        request.response = Refusal(kStopping, kNotStarted).response();
      MHD_resume_connection(connection);
    });
    return MHD_YES;
  }

  /// Whether a request waiting for a worker may still be run.
  bool starts() {
    const std::lock_guard lock(mutex_);
    return !stopping_;
  }

  /// Cuts each connection whose request has not come whole by its deadline, however busy it has been.
  void sweep(std::stop_token stop) {
    std::mutex unused;
    std::condition_variable_any never;
    for (std::unique_lock nap(unused); !stop.stop_requested();
         never.wait_for(nap, stop, kSweepInterval, [] { return false; })) {
      const std::lock_guard lock(mutex_);
      const auto too_old = Clock::now() - deadline_;
      for (Connection* connection : connections_)
        if (!connection->arrived && !connection->cut && connection->opened < too_old) {
          shutdown(connection->socket, SHUT_RDWR);
          connection->cut = true;
        }
    }
  }

  Backend& backend_;
  const std::chrono::milliseconds deadline_;
  const std::size_t max_connections_;
  std::string certificate_;
  std::string private_key_;
  std::mutex mutex_;
  std::set<Connection*> connections_;
  bool stopping_ = false;
  unsigned under_way_ = 0;  ///< Requests handed to workers whose answers have not gone out.
  std::condition_variable answered_;
  Workers workers_{kWorkers};
  Workers readers_{kReadWorkers};
  Workers hashers_{kHashers};
  const std::map<Work, Workers*> work_for_{
      {Work::kReads, &readers_}, {Work::kWrites, &workers_}, {Work::kHashes, &hashers_}};
  MHD_Daemon* daemon_ = nullptr;
  std::jthread sweeper_;
};

HttpServer::HttpServer(Backend& backend, const Endpoint& endpoint) {
  if (endpoint.certificate.empty() && !is_loopback(endpoint.host))
    throw std::runtime_error("plain http is only for loopback: give --cert and --key");
  backend.finish_opening();  // Else the first unknown name would wait for the decoy, and take twice as long.
  const int listener = listening_socket(endpoint);
  port_ = port_of(listener);
  daemon_ = std::make_unique<Daemon>(backend, endpoint, listener);
}

HttpServer::~HttpServer() = default;

}  // namespace backend
