#pragma once

#include "core/script.h"

/// The wizard's list of the engines that the chosen game kind can use.
class AIYinQingShow : public StaticScript<AIYinQingShow> {
 public:
  void
  AIYinQing_Panel();  ///< Rebuilds the list, with the pressed or confirmed engine marked, else the first.

  /// The engine of the marked row; `kNone` when the list is empty.
  int MarkedEngine() const;

  ui::Rows* SlotList = nullptr;
  bool row_pressed = false;  ///< Since the last confirmation.

 private:
  List<int> listed_;
};

/// The rows of that list, its confirm button, and the chosen engine on page one.
class AIYinQingShowButton : public StaticScript<AIYinQingShowButton> {
 public:
  void Click(int Order);
  void querenxuanze();  ///< Confirms the marked engine.

  void ShowChosenEngine();
  void DropChosenEngine();

  ui::Widget* YinQingPanel = nullptr;  ///< The list.
  ui::Widget* YinQingShow = nullptr;   ///< The chosen engine.
  ui::Image* Icon = nullptr;
  ui::Text* YinQingName = nullptr;
  ui::Text* wulixiaoguo = nullptr;    ///< Its graphics level.
  ui::Text* xuanrantexiao = nullptr;  ///< Its physics level.
  ui::Text* tuxingyinxiao = nullptr;  ///< Its networking level.
};
