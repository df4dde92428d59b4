#pragma once

#include <string>
#include <string_view>

#include "apps/playtest/driver.h"

namespace playtest {

/// Carries out one command line and returns its answer, one line of JSON. A bad line answers an error.
std::string answer(Driver& driver, std::string_view line);

}  // namespace playtest
