#include "platform/online/http_client/http_client.h"

#include <httplib.h>

#include <array>
#include <atomic>
#include <csignal>
#include <future>
#include <mutex>

namespace online {
namespace {

constexpr std::size_t kMaxAnswerSize = 1 << 20;
constexpr std::chrono::milliseconds kAbortCheckInterval{10};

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

/// Why no answer came, with what the TLS library says: the certificate check's verdict, or its last error.
std::string why_unanswered(const httplib::ClientImpl& client, httplib::Error error) {
  std::string why = "no answer from the server: " + httplib::to_string(error);
  const auto* secure = dynamic_cast<const httplib::SSLClient*>(&client);
  if (!secure) return why;
  if (const long verdict = secure->get_openssl_verify_result(); verdict != X509_V_OK)
    return why + ": " + X509_verify_cert_error_string(verdict);
  if (const unsigned long code = ERR_get_error(); code != 0) {
    std::array<char, 256> text{};
    ERR_error_string_n(code, text.data(), text.size());
    return why + ": " + text.data();
  }
  return why;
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
    if (!result) throw unreachable(why_unanswered(*client, result.error()));
    return {result->status, body};
  }

  const Address address_;
  const HttpOptions options_;
  std::atomic<bool> aborted_ = false;
};

}  // namespace
}  // namespace online

extern "C" online::Transport* studio_make_http_client(const online::Address& address,
                                                      const online::HttpOptions& options) {
  return new online::HttpTransport(address, options);
}
