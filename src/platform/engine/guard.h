#pragma once

#include <exception>
#include <stdexcept>

namespace engine {

/// A failure that the game expects now and then, such as a request that finds no server. It ends its handler
/// or routine step like any other, but is logged as a warning and not counted.
class Mishap : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Logs and counts an error that ended a handler or a routine step; a mishap is only logged.
void report(const std::exception& error);

/// How many errors other than mishaps have been reported since the program started.
int errors_caught();

/// The error boundary: runs `work`, and an exception ends nothing else. Returns whether it ran to its end.
template <class Work>
bool guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    report(error);
    return false;
  }
}

}  // namespace engine
