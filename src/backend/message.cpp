/*
 * Fills a Request from the build's settings, leaving address empty and started at the moment of
 * the call.
 */
#include "backend/message.h"

#include "settings.h"

namespace backend {

Request make_request(const std::string& path, const std::string& session, const std::string& body) {
  return {path, std::string(settings::kClientId), std::string(settings::kClientToken), session, body};
}

}  // namespace backend
