/*
 * Turns typed calls into JSON requests to the backend, and its JSON answers back into structs. An
 * operation names a path and its arguments, and call() does the rest: it encodes them, sends them
 * through the transport, parses the body, and either returns the wanted part or throws CloudError.
 * The client holds nothing but the transport, so threads that call it at once share no other state
 * here and it needs no lock.
 */
#include "platform/online/cloud_client.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "backend/refusal.h"

namespace online {

// The field names are the JSON keys, so renaming a field changes what is read from an answer. A
// key that an answer lacks makes the conversion throw, which call() reports as kServerFault.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BirthDate, year, month, day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(User, id, username, nickname, avatar, birth_date)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Session, token, user)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoardEntry, rank, value, username)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BankRecord, Money2, Lixi, Zixun1, Zixun2, Zixun3)

namespace {

using Json = nlohmann::json;
using Reason = CloudError::Reason;

constexpr char kNoToken[] = "";

// Joins the backend's reasons to the client's by the name that is sent. A name without a row
// reaches callers as kServerFault, and kTooLarge shares kBadRequest, so callers can't tell those
// two apart.
constexpr std::pair<backend::Reason, Reason> kReasons[] = {
    {backend::kNameTaken, Reason::kNameTaken},
    {backend::kWrongNameOrPassword, Reason::kWrongNameOrPassword},
    {backend::kTooManyAttempts, Reason::kTooManyAttempts},
    {backend::kBadNickname, Reason::kBadNickname},
    {backend::kBadPassword, Reason::kBadPassword},
    {backend::kBadBirthDate, Reason::kBadBirthDate},
    {backend::kNoSession, Reason::kNoSession},
    {backend::kWrongClient, Reason::kWrongClient},
    {backend::kForbidden, Reason::kForbidden},
    {backend::kNotFound, Reason::kNotFound},
    {backend::kPoolLimit, Reason::kPoolLimit},
    {backend::kBadRequest, Reason::kBadRequest},
    {backend::kTooLarge, Reason::kBadRequest},
};

Reason reason_named(const std::string& name) {
  for (const auto& [sent, reason] : kReasons)
    if (name == sent.name) return reason;
  return Reason::kServerFault;
}

// The JSON library's messages quote their input, which may be a secret, so none is passed on.

std::string encode(const Json& arguments) {
  try {
    return arguments.dump();
  } catch (const Json::exception&) {
    throw CloudError(Reason::kBadRequest, 0, "a text is not UTF-8");
  }
}

/// Makes a request and reads a Result from the answer, or from the part of it that `pointer` names.
template <typename Result = Json>
Result call(Transport& transport, const char* path, const std::string& token, const Json& arguments,
            const char* pointer = "") {
  // Arguments are encoded before anything is sent, so a text that is not UTF-8 fails with code 0
  // and no request is made. The transport's own errors pass through untouched, being thrown
  // outside the try.
  const auto [status, body] = transport.send(backend::make_request(path, token, encode(arguments)));
  try {
    // The body is parsed before the status is looked at: a 502 with an HTML page for a body
    // becomes kServerFault with code 502.
    const Json answer = Json::parse(body);
    // The catch below takes only the JSON library's exceptions, so this error leaves as it is,
    // unless the answer lacks a reason or a message.
    if (status != 200) throw CloudError(reason_named(answer.at("reason")), status, answer.at("message"));
    return answer.at(Json::json_pointer(pointer)).get<Result>();
  } catch (const Json::exception&) {
    throw CloudError(Reason::kServerFault, status, "the server's answer makes no sense");
  }
}

}  // namespace

// The transport must not be null: each method dereferences it without a test.
CloudClient::CloudClient(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

Session CloudClient::register_user(const std::string& nickname, const std::string& password,
                                   BirthDate birth_date) {
  return call<Session>(*transport_, "/v1/register", kNoToken,
                       {{"nickname", nickname},
                        {"password", password},
                        {"birth_year", birth_date.year},
                        {"birth_month", birth_date.month},
                        {"birth_day", birth_date.day}});
}

Session CloudClient::log_in(const std::string& nickname, const std::string& password) {
  return call<Session>(*transport_, "/v1/login", kNoToken, {{"nickname", nickname}, {"password", password}});
}

void CloudClient::log_out(const std::string& token) {
  // The answer is dropped, but it must still be JSON: a 200 with an empty body throws
  // kServerFault.
  call(*transport_, "/v1/logout", token, Json::object());
}

User CloudClient::current_user(const std::string& token) {
  return call<User>(*transport_, "/v1/user", token, Json::object());
}

User CloudClient::save_user_keys(const std::string& token, const std::map<std::string, std::string>& keys) {
  // The map becomes an object within an object: an avatar "a" is sent as {"keys": {"avatar":
  // "a"}}.
  return call<User>(*transport_, "/v1/user/save", token, {{"keys", keys}});
}

void CloudClient::update_statistics(const std::string& token, const std::map<std::string, double>& values,
                                    bool overwrite) {
  call(*transport_, "/v1/statistics/update", token, {{"values", values}, {"overwrite", overwrite}});
}

std::vector<BoardEntry> CloudClient::top_entries(const std::string& statistic, int skip, int limit) {
  return call<std::vector<BoardEntry>>(*transport_, "/v1/statistics/top", kNoToken,
                                       {{"statistic", statistic}, {"skip", skip}, {"limit", limit}},
                                       "/entries");
}

std::vector<BoardEntry> CloudClient::entries_around(const std::string& token, const std::string& statistic,
                                                    int limit) {
  return call<std::vector<BoardEntry>>(*transport_, "/v1/statistics/around", token,
                                       {{"statistic", statistic}, {"limit", limit}}, "/entries");
}

std::vector<BankRecord> CloudClient::query_bank(const std::string& name) {
  return call<std::vector<BankRecord>>(*transport_, "/v1/bank/query", kNoToken, {{"name", name}}, "/records");
}

void CloudClient::increment_bank(const std::string& token, std::string_view record_id, const std::string& key,
                                 double amount) {
  call(*transport_, "/v1/bank/increment", token, {{"id", record_id}, {"key", key}, {"amount", amount}});
}

void CloudClient::abort() { transport_->abort(); }

}  // namespace online
