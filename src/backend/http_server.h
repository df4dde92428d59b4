#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/backend.h"
#include "backend/loopback.h"

namespace backend {

/// Where a server listens, and with which PEM files; without them it speaks plain HTTP.
struct Endpoint {
  std::string host = "127.0.0.1";
  int port = 0;  ///< 0 picks a free one.
  std::string certificate{};
  std::string private_key{};
  /// From a connection's first byte to the end of its request's body; then it is cut.
  std::chrono::milliseconds arrival_deadline = std::chrono::seconds{10};
  /// Connections at once; those beyond are closed as they come.
  unsigned max_connections = 10'000;
};

/// Serves a backend over HTTP or HTTPS to strangers: a few threads watch the connections, and others run
/// the requests that have arrived whole. Slow, idle, greedy or crowding clients are cut.
class HttpServer {
 public:
  /// Throws std::runtime_error if the address or the certificate can't be used.
  HttpServer(Backend& backend, const Endpoint& endpoint);
  /// Takes no more requests, and turns down with a 503, `stopping`, those it has not started; lets those it
  /// has started finish, and sends their answers.
  ~HttpServer();

  int port() const { return port_; }

 private:
  class Daemon;

  std::unique_ptr<Daemon> daemon_;
  int port_ = 0;
};

}  // namespace backend
