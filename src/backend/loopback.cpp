/*
 * Judges the host by its text alone, without a name lookup; any IPv4 address starting with 127
 * passes.
 */
#include "backend/loopback.h"

#include <arpa/inet.h>

namespace backend {

bool is_loopback(const std::string& host) {
  in_addr ipv4{};
  return host == "localhost" || host == "::1" ||
         (inet_pton(AF_INET, host.c_str(), &ipv4) == 1 && ntohl(ipv4.s_addr) >> 24 == 127);
}

}  // namespace backend
