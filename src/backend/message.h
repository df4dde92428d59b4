#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace backend {

inline constexpr std::size_t kMaxBodySize = 4096;

/// Over HTTP a request is a POST, with these headers for its credentials.
inline constexpr char kClientIdHeader[] = "X-Client-Id";
inline constexpr char kClientTokenHeader[] = "X-Client-Token";
inline constexpr char kSessionHeader[] = "X-Session";

/// A call to the backend, the same whether it is embedded or behind a server.
struct Request {
  std::string path;
  std::string client_id;
  std::string client_token;
  std::string session;    ///< The login's token, or empty.
  std::string body;       ///< A JSON object.
  std::string address{};  ///< The client's IP address; empty when the backend is embedded.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();  ///< Its first byte.
};

/// A request that carries this build's client id and token.
Request make_request(const std::string& path, const std::string& session, const std::string& body);

/// The backend's answer: status 200 with the result, or another with a reason and a message.
struct Response {
  int status = 0;
  std::string body;  ///< A JSON object.
};

}  // namespace backend
