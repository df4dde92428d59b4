/*
 * Checks a request's size and client before routing it to the store, and turns a Refusal or
 * standard exception thrown on the way into the response.
 */
#include "backend/backend.h"

#include "backend/refusal.h"
#include "backend/routes.h"
#include "backend/secrets.h"
#include "settings.h"

namespace backend {

Response Backend::handle(const Request& request) {
  try {
    // A body of exactly kMaxBodySize passes; a larger one is refused before its credentials are
    // compared.
    if (request.body.size() > kMaxBodySize) throw Refusal(kTooLarge, "the body is too large");
    if (request.client_id != settings::kClientId ||
        !same_secret(request.client_token, settings::kClientToken))
      throw Refusal(kWrongClient, "wrong client id or token");
    return {200, route(store_, request)};
  } catch (const Refusal& refusal) {
    return refusal.response();
  } catch (const std::exception& fault) {
    return Refusal(kServerFault, fault.what()).response();
  }
}

}  // namespace backend
