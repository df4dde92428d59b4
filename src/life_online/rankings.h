#pragma once

#include "core/script.h"

/// The local rankings: games by score and by income, and companies by market value. Building one sorts the
/// stored list itself.
class PaiHangBang_Button : public StaticScript<PaiHangBang_Button> {
 public:
  void Open_Paihangbang();
  void Paihangqiehuan();  ///< A tab changed: shows it and builds its ranking.

  ui::Widget* PaihangbangPanel = nullptr;
  ui::Toggle* GamePaihang = nullptr;
  ui::Toggle* GongsiPaihang = nullptr;
  ui::Widget* GamePaihang_Panel = nullptr;
  ui::Widget* GongsiPaihang_Panel = nullptr;
  ui::Text* GamePaihang_Gongsi_Shizhi_Text = nullptr;
  ui::Rows* Gampaihang_Gongsi_Shizhi = nullptr;

  // The games' tabs: score, income and IP.
  ui::Toggle* GamePaihang_Pingfen = nullptr;
  ui::Toggle* GamePaihang_shouyi = nullptr;
  ui::Toggle* GamePaihang_IP = nullptr;
  ui::Text* GamePaihang_Pingfen_Text = nullptr;
  ui::Text* GamePaihang_Shouyi_Text = nullptr;
  ui::Text* GamePaihang_IP_Text = nullptr;
  ui::Widget* Gamepaihang_Pingfen_Panel = nullptr;
  ui::Widget* Gamepaihang_Shouyi_Panel = nullptr;
  ui::Widget* Gamepaihang_IP_Panel = nullptr;
  ui::Rows* GamePaihang_Pingfen_WeiZhi = nullptr;
  ui::Rows* GamePaihang_Shouyi_WeiZhi = nullptr;

 private:
  void AI_Zuopin() { RankGames(&PlayerData::AIZUOPIN::AIzuopinPingFen, *GamePaihang_Pingfen_WeiZhi); }
  void AI_Zuopin_Shouyi() { RankGames(&PlayerData::AIZUOPIN::AIzuopinGetMoney, *GamePaihang_Shouyi_WeiZhi); }
  void AI_Gongsi_Shizhi();
  void RankGames(double PlayerData::AIZUOPIN::*key, ui::Rows& rows);
  void ClearRows();
};
