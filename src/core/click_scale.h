#pragma once

#include "core/script.h"

/// The bounce of a button that was clicked.
class ClickScale : public StaticScript<ClickScale> {
 public:
  void Attach(ui::Button& button);
  void OnClickEvent();
  void OnFrame() override;

  float (*cure)(float progress) = [](float progress) { return progress; };
  float from = 1;
  float to = 1;
  float animationTime = 1;
  int times = 1;
  bool canClick = true;  ///< One round for a click, in place of `times`.

 private:
  ui::Button* button_ = nullptr;
  bool doing = false;
  float currTime = 0;
  int currTimes = 0;
};
