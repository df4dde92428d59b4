#include "backend/http_server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "backend/refusal.h"

namespace backend {
namespace {

using Handled = httplib::Server::HandlerResponse;

std::unique_ptr<httplib::Server> make_server(const Endpoint& endpoint) {
  if (endpoint.certificate.empty()) return std::make_unique<httplib::Server>();
  auto server =
      std::make_unique<httplib::SSLServer>(endpoint.certificate.c_str(), endpoint.private_key.c_str());
  if (!server->is_valid()) throw std::runtime_error("can't use the certificate and key");
  return server;
}

void reply(httplib::Response& http, const Response& response) {
  if (response.status >= 500) std::fprintf(stderr, "%s\n", response.body.c_str());
  http.status = response.status;
  http.set_content(response.body, "application/json");
}

/// Turns down, before its body is read, whatever is not a plain POST.
Handled screen(const httplib::Request& http, httplib::Response& answer) {
  if (http.method == "POST" && !http.is_multipart_form_data()) return Handled::Unhandled;
  reply(answer, Refusal(kBadRequest, "a request is a POST of JSON").response());
  return Handled::Handled;
}

Response serve(Backend& backend, const httplib::Request& http, const httplib::ContentReader& read_body) {
  Request request{http.path, http.get_header_value(kClientIdHeader),
                  http.get_header_value(kClientTokenHeader), http.get_header_value(kSessionHeader), ""};
  // Counted here, since the library's own limit misses a chunked or compressed body.
  const bool whole = read_body([&](const char* data, std::size_t size) {
    return request.body.append(data, size).size() <= kMaxBodySize;
  });
  if (!whole && request.body.size() <= kMaxBodySize)
    return Refusal(kBadRequest, "the body is cut short").response();
  return backend.handle(request);
}

}  // namespace

HttpServer::HttpServer(Backend& backend, const Endpoint& endpoint) : server_(make_server(endpoint)) {
  if (endpoint.certificate.empty() && !is_loopback(endpoint.host))
    throw std::runtime_error("plain http is only for loopback: give --cert and --key");
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
  server_->set_pre_routing_handler(screen);
  server_->Post(".*", [&backend](const httplib::Request& http, httplib::Response& answer,
                                 const httplib::ContentReader& read_body) {
    reply(answer, serve(backend, http, read_body));
  });
  bind(endpoint);
  listening_ = std::async(std::launch::async, [this] { server_->listen_after_bind(); });
}

HttpServer::~HttpServer() {
  // A stop that comes before the listening has begun is ignored.
  while (!server_->is_running())
    if (listening_.wait_for(std::chrono::milliseconds{1}) == std::future_status::ready) return;
  server_->stop();
  listening_.wait();
}

void HttpServer::bind(const Endpoint& endpoint) {
  // The library's own options would let a second server share the port unnoticed.
  int listener = -1;
  server_->set_socket_options([&listener](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listener = socket;
  });
  if (endpoint.port == 0)
    port_ = server_->bind_to_any_port(endpoint.host);
  else if (server_->bind_to_port(endpoint.host, endpoint.port))
    port_ = endpoint.port;
  server_->set_socket_options(nullptr);

  if (port_ <= 0)
    throw std::runtime_error("can't listen on " + endpoint.host + ":" + std::to_string(endpoint.port));
  listen(listener, SOMAXCONN);  // Its queue of five would make a burst of players wait a second.
}

}  // namespace backend
