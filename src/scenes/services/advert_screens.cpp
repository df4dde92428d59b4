/*
 * Shows the house advert and the consent question, both visible for as long as the advert service
 * asks for them. AdvertPlayer drives the service once a frame and halts game time meanwhile. The
 * countdown text, the progress bar and the choice between the two closing buttons are all read
 * from the seconds the service has left, so they agree with each other.
 */
#include "scenes/services/advert_screens.h"

#include <cmath>

#include "platform/engine/scene.h"
#include "platform/online/adverts.h"
#include "scenes/kit/kit.h"

namespace {

using namespace kit;

/// Plays the advert on screen in real time, while game time stands still.
class AdvertPlayer : public Script {
 public:
  void OnFrame() override {
    online::Adverts& adverts = online::adverts();
    // Real time is needed here: game time is held while an advert shows, and a countdown fed by it
    // would not advance.
    adverts.advance(engine::real_delta_time());
    // Set anew each frame from the service's state, so time is released in the first frame after
    // the advert or the question has gone.
    engine::hold_time(adverts.showing() || adverts.asks_for_consent());
  }
};

// The exact comparison relies on the count coming to rest at 0 itself, not just below it.
bool has_earned_reward() { return online::adverts().seconds_left() == 0; }

std::string countdown() {
  // Rounded up, so that 0.2 seconds left still reads 1 and the text does not show 0 before the
  // reward is earned.
  return has_earned_reward() ? "已获得奖励" : cat(std::ceil(online::adverts().seconds_left()), " 秒后获得奖励");
}

Node house_advert() {
  online::Adverts& adverts = online::adverts();
  // Shared by the skip and the claim button: the call is the same, so whether the reward is due is
  // for the service to judge.
  const auto close = [&adverts] { adverts.close(); };
  const Node progress = bar({}, kGold);
  // Reaches into the bar for its first child, the filling part, and so depends on how bar builds
  // its widget.
  Node(progress.widget()->children().front()).watch([&adverts](ui::Widget& fill) {
    // Grows from 0 to 1: with a quarter of the countdown left, the bar is filled to 0.75.
    fill.as<ui::Image>().set_fill(1 - adverts.seconds_left() / online::Adverts::kCountdown);
  });
  return column({
      row({badge("广告", kPurple), strong(live(countdown)).colour(kPaper).flush_right().grow().id("advert.countdown")}),
      progress,
      spacer(),
      tap_area({picture("Advert/house", 600, 600)}, action("advert.poster", [&adverts] { adverts.click(); })),
      column({
          big_figure("一间工作室").colour(kGold),
          label("一张桌子，一台电脑，做出下一款神作").colour(kPaper),
      }).centred(),
      spacer(),
      plain("关闭（放弃奖励）", action("advert.skip", close)).shown_if([] { return !has_earned_reward(); }),
      primary("领取奖励", action("advert.close", close)).shown_if(has_earned_reward),
  }).pad(44, 56).fill(kDark).blocking().id("advert").shown_if([&adverts] { return adverts.showing(); });
}

void consent_dialog() {
  online::Adverts& adverts = online::adverts();
  dialog("广告说明", into_panel("consent"), {
      paragraph("游戏里的部分奖励可以通过观看广告获得。是否同意接收个性化广告？不同意也不影响奖励。"),
      button_row({
          plain("不同意", action("consent.refuse", [&adverts] { adverts.answer_consent(false); })),
          primary("同意", action("consent.agree", [&adverts] { adverts.answer_consent(true); })),
      }),
  }, {.layer = Layer::kServices, .closable = false})
      .shown_if([&adverts] { return adverts.asks_for_consent(); });
}

}  // namespace

void build_advert_screens() {
  engine::scene().add<AdvertPlayer>();
  add_to(Layer::kServices, house_advert());
  consent_dialog();
}
