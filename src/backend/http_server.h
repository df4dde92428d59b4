#pragma once

#include <future>
#include <memory>
#include <string>

#include "backend/backend.h"
#include "backend/loopback.h"

namespace httplib {
class Server;
}

namespace backend {

/// Where a server listens, and with which PEM files; without them it speaks plain HTTP.
struct Endpoint {
  std::string host = "127.0.0.1";
  int port = 0;  ///< 0 picks a free one.
  std::string certificate{};
  std::string private_key{};
};

/// Serves a backend over HTTP or HTTPS, on threads of its own, for as long as it lives.
class HttpServer {
 public:
  /// Throws std::runtime_error if the address or the certificate can't be used.
  HttpServer(Backend& backend, const Endpoint& endpoint);
  /// Lets the requests under way finish.
  ~HttpServer();

  int port() const { return port_; }

 private:
  void bind(const Endpoint& endpoint);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::future<void> listening_;
};

}  // namespace backend
