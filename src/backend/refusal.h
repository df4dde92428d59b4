#pragma once

#include <stdexcept>
#include <string>

#include "backend/message.h"

namespace backend {

/// Why a request failed: an HTTP status, and a name by which clients tell the cases apart.
struct Reason {
  int status;
  const char* name;
};

inline constexpr Reason kBadRequest{400, "bad_request"};
inline constexpr Reason kBadNickname{400, "bad_nickname"};
inline constexpr Reason kBadPassword{400, "bad_password"};
inline constexpr Reason kBadBirthDate{400, "bad_birth_date"};
inline constexpr Reason kWrongClient{401, "wrong_client"};
inline constexpr Reason kWrongNameOrPassword{401, "wrong_name_or_password"};
inline constexpr Reason kNoSession{401, "no_session"};
inline constexpr Reason kForbidden{403, "forbidden"};
inline constexpr Reason kNotFound{404, "not_found"};
inline constexpr Reason kTooLate{408, "too_late"};
inline constexpr Reason kNameTaken{409, "name_taken"};
/// The pool would pass 2^53 either way, beyond which it can't keep every whole yuan of a move.
inline constexpr Reason kPoolLimit{409, "pool_limit"};
inline constexpr Reason kTooLarge{413, "too_large"};
inline constexpr Reason kTooManyAttempts{429, "too_many_attempts"};
inline constexpr Reason kTooManyRegistrations{429, "too_many_registrations"};
inline constexpr Reason kServerFault{500, "server_fault"};
inline constexpr Reason kStopping{503, "stopping"};  ///< The server is stopping and did not start it.

/// Thrown to turn a request down. The message is sent to the client and never quotes the request.
class Refusal : public std::runtime_error {
 public:
  Refusal(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}

  Response response() const;

 private:
  Reason reason_;
};

}  // namespace backend
