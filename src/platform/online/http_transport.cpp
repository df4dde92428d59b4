/*
 * Makes a Transport for a server's address with a client library that is loaded on first use; the
 * address is checked first, so a bad one fails before anything is loaded.
 */
#include <dlfcn.h>

#include <filesystem>
#include <regex>

#include "backend/loopback.h"
#include "platform/online/http_client/http_client.h"

namespace online {
namespace {

Address parse_address(const std::string& url) {
  const std::regex form(R"(http(s)?://(?:([\w.-]+)|\[([\da-fA-F:]+)\])(?::(\d{1,5}))?/?)");
  std::smatch parts;
  if (!std::regex_match(url, parts, form)) throw unreachable("a server's address is https://HOST[:PORT]");
  const bool secure = parts[1].matched;
  const int usual_port = secure ? 443 : 80;
  // Either the name or the bracketed IPv6 group has matched and the other is empty, so joining
  // them gives the host. Without a port, https gets 443.
  Address address{secure, parts[2].str() + parts[3].str(),
                  parts[4].matched ? std::stoi(parts[4]) : usual_port};
  // The pattern lets five digits through, so up to 99999.
  if (address.port > 65535) throw unreachable("the server's port is out of range");
  if (!secure && !backend::is_loopback(address.host)) throw unreachable("plain http is only for loopback");
  return address;
}

/// Loads the client's library the first time, from its place beside the program's folder. It stays loaded.
MakeHttpClient* http_client() {
  // Made once, while other threads wait for it. If loading throws, nothing is stored and the next
  // call tries again.
  static MakeHttpClient* const make = [] {
    const auto library = std::filesystem::read_symlink("/proc/self/exe").parent_path() / STUDIO_HTTP_CLIENT;
    void* loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* found = loaded ? reinterpret_cast<MakeHttpClient*>(dlsym(loaded, kMakeHttpClient)) : nullptr;
    if (!found) throw unreachable(std::string("the HTTP client can't be loaded: ") + dlerror());
    return found;
  }();
  return make;
}

}  // namespace

std::unique_ptr<Transport> http_transport(const std::string& url, const HttpOptions& options) {
  const Address address = parse_address(url);
  return std::unique_ptr<Transport>(http_client()(address, options));
}

}  // namespace online
