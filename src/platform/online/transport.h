#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/message.h"
#include "backend/options.h"

namespace online {

/// Carries requests to a backend. Any number of threads may use one at once.
class Transport {
 public:
  virtual ~Transport() = default;

  /// Waits for the answer, whatever its status; throws CloudError when there is none.
  virtual backend::Response send(const backend::Request& request) = 0;

  /// For quitting: stops waiting for the network, and fails every later request.
  virtual void abort() = 0;
};

/// Runs the backend inside this process. Throws CloudError if its database can't be opened.
std::unique_ptr<Transport> embedded_transport(const backend::Options& options);

/// How to talk to a server.
struct HttpOptions {
  std::chrono::milliseconds time_limit{10'000};  ///< For a whole request.
  std::string trusted_certificates{};            ///< A PEM file to trust in place of the system's.
};

/// Talks to the server at "https://HOST[:PORT]". Throws CloudError for any other form of address,
/// except that "http://" will do for this machine's loopback.
std::unique_ptr<Transport> http_transport(const std::string& url, const HttpOptions& options = {});

}  // namespace online
