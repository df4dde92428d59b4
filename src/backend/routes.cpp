#include "backend/routes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>

#include "backend/refusal.h"
#include "backend/validation.h"
#include "backend/written_number.h"

namespace backend {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Date, year, month, day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, rank, value, username)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BankRecord, Money2, Lixi, Zixun1, Zixun2, Zixun3)

namespace {

using Json = nlohmann::json;

/// A request as a route sees it: typed arguments, and the user who sent it.
class Call {
 public:
  Call(Store& store, const Request& request, bool writes, Deadline deadline)
      : store_(store),
        request_(request),
        writes_(writes),
        deadline_(deadline),
        body_(Json::parse(request.body, nullptr, /*allow_exceptions=*/false)) {
    if (!body_.is_object()) throw Refusal(kBadRequest, "the body is not a JSON object");
  }

  const std::string& session() const { return request_.session; }
  const std::string& address() const { return request_.address; }
  /// For a write: by when it must have its turn at the database, as the game gives up on it after that.
  Deadline deadline() const { return deadline_; }
  /// Turns the request down unless it has a session.
  int user() const {
    return store_.accounts.authenticate(session(), writes_ ? Transaction::kWrite : Transaction::kWriteIfFree,
                                        deadline_);
  }

  template <typename Value>
  Value get(const std::string& key) const try {
    return body_.at(key).get<Value>();
  } catch (const Json::exception&) {
    throw Refusal(kBadRequest, key + " is missing or of the wrong type");
  }

  std::string text(const std::string& key) const { return get<std::string>(key); }

  /// A number that is taken as it was sent. Past kMostExact, where a double holds only some whole numbers,
  /// the JSON reader takes the nearest, so that 9007199254740993 would be taken for 9007199254740992.
  double exact(const std::string& key) const {
    const auto value = get<double>(key);
    if (std::abs(value) >= kMostExact && !is_exactly(written_number(request_.body, key), value))
      throw Refusal(kBadRequest, key + " has more digits than a double holds");
    return value;
  }

  int integer(const std::string& key) const {
    const auto value = get<double>(key);
    if (std::abs(value) > std::numeric_limits<int>::max() || value != std::trunc(value))
      throw Refusal(kBadRequest, key + " is not a 32-bit integer");
    return static_cast<int>(value);
  }

 private:
  Store& store_;
  const Request& request_;
  const bool writes_;  ///< Else it only reads, and must not wait for the writes.
  const Deadline deadline_;
  const Json body_;
};

/// What a write answers is read in the transaction that made it, before its commit; after that nothing may
/// turn it into a failure.
Json describe(const Profile& profile) {
  return {{"id", std::to_string(profile.id)},
          {"nickname", profile.nickname},
          {"username", profile.username},
          {"avatar", profile.avatar},
          {"birth_date", profile.birth_date}};
}

Json describe(const Login& login) { return {{"token", login.token}, {"user", describe(login.user)}}; }

Json register_user(Store& store, const Call& call) {
  const Date born{call.integer("birth_year"), call.integer("birth_month"), call.integer("birth_day")};
  return describe(store.accounts.register_user(call.text("nickname"), call.text("password"), born,
                                               call.address(), call.deadline()));
}

Json log_in(Store& store, const Call& call) {
  return describe(store.accounts.log_in(call.text("nickname"), call.text("password"), call.deadline()));
}

Json log_out(Store& store, const Call& call) {
  store.accounts.log_out(call.session(), call.deadline());
  return Json::object();
}

Json current_user(Store& store, const Call& call) { return describe(store.accounts.profile(call.user())); }

Json save_user_keys(Store& store, const Call& call) {
  const int user = call.user();
  return describe(
      store.accounts.save_keys(user, call.get<std::map<std::string, std::string>>("keys"), call.deadline()));
}

Json update_statistics(Store& store, const Call& call) {
  const int user = call.user();
  store.leaderboards.update(user, call.get<std::map<std::string, double>>("values"),
                            call.get<bool>("overwrite"), call.deadline());
  return Json::object();
}

Json top_entries(Store& store, const Call& call) {
  return {{"entries",
           store.leaderboards.top(call.text("statistic"), call.integer("skip"), call.integer("limit"))}};
}

Json entries_around(Store& store, const Call& call) {
  const int user = call.user();
  return {{"entries", store.leaderboards.around(user, call.text("statistic"), call.integer("limit"))}};
}

Json query_bank(Store& store, const Call& call) { return {{"records", store.bank.find(call.text("name"))}}; }

Json increment_bank(Store& store, const Call& call) {
  call.user();  // Any player may, but nobody else.
  store.bank.increment(call.text("id"), call.text("key"), call.exact("amount"), call.deadline());
  return Json::object();
}

struct Route {
  std::string_view path;
  Json (*run)(Store&, const Call&);
  bool writes = false;
  bool hashes = false;
};

constexpr bool kWrites = true;
constexpr bool kHashes = true;

constexpr Route kRoutes[] = {
    {"/v1/register", register_user, kWrites, kHashes},
    {"/v1/login", log_in, kWrites, kHashes},  // It opens a session, and may end the oldest.
    {"/v1/logout", log_out, kWrites},
    {"/v1/user", current_user},
    {"/v1/user/save", save_user_keys, kWrites},
    {"/v1/statistics/update", update_statistics, kWrites},
    {"/v1/statistics/top", top_entries},
    {"/v1/statistics/around", entries_around},
    {"/v1/bank/query", query_bank},
    {"/v1/bank/increment", increment_bank, kWrites},
};

/// The route at that path, or null.
const Route* route_at(std::string_view path) {
  const Route* found = std::ranges::find(kRoutes, path, &Route::path);
  return found == std::end(kRoutes) ? nullptr : found;
}

}  // namespace

std::string route(Store& store, const Request& request) {
  const Route* found = route_at(request.path);
  if (!found) throw Refusal(kNotFound, "no such route");
  // The game gives up on a write a while after its first byte, so that it must have its turn by then.
  const Deadline deadline = found->writes ? request.started + store.write_deadline : kNoDeadline;
  if (std::chrono::steady_clock::now() > deadline)
    throw Refusal(kTooLate, "the request took too long to arrive, so nothing was written");
  try {
    return found->run(store, Call(store, request, found->writes, deadline)).dump();
  } catch (const WriteTurnedDown& turned_down) {
    if (turned_down.why() == WriteTurnedDown::kStopping)
      throw Refusal(kStopping, "the server is stopping, and wrote nothing; try again later");
    throw Refusal(kTooLate, "the write waited too long for the disk, so nothing was written");
  }
}

Work work_of(std::string_view path) {
  const Route* found = route_at(path);
  if (!found || !found->writes) return Work::kReads;
  return found->hashes ? Work::kHashes : Work::kWrites;
}

}  // namespace backend
