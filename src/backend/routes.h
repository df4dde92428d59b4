#pragma once

#include <string>
#include <string_view>

#include "backend/message.h"
#include "backend/store.h"

namespace backend {

/// Runs the operation that the request's path names and returns its result as JSON, or throws a Refusal.
std::string route(Store& store, const Request& request);

/// What a route costs, by which a server gives it a worker.
enum class Work {
  kReads,   ///< Which a stalled disk doesn't hold up.
  kWrites,  ///< Each waits until it is on disk.
  kHashes,  ///< A password: a core and 64 MiB for about a tenth of a second, and then a write.
};

/// What the route at that path does; an unknown path only reads.
Work work_of(std::string_view path);

}  // namespace backend
