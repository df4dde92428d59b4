#pragma once

#include <string_view>

/// The developer log, on standard error. Safe to call from any thread.
namespace engine::log {

/// Lets `info` lines through; they are dropped by default.
void set_verbose(bool verbose);

void info(std::string_view line);

/// Always shown, as are errors: something went wrong that the game expects now and then.
void warning(std::string_view line);

/// Always shown.
void error(std::string_view line);

}  // namespace engine::log
