#pragma once

#include <string>

#include "backend/message.h"
#include "backend/store.h"

namespace backend {

/// Runs the operation that the request's path names and returns its result as JSON, or throws a Refusal.
std::string route(Store& store, const Request& request);

}  // namespace backend
