#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A real studio-server on a free loopback port, ready once constructed.
class ServerProcess {
 public:
  /// With `files`, the server may open no more than that many. `environment` holds variables, NAME=value,
  /// that it has beside this process's.
  explicit ServerProcess(const std::string& database, std::vector<std::string> arguments = {}, int files = 0,
                         std::vector<std::string> environment = {});
  /// Expects a server that is still running to end cleanly on SIGTERM.
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;

  const std::string& url() const { return url_; }
  pid_t pid() const { return process_; }
  /// Sends the signal and returns the process's wait status.
  int stop(int signal);

 private:
  pid_t process_ = 0;
  std::string url_;
};
