#include <httplib.h>

#include <atomic>
#include <csignal>
#include <future>
#include <mutex>
#include <regex>

#include "backend/http_server.h"
#include "platform/online/cloud_types.h"
#include "platform/online/transport.h"

namespace online {
namespace {

constexpr std::size_t kMaxAnswerSize = 1 << 20;
constexpr std::chrono::milliseconds kAbortCheckInterval{10};

CloudError unreachable(const std::string& why) { return {CloudError::Reason::kUnreachable, 0, why}; }

/// Where a server is.
struct Address {
  bool secure;
  std::string host;
  int port;
};

Address parse_address(const std::string& url) {
  const std::regex form(R"(http(s)?://(?:([\w.-]+)|\[([\da-fA-F:]+)\])(?::(\d{1,5}))?/?)");
  std::smatch parts;
  if (!std::regex_match(url, parts, form)) throw unreachable("a server's address is https://HOST[:PORT]");
  const bool secure = parts[1].matched;
  const int usual_port = secure ? 443 : 80;
  Address address{secure, parts[2].str() + parts[3].str(),
                  parts[4].matched ? std::stoi(parts[4]) : usual_port};
  if (address.port > 65535) throw unreachable("the server's port is out of range");
  if (!secure && !backend::is_loopback(address.host)) throw unreachable("plain http is only for loopback");
  return address;
}

/// Lets another thread cut a connection at any stage. The library's own stop() would first wait for the
/// connection and its TLS handshake to be made.
class Cutter {
 public:
  ~Cutter() {
    if (socket_ >= 0) close(socket_);
  }

  void watch(int socket) {
    const std::lock_guard lock(mutex_);
    if (socket_ >= 0) close(socket_);
    socket_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);  // A copy, which stays ours when the library closes its own.
  }

  void cut() {
    const std::lock_guard lock(mutex_);
    if (socket_ >= 0) shutdown(socket_, SHUT_RDWR);
  }

 private:
  std::mutex mutex_;
  int socket_ = -1;
};

/// Makes a write to a closed connection fail on this thread, where it would end the program.
void block_broken_pipe_signal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Posts each request on a connection and thread of its own, while the caller watches the time.
class HttpTransport : public Transport {
 public:
  HttpTransport(const Address& address, const HttpOptions& options) : address_(address), options_(options) {}

  backend::Response send(const backend::Request& request) override {
    if (aborted_) throw unreachable("aborted");
    const auto deadline = std::chrono::steady_clock::now() + options_.time_limit;
    Cutter cutter;
    auto answer = std::async(std::launch::async, [&] { return post(request, cutter); });
    while (answer.wait_for(kAbortCheckInterval) != std::future_status::ready)
      if (aborted_ || std::chrono::steady_clock::now() >= deadline) cutter.cut();
    return answer.get();
  }

  void abort() override { aborted_ = true; }

 private:
  std::unique_ptr<httplib::ClientImpl> make_client() const {
    if (!address_.secure) return std::make_unique<httplib::ClientImpl>(address_.host, address_.port);
    auto client = std::make_unique<httplib::SSLClient>(address_.host, address_.port);
    client->enable_server_certificate_verification(true);
    client->set_ca_cert_path(options_.trusted_certificates);
    return client;
  }

  backend::Response post(const backend::Request& request, Cutter& cutter) const {
    block_broken_pipe_signal();
    const auto client = make_client();
    client->set_socket_options([&](int socket) { cutter.watch(socket); });
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(options_.time_limit);
    client->set_read_timeout(options_.time_limit);
    client->set_write_timeout(options_.time_limit);

    std::string body;
    httplib::Request http;
    http.method = "POST";
    http.path = request.path;
    http.body = request.body;
    http.set_header("Content-Type", "application/json");
    http.set_header(backend::kClientIdHeader, request.client_id);
    http.set_header(backend::kClientTokenHeader, request.client_token);
    http.set_header(backend::kSessionHeader, request.session);
    http.content_receiver = [&](const char* data, std::size_t size, auto, auto) {
      return body.append(data, size).size() <= kMaxAnswerSize;
    };

    const httplib::Result result = client->send(http);
    if (!result) throw unreachable("no answer from the server: " + httplib::to_string(result.error()));
    return {result->status, body};
  }

  const Address address_;
  const HttpOptions options_;
  std::atomic<bool> aborted_ = false;
};

}  // namespace

std::unique_ptr<Transport> http_transport(const std::string& url, const HttpOptions& options) {
  return std::make_unique<HttpTransport>(parse_address(url), options);
}

}  // namespace online
