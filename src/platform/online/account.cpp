/*
 * Lets several callers wait for one login. Each `log_in_on_screen` adds an answer to `waiting_`; a
 * successful `submit` settles them all with the same user, and `cancel` settles them all with an
 * error. A failed `submit` leaves them waiting and sets `problem_`, so the player can try again.
 */
#include "platform/online/account.h"

namespace online {
namespace {

Account* live = nullptr;

// The views point at string literals, so `problem_` can hold one without owning any text.
std::string_view explanation(CloudError::Reason reason) {
  using enum CloudError::Reason;
  switch (reason) {
    case kNameTaken: return "这个昵称已经有人用了，换一个吧。";
    case kWrongNameOrPassword: return "昵称或密码不正确。还没有账号的话，请先注册。";
    case kTooManyAttempts: return "密码错误的次数太多，请一分钟后再试。";
    case kBadNickname: return "昵称需要1到16个字，首尾不能有空格。";
    case kBadPassword: return "密码需要6到64位。";
    case kBadBirthDate: return "请填写正确的出生日期。";
    case kUnreachable: return "无法连接服务器，请检查网络后重试。";
    case kCannotWrite: return "无法写入游戏数据文件夹，请检查存储空间和权限。";
    default: return "服务器暂时无法处理，请稍后再试。";
  }
}

}  // namespace

Account::Account(Cloud& cloud) : cloud_(cloud) { live = this; }

Account::~Account() { live = nullptr; }

void Account::set_up() {
  waiting_.clear();
  busy_ = false;
}

engine::Routine Account::require_stored_login() {
  std::optional<User> user;
  try {
    user = co_await cloud_.current_user();
  } catch (const CloudError& error) {
    // The login form follows, as without a kept login, and it says nothing of why.
    engine::report(error);
    // A failed request reaches the awaiter as the `CloudError` itself; `kNotLoggedIn` is kept for
    // a request that succeeded and found no user.
    throw;
  }
  if (!user) throw AccountError(AccountError::kNotLoggedIn, "no login is stored");
}

engine::Answer<User> Account::log_in_on_screen() {
  forget_problem();
  return waiting_.emplace_back();
}

engine::Routine Account::submit(std::string nickname, std::string password,
                                std::optional<BirthDate> birth_date) {
  // While one request is under way, a second submit ends here and leaves `problem_` as it is.
  if (std::exchange(busy_, true)) co_return;
  forget_problem();
  const engine::Answer<User> login =
      birth_date ? cloud_.register_user(nickname, password, *birth_date) : cloud_.log_in(nickname, password);
  try {
    User user = co_await login;
    // The list is emptied before anyone is answered, so a login asked for meanwhile joins a new
    // list. After a `cancel` during the request it may be empty, and the login then settles
    // nobody.
    for (const auto& answer : std::exchange(waiting_, {})) answer.settle([&] { return user; });
  } catch (const CloudError& error) {
    engine::report(error);
    problem_ = explanation(error.reason());
  }
  busy_ = false;
}

void Account::cancel() {
  for (const auto& answer : std::exchange(waiting_, {}))
    answer.settle(
        []() -> User { throw AccountError(AccountError::kCancelled, "the player cancelled the login"); });
}

Account& account() {
  if (!live) throw std::logic_error("the account service is not set up");
  return *live;
}

}  // namespace online
