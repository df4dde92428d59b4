/*
 * Runs the server as a child process and learns its address from the first line it prints. The
 * constructor prepares arguments and environment, forks, and waits on a pipe for that line.
 * Stopping sends a signal, reaps the child and forgets its id, so the destructor stops only a
 * server that is still running, and expects it to exit with 0.
 */
#include "server_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

/// The pointers that exec takes, to the strings, ending in null.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  // These point into the strings themselves, so the vector must not change until exec has used
  // them.
  for (std::string& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& database, std::vector<std::string> arguments, int files,
                             std::vector<std::string> environment) {
  arguments.insert(arguments.begin(), {STUDIO_SERVER_PATH, "--db", database, "--listen", "127.0.0.1:0"});
  const std::vector<char*> argv = pointers_to(arguments);
  const std::size_t given = environment.size();
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view inherited = *variable;
    // The name keeps its '=', so a given "PATH=/a" replaces the inherited PATH but not PATHEXT.
    const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
    if (std::none_of(environment.begin(), environment.begin() + given,
                     [&](const std::string& set) { return set.starts_with(name); }))
      environment.emplace_back(inherited);
  }
  const std::vector<char*> envp = pointers_to(environment);

  int output[2];
  // Both ends close at exec; only the copy that dup2 makes as standard output stays open in the
  // server.
  if (pipe2(output, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
    throw std::runtime_error("can't start a process");
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    dup2(output[1], STDOUT_FILENO);
    const rlimit few{static_cast<rlim_t>(files), static_cast<rlim_t>(files)};
    if (files > 0) setrlimit(RLIMIT_NOFILE, &few);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // While this end stayed open, a server that died early would leave the read below waiting
  // forever.
  close(output[1]);
  std::string line;
  for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
  close(output[0]);

  if (!line.starts_with("listening on ")) throw std::runtime_error("the server did not start");
  url_ = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
  if (process_ == 0) return;
  EXPECT_EQ(stop(SIGTERM), 0);
}

int ServerProcess::stop(int signal) {
  int status = 0;
  kill(process_, signal);
  waitpid(std::exchange(process_, 0), &status, 0);
  return status;
}
