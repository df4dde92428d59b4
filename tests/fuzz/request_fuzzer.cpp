// A libFuzzer entry over the backend. An input is a path, a line break and a body; it is sent with a
// valid session, and whatever it says the backend must not crash or blame itself.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend/backend.h"

namespace {

backend::Response send(const std::string& path, const std::string& session, const std::string& body) {
  static backend::Backend instance({.hash_cost = backend::HashCost::kMinimum});
  return instance.handle(backend::make_request(path, session, body));
}

std::string new_session() {
  static int users = 0;
  const nlohmann::json user = {{"nickname", "fuzzer-" + std::to_string(++users)},
                               {"password", "secret"},
                               {"birth_year", 2000},
                               {"birth_month", 1},
                               {"birth_day", 1}};
  return nlohmann::json::parse(send("/v1/register", "", user.dump()).body).at("token");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::string session = new_session();
  const std::string input(data, data + size);
  const std::size_t line_break = input.find('\n');
  if (line_break == std::string::npos) return 0;

  const std::string path = input.substr(0, line_break);
  const backend::Response response = send(path, session, input.substr(line_break + 1));
  if (response.status >= 500 || !nlohmann::json::accept(response.body)) std::abort();
  if (path == "/v1/logout" && response.status == 200) session = new_session();
  return 0;
}
