#pragma once

#include <string>

#include "platform/online/cloud_types.h"
#include "platform/online/transport.h"

// The HTTP client is a library of its own, which the game loads for the first server that it talks to: it
// brings the TLS library, which a game that plays alone never needs to load. `http_transport` loads it.

namespace online {

/// Where a server is.
struct Address {
  bool secure;
  std::string host;
  int port;
};

/// The function that the library exports, under the name `kMakeHttpClient`.
using MakeHttpClient = Transport*(const Address& address, const HttpOptions& options);
inline constexpr char kMakeHttpClient[] = "studio_make_http_client";

inline CloudError unreachable(const std::string& why) { return {CloudError::Reason::kUnreachable, 0, why}; }

}  // namespace online
