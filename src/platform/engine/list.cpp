/*
 * Turns a bad index into a std::out_of_range that names index and size.
 */
#include "platform/engine/list.h"

#include <stdexcept>

#include "platform/engine/format.h"

namespace engine {

void throw_bad_index(int index, int size) {
  throw std::out_of_range(cat("index ", index, " is outside a list of ", size));
}

}  // namespace engine
