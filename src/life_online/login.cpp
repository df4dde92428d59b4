/*
 * Leads from the login button to the start button. LogIn tries the stored login, falls back to the
 * login screen, and hands the cloud's current user to the play-time service. The start screen
 * appears only when that service's callback reports kMayPlay, while kSwitchAccount leads to the
 * same logout as the button.
 */
#include "life_online/login.h"

#include "core/menu_buttons.h"
#include "core/save_store.h"
#include "platform/online/account.h"
#include "platform/online/play_time.h"

namespace {

using online::AccountError;
using online::PlayTime;

/// However it ends, the login goes on to ask who is logged in.
Routine log_in_on_screen() {
  try {
    online::User user = co_await online::account().log_in_on_screen();
    user.username = user.nickname;
    co_await online::cloud().save_user(user);
  } catch (const AccountError& error) {
    engine::log::info(cat("encounter exception:", error.code(), " message:", error.what()));
    if (error.code() == AccountError::kCancelled) engine::log::info("登录取消");
  } catch (const online::CloudError&) {
    co_return;
  }
}

Routine log_out() { co_await online::cloud().log_out(); }

}  // namespace

void Zhanghaodenglu::OnStart() {
  online::account().set_up();
  qidongrenzheng();
  SetMayPlay(false);
}

void Zhanghaodenglu::OnFrame() {
  if (const auto trouble = online::cloud().unkept_login())
    Unkept_Note->set("登录信息没能保存（", trouble_text(*trouble), "）。\n下次需要重新登录。");
}

void Zhanghaodenglu::qidongrenzheng() {
  online::play_time().set_up([this](int code, std::string_view message) { OnPlayTimeResult(code, message); });
}

Routine Zhanghaodenglu::LogIn() {
  // Taken before the first wait, so a logout during any of the waits below shows up as a changed
  // count.
  const int logouts_before = logouts_;
  bool is_stored = true;
  try {
    co_await online::account().require_stored_login();
  } catch (const std::exception&) {
    // A handler cannot contain co_await, so the failure is only noted here and the login screen is
    // awaited after it.
    is_stored = false;
  }
  if (!is_stored) {
    engine::log::info("当前未登录");
    co_await log_in_on_screen();
  }
  const std::optional<online::User> user = co_await online::cloud().current_user();
  if (!user || logouts_ != logouts_before) co_return;
  online::play_time().start(*user);
  qidongrenzheng();
}

void Zhanghaodenglu::OnPlayTimeResult(int code, std::string_view message) {
  engine::log::info(cat("code: ", code, " error Message: ", message));
  // Any other code is logged and leaves the screens as they are.
  if (code == PlayTime::kMayPlay) SetMayPlay(true);
  if (code == PlayTime::kSwitchAccount) tuichu();
}

void Zhanghaodenglu::SetMayPlay(bool may_play) {
  Denglujiemian->set_visible(!may_play);
  GameStart->set_visible(may_play);
}

void Zhanghaodenglu::qiehuanchangjing() const {
  // The start screen's visibility doubles as the permission to play, so no second flag has to be
  // kept in step.
  if (GameStart->visible()) Qiehuanchangjing::QiehuanchangjingButton();
}

void Zhanghaodenglu::tuichu() {
  ++logouts_;
  StartRoutine(log_out());
  online::play_time().exit();
  SetMayPlay(false);
}

void Community::JoinGroup() const {
  if (HasLink()) engine::host().open_link(link);
}
