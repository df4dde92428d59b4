/*
 * Each click restarts the bounce at `from`; OnFrame eases the scale toward `to` and rests at 1
 * after the last round.
 */
#include "core/click_scale.h"

#include <cmath>

void ClickScale::Attach(ui::Button& button) {
  button_ = &button;
  button.on_click.add([this] { OnClickEvent(); });
}

void ClickScale::OnClickEvent() {
  currTimes = canClick ? 1 : times;
  doing = true;
  currTime = 0;
  button_->set_scale(from);
}

void ClickScale::OnFrame() {
  if (!doing) return;
  currTime += engine::delta_time();
  if (currTime < animationTime)
    return button_->set_scale(std::lerp(from, to, cure(currTime / animationTime)));
  // With currTimes at 3, two more rounds follow.
  doing = --currTimes > 0;
  currTime = 0;
  button_->set_scale(doing ? from : 1);
}
