#pragma once

#include "core/script.h"

/// The cartridge factory's main panel, its daily sales and its dollar account.
class GameGongChang : public StaticScript<GameGongChang> {
 public:
  void OpenGamegongchang();
  void OpenGameshoumaiPanel();    ///< The tabs: sales,
  void OpenXuanzeyouxiPanel();    ///< orders,
  void OpenGamejiagongPanel();    ///< processing,
  void OpenShebeicailiaoPanel();  ///< equipment and materials.
  void Tixian();                  ///< Withdraws the dollars, one for one.

  void FaxingSuanfa();    ///< A day's sales.
  void XinxixiShow();     ///< Fills the header.
  void GameZuopinShow();  ///< Rebuilds the list of deals.
  void shuaxinyixia();    ///< Refreshes the figures of its rows.

  ui::Widget* GameGongChang_Panel = nullptr;
  ui::Toggle* Gameshoumai = nullptr;
  ui::Widget* Gameshoumai_Panel = nullptr;
  ui::Widget* Xuanzeyouxi_Panel = nullptr;
  ui::Widget* Gamejiagong_Panel = nullptr;
  ui::Widget* Shebeicailiao_Panel = nullptr;

  ui::Text* Money = nullptr;
  ui::Text* Biaozhunkadai = nullptr;  ///< The stocks of the three editions, music collections and badges.
  ui::Text* Huangjinkadai = nullptr;
  ui::Text* Diancangkadai = nullptr;
  ui::Text* Yinyueji = nullptr;
  ui::Text* Huizhang = nullptr;
  ui::Text* Shengyuliuliang = nullptr;  ///< The traffic that no deal has booked.
  ui::Text* DangqianshangjiaGame = nullptr;
  ui::Rows* SlotLista = nullptr;

 private:
  void ShowTab(const ui::Widget* page);
};
