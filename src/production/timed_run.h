#pragma once

#include <array>

#include "core/script.h"

/// What outings and side jobs share: a bar that fills in 100 ticks, a roll at its end, and a panel that stays
/// until the result is collected. A component derives from it and supplies the roll.
class TimedRun {
 public:
  virtual ~TimedRun() = default;

  ui::Widget* ShowPanel = nullptr;      ///< The run panel.
  ui::Image* Zhutu = nullptr;           ///< Its picture.
  ui::Image* Jindutiao = nullptr;       ///< The bar.
  ui::Text* Shifoushoushang = nullptr;  ///< What is going on.
  ui::Text* Shouyi = nullptr;           ///< The result.
  ui::Button* Queren = nullptr;         ///< Collects it.
  ui::Button* Guanggao = nullptr;       ///< Collects it threefold, after an advert.

 protected:
  static constexpr int kAdvertFactor = 3;

  /// One of four amounts, each as likely.
  static int RollAmount(const std::array<int, 4>& amounts);
  /// Whether the one-in-fifteen surprise happens.
  static bool RollSurprise();

  /// Shows the panel with its buttons off and raises the activity flag. Start `JinQianZhixing` next.
  void BeginRun(std::string_view picture, std::string_view text);
  Routine JinQianZhixing();  ///< The run.
  /// Hides and empties the panel, once the result is collected.
  void CloseRun();

 private:
  /// Rolls the result when the bar is full, and writes it into `Shouyi`.
  virtual void RollResult() = 0;

  void Zhuanqujinqian();  ///< One tick.
  void AllowCollecting(bool allowed);

  int jindutiaoshijian = 0;  ///< The ticks done.
};
