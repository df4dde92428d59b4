#pragma once

#include "core/script.h"

inline constexpr double kStartingHeat = 0.8;

inline constexpr int kReviewsForAScore = 10;

/// The good reviews among all, which is what heat follows; 0.1 without any.
double good_review_share(const PlayerData& data);
/// The share of the revenue that the chosen publisher keeps.
double publisher_cut(const PlayerData& data);

/// The market of the game on sale: cycle after cycle of fans, buyers, a review and revenue, until the third
/// cycle without sales.
class MoneyJiSuan : public StaticScript<MoneyJiSuan> {
 public:
  /// Shows the sale as it stands and starts its loop.
  void StartSale();
  void ShifouYuanchuang();  ///< Adds a new IP's fan bonus for its quality.

  // Counts a good or a bad review into the score.
  void Haoping_Pingfenjisuan() { CountInScore(true); }
  void Chaping_Pingfenjisuan() { CountInScore(false); }

  void FuwuqixinxiButton();  ///< Opens or closes the server panel.
  void UpdataBarFuwuqiyongliang(float curAmount, double MaxAmount) {
    Fuwuqiyongliangjindutiao->set_fill(curAmount / to_float(MaxAmount));
  }
  void SlotList_Bianli() { SlotList->clear(); }
  /// The earnings and the review counts.
  void ShowTotals();

  ui::Rows* SlotList = nullptr;  ///< The bars of the chart.
  ui::Widget* Fuwuqixinxi_Button = nullptr;
  ui::Widget* FuwuqixinxiPanel = nullptr;
  ui::Text* Dangqianyongliang = nullptr;  ///< The servers' load, capacity and bar.
  ui::Text* Zuidayongliang = nullptr;
  ui::Image* Fuwuqiyongliangjindutiao = nullptr;

 private:
  Routine Timer();
  void GainFans();
  void StartHeatAndDrainFans();
  void Sell();
  void Review();
  void CoolAndEarn();
  void Chart();
  void EndIfSoldOut();

  void CountInScore(bool good);
  void ShowServerLoad();
  void DrawChart();

  double FansBuy = 0;  ///< What a sequel's fans pay with the next revenue.
};
