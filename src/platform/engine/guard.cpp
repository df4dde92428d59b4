/*
 * Sorts a reported error by its dynamic type, so classes derived from Mishap stay out of the
 * atomic count too.
 */
#include "platform/engine/guard.h"

#include <atomic>

#include "platform/engine/log.h"

namespace engine {
namespace {

std::atomic<int> caught{0};

}  // namespace

void report(const std::exception& error) {
  if (dynamic_cast<const Mishap*>(&error)) return log::warning(error.what());
  ++caught;
  log::error(error.what());
}

int errors_caught() { return caught; }

}  // namespace engine
