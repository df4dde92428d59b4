#pragma once

#include <string>
#include <string_view>

#include "backend/message.h"
#include "backend/store.h"

namespace backend {

/// Runs the operation that the request's path names and returns its result as JSON, or throws a Refusal.
std::string route(Store& store, const Request& request);

/// Whether the route hashes a password, which takes a core and 64 MiB for about a tenth of a second.
bool hashes_password(std::string_view path);

}  // namespace backend
