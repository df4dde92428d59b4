/*
 * Drives a run of about one second: BeginRun() raises the `MoneyAndLinggan` flag, the coroutine
 * ticks while it is up, and the last tick rolls the result and enables collecting.
 */
#include "production/timed_run.h"

namespace {

constexpr int kTicks = 100;
constexpr double kTickSeconds = 0.01;

}  // namespace

int TimedRun::RollAmount(const std::array<int, 4>& amounts) {
  return engine::at(amounts, engine::random::range(0, 4));
}

bool TimedRun::RollSurprise() { return engine::random::range(0, 15) == 1; }

void TimedRun::BeginRun(std::string_view picture, std::string_view text) {
  AllowCollecting(false);
  ShowPanel->show();
  record().MoneyAndLinggan = true;
  Zhutu->set_picture(picture);
  Shifoushoushang->set(text);
}

Routine TimedRun::JinQianZhixing() {
  while (record().MoneyAndLinggan) {
    co_await Seconds{kTickSeconds};
    Zhuanqujinqian();
  }
}

void TimedRun::Zhuanqujinqian() {
  if (!record().MoneyAndLinggan) return;
  // Ticks 1 to 100 fill the bar; the one after them ends the run.
  if (jindutiaoshijian < kTicks) return Jindutiao->set_fill(to_float(++jindutiaoshijian), kTicks);
  // Lowering the flag ends the coroutine's loop, so the result is rolled once.
  record().MoneyAndLinggan = false;
  RollResult();
  AllowCollecting(true);
}

void TimedRun::CloseRun() {
  ShowPanel->hide();
  // Without this reset the next run would end on its first tick.
  jindutiaoshijian = 0;
  Jindutiao->set_fill(0);
  Shifoushoushang->set("");
  Shouyi->set("");
}

void TimedRun::AllowCollecting(bool allowed) {
  Queren->set_interactable(allowed);
  Guanggao->set_interactable(allowed);
}
