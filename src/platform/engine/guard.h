#pragma once

#include <exception>

namespace engine {

/// Logs and counts an error that ended a handler or a routine step.
void report(const std::exception& error);

/// How many errors have been reported since the program started.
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
