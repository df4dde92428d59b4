/*
 * Renders a Refusal as a Response: the reason's status, its name and the message as JSON.
 */
#include "backend/refusal.h"

#include <nlohmann/json.hpp>

namespace backend {

Response Refusal::response() const {
  return {reason_.status, nlohmann::json{{"reason", reason_.name}, {"message", what()}}.dump()};
}

}  // namespace backend
