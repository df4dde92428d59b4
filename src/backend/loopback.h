#pragma once

#include <string>

namespace backend {

/// Whether a host is this machine. Only then may passwords travel without TLS.
bool is_loopback(const std::string& host);

}  // namespace backend
