#pragma once

#include "core/script.h"

/// The study screen's tab that unlocks themes for money and tech points.
class Jiesuofenlei : public StaticScript<Jiesuofenlei> {
 public:
  void FenleiShow();    ///< Lists the locked themes.
  void Quedinganniu();  ///< Unlocks the picked one.

  ui::Rows* SlotList = nullptr;
  ui::Widget* QuedingjeisuoPanel = nullptr;  ///< The confirmation.

  static constexpr int kPrice = 10'000;
  static constexpr int kTechPoints = 3;
};

/// The rows of the locked themes.
class JiesuofenleiButton : public StaticScript<JiesuofenleiButton> {
 public:
  void Dianjifenlei(int Order);  ///< Picks this theme of the catalogue, and asks to confirm.
};
