#pragma once

#include "core/script.h"

/// Debt collection: an overdue loan brings a reminder, and refusing to repay a fight with the collector.
class Cuizhai : public StaticScript<Cuizhai> {
 public:
  /// Counts a day of the loan, and starts a collection when one is due.
  void CountLoanDay();
  void EndCollection();

  void Buhuan();  ///< Refuses to repay, which starts the fight.
  void TakePunch();
  void guanbi();  ///< Pays the penalty of a lost fight.
  bool OwesPenalty() const { return owes_penalty_; }

  void UpdataBar_Cuizhai(float curAmount, int MaxAmount) { CuizhaiNaili->set_fill(curAmount, MaxAmount); }
  void UpdataBar_Juese(float curAmount, int MaxAmount) { Juese->set_fill(curAmount, MaxAmount); }

  ui::Widget* Tishihuandai = nullptr;     ///< The reminder.
  ui::Widget* Duikang = nullptr;          ///< The fight.
  ui::Widget* Shibaichuangkou = nullptr;  ///< The defeat.
  ui::Image* CuizhaiNaili = nullptr;      ///< The endurance of the collector, and of the player.
  ui::Image* Juese = nullptr;
  ui::Text* Cuizhai_Liliang = nullptr;  ///< Their strengths.
  ui::Text* Player_Liliang = nullptr;

 private:
  Routine GongJi();  ///< The collector's blows.
  Routine PayPenalty();
  void ShowEndurance();

  int Cuizhai_Dangqian_Naili = 0;  ///< What is left of the two endurances.
  int Player_Dangqian_Naili = 0;
  bool owes_penalty_ = false;
};

/// The player's punches.
class Daji : public StaticScript<Daji> {
 public:
  void OnPress();
  void OnRelease() { Juese->set_picture(kGuard); }

  static constexpr std::string_view kPunch = "Ditu/拳击1";
  static constexpr std::string_view kGuard = "Ditu/拳击2";

  ui::Image* Juese = nullptr;
};

/// What a lost fight costs: a share of the money, and nothing of a debt.
inline double debt_penalty(const PlayerData& data) {
  return std::max(0.0, std::min(data.Player_Money, data.Player_Money * data.Player_Chengfabili));
}
