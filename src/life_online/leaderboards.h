#pragma once

#include "core/script.h"

/// The three cloud leaderboards: assets, tax paid and factory dollars. Each shows its top 100 and the
/// player's own row.
class YunPaihang : public StaticScript<YunPaihang> {
 public:
  void YunPaihangbang() { Open(0); }
  void YunPaihangbang_Rongyu() { Open(1); }
  void YunPaihangbang_Laolai() { Open(2); }

  /// Whether the open board has answered, with nobody on it.
  bool is_empty() const { return is_empty_; }

  // For each board: its panel, its rows, and the own row's rank, name and value.
  ui::Widget* PlayerPaihang_Panel = nullptr;
  ui::Rows* YunPaihang_Weizhi = nullptr;
  ui::Text* Player_Num = nullptr;
  ui::Text* Player_Name = nullptr;
  ui::Text* Player_Money = nullptr;

  ui::Widget* Rongyupaihang_Panel = nullptr;
  ui::Rows* YunPaihang_Rongyu_Weizhi = nullptr;
  ui::Text* Player_RongyuNum = nullptr;
  ui::Text* Player_RongyuName = nullptr;
  ui::Text* Player_Rongyuzhi = nullptr;

  ui::Widget* Laolai_Panel = nullptr;
  ui::Rows* YunPaihang_Laolai_Weizhi = nullptr;
  ui::Text* Player_LaolaiNum = nullptr;
  ui::Text* Player_LaolaiName = nullptr;
  ui::Text* Player_Laolaizhi = nullptr;

 private:
  void Open(int board_index);
  Routine Load(int board_index);

  int presses_ = 0;  ///< An answer to any but the last press is dropped.
  bool is_empty_ = false;
};
