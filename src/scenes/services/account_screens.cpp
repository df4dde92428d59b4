/*
 * Shows the account form and the notice that turns a player away outside the permitted hours.
 * Neither dialog is opened or closed by a call: each is visible as long as its service says so,
 * through asking() or refusing(), and the buttons merely tell the service what was chosen.
 * AccountForm receives the input widgets from the dialog and passes their texts on. While the
 * account service is busy, both of the form's buttons are disabled.
 */
#include "scenes/services/account_screens.h"

#include <charconv>

#include "platform/engine/scene.h"
#include "platform/online/account.h"
#include "platform/online/play_time.h"
#include "scenes/kit/kit.h"

/// Hands what the player typed to the account service.
class AccountForm : public Script {
 public:
  // The birth date is what tells a registration from a log-in: it goes along only while the
  // registration tab is on, and the service gets no other sign of which is meant.
  void Submit() {
    std::optional<online::BirthDate> born;
    if (registering->is_on()) born = {number_in(*year), number_in(*month), number_in(*day)};
    StartRoutine(online::account().submit(nickname->text(), password->text(), born));
  }

  /// No password stays behind in a closed form.
  void OnFrame() override {
    if (!online::account().asking()) password->set_text("");
  }

  ui::Toggle* registering = nullptr;
  ui::InputField* nickname = nullptr;
  ui::InputField* password = nullptr;
  ui::InputField* year = nullptr;
  ui::InputField* month = nullptr;
  ui::InputField* day = nullptr;

 private:
  /// 0, which no date has, unless the whole text is a number.
  static int number_in(const ui::InputField& field) {
    const std::string_view text = field.text();
    int number = 0;
    // from_chars stops at the first character that does not fit, so "12a" ends short of the end
    // and gives 0. Empty text and a number too large for an int both reach the end, but leave
    // number at its initial 0.
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
  }
};

namespace {

using namespace kit;

Node form_line(const Content& what, Node field) { return row({strong(what).width(64), field.grow()}); }

void account_dialog() {
  auto& form = engine::scene().add<AccountForm>();
  online::Account& account = online::account();
  // Clears the message on a change of tab, so that a complaint about a registration does not
  // linger over the log-in form.
  const Action tab_changed = action("account.tab", [&account] { account.forget_problem(); });
  // Made ahead of the dialog because it is used twice there: as a tab, and as the switch for the
  // page with the birth date.
  const Node registering = tab("注册", into(form.registering), tab_changed);
  // Capturing by reference is sound after this function returns, because form and account are
  // themselves references and the lambda reaches the objects behind them. Busy is asked first, so
  // the waiting text wins on either tab.
  const Content submit = live([&] {
    return account.busy() ? "请稍候…" : form.registering->is_on() ? "注册并登录" : "登录";
  });
  const auto is_idle = [&account] { return !account.busy(); };

  dialog("账号", into_panel("account"), {
      tabs({registering, tab("已有账号", {}).id("account.log_in_tab")}),
      form_line("昵称", input(into(form.nickname), "会显示在排行榜上")),
      form_line("密码", input(into(form.password), "至少6位", 64)),
      // The birth date keeps its room on the other tab, so that the buttons stay put as the tabs switch.
      room_for({page_of(registering, column({
          // Hints that no birth date has, so that an empty field never looks filled in.
          form_line("生日", row({
              input(into(form.year), "如1990", 4).grow(1.4F), label("年"),
              input(into(form.month), "1-12", 2).grow(), label("月"),
              input(into(form.day), "1-31", 2).grow(), label("日"),
          }).gap(8)),
          note("生日只用于未成年人的游戏时间限制。"),
      }))}),
      paragraph(live([&account] { return std::string(account.problem()); })).colour(kRed).id("account.problem"),
      button_row({
          plain("取消", action("account.cancel", [&account] { account.cancel(); })).enabled_if(is_idle),
          primary(submit, ON(form, Submit)).enabled_if(is_idle),
      }),
  }, {.layer = Layer::kServices, .closable = false})
      .shown_if([&account] { return account.asking(); });
  // The password field has no widget until the dialog is built, so this cannot move up.
  form.password->secret = true;
}

// Not closable, so the two buttons are the ways out. Both go to the service, and the dialog
// disappears once refusing() turns false.
void play_time_dialog() {
  online::PlayTime& play_time = online::play_time();
  dialog("游戏时间提醒", into_panel("play_time"), {
      icon("clock", 120),
      paragraph("未满18岁的玩家只能在周五、周六和周日的20:00至21:00游戏。现在不在这个时段，先去休息一下吧。"),
      button_row({
          plain("知道了", action("play_time.dismiss", [&play_time] { play_time.exit(); })),
          primary("切换账号", action("play_time.switch_account", [&play_time] { play_time.switch_account(); })),
      }),
  }, {.layer = Layer::kServices, .closable = false})
      .shown_if([&play_time] { return play_time.refusing(); });
}

}  // namespace

void build_account_screens() {
  account_dialog();
  play_time_dialog();
}
