#pragma once

#include "core/script.h"

/// The list of the archived games, in release order or by what they earned.
class ZuoPinPanel : public Script {
 public:
  void GameZuoPing_Panel();  ///< Sorts the works as the toggles say, and lists them.

  ui::Toggle* Timepaixu = nullptr;  ///< Release order: its toggle, caption, page and rows.
  ui::Text* Shijianpaixu = nullptr;
  ui::Widget* Time_Paixu = nullptr;
  ui::Rows* SlotList = nullptr;
  ui::Toggle* Lirunpaixu = nullptr;  ///< The same for profit order.
  ui::Text* LirunpaixuText = nullptr;
  ui::Widget* Lirun_Plaixu = nullptr;
  ui::Rows* lirun_SlotList = nullptr;
};
