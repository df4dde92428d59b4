// studio-server: the online backend, shared by many players.

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <regex>
#include <stdexcept>
#include <string>

#include "backend/backend.h"
#include "backend/http_server.h"

namespace {

void read_address(const std::string& address, backend::Endpoint& endpoint) {
  std::smatch parts;
  if (!std::regex_match(address, parts, std::regex(R"(\[?([^\[\]]+)\]?:(\d{1,5}))")) ||
      std::stoi(parts[2]) > 65535)
    throw std::runtime_error("--listen takes HOST:PORT");
  endpoint.host = parts[1];
  endpoint.port = std::stoi(parts[2]);
}

/// The server's files beside its connections: the database's, the listener, the watchers' own, and room to
/// spare.
constexpr rlim_t kOwnFiles = 256;

/// Each connection is a file; the usual soft limit of 1024 would turn players away long before the
/// server's own limit does. Where even all the files are too few, the server takes only as many connections
/// as it has files for: past its last file the library takes no more, and they would wait unanswered, where
/// the server's own limit closes them at once.
void allow_all_the_files(backend::Endpoint& endpoint) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_NOFILE, &files);  // What was allowed, should raising it have been refused.
  const rlim_t for_connections = files.rlim_cur > kOwnFiles ? files.rlim_cur - kOwnFiles : 1;
  endpoint.max_connections =
      static_cast<unsigned>(std::min<rlim_t>(endpoint.max_connections, for_connections));
}

void serve_until_signalled(const backend::Options& options, const backend::Endpoint& endpoint) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  backend::Backend backend(options);
  const backend::HttpServer server(backend, endpoint);
  const bool ipv6 = endpoint.host.find(':') != std::string::npos;
  std::cout << "listening on " << (endpoint.certificate.empty() ? "http://" : "https://")
            << (ipv6 ? "[" + endpoint.host + "]" : endpoint.host) << ':' << server.port() << std::endl;

  int ending = 0;
  sigwait(&endings, &ending);
}

}  // namespace

int main(int argc, char** argv) {
  backend::Options options;
  backend::Endpoint endpoint;
  std::string address;
  int write_deadline = static_cast<int>(options.write_deadline.count());
  int arrival_deadline = static_cast<int>(endpoint.arrival_deadline.count());

  CLI::App app("Serves the accounts, leaderboards and bank of One-Room Studio.", "studio-server");
  app.add_option("--db", options.database, "SQLite file, created when missing")
      ->type_name("FILE")
      ->required();
  app.add_option("--listen", address, "Port 0 picks a free one")->type_name("HOST:PORT")->required();
  auto* cert =
      app.add_option("--cert", endpoint.certificate, "PEM certificate chain")->check(CLI::ExistingFile);
  auto* key = app.add_option("--key", endpoint.private_key, "PEM private key")->check(CLI::ExistingFile);
  cert->needs(key);
  key->needs(cert);
  app.add_option("--write-deadline", write_deadline, "A write that took longer to arrive is turned down")
      ->type_name("MS")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--arrival-deadline", arrival_deadline, "A request that takes longer to arrive is cut")
      ->type_name("MS")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--max-connections", endpoint.max_connections)->check(CLI::PositiveNumber)->group("");
  CLI11_PARSE(app, argc, argv);
  options.write_deadline = std::chrono::milliseconds{write_deadline};
  endpoint.arrival_deadline = std::chrono::milliseconds{arrival_deadline};

  try {
    read_address(address, endpoint);
    allow_all_the_files(endpoint);
    serve_until_signalled(options, endpoint);
  } catch (const std::exception& error) {
    std::cerr << "studio-server: " << error.what() << '\n';
    return 1;
  }
}
