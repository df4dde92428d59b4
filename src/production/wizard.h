#pragma once

// Page one of the new-game wizard: genre, name, game kind, and its confirmation.

#include "core/script.h"

/// The genre panel. Every press counts toward the genre's market.
class QueRen : public StaticScript<QueRen> {
 public:
  void Juesebanyan_Queren() { Pick(0); }
  void Dongzuo_Queren() { Pick(1); }
  void Sheji_Queren() { Pick(2); }
  void Celue_Queren() { Pick(3); }
  void Moni_Queren() { Pick(4); }
  void MOBA_Queren() { Pick(5); }
  void Jingsu_Queren() { Pick(6); }
  void Xiuxian_Queren() { Pick(7); }

  ui::Widget* KaifaleixingPanel = nullptr;

 private:
  void Pick(int genre_index);
};

/// Keeps page one showing what the record holds.
class PanelShuaXin : public StaticScript<PanelShuaXin> {
 public:
  void KaiFaYouXi_One_shuaxin();  ///< The genre label of the current mode.
  void ShowChoices();             ///< Every row.

  ui::Text* GameLeiXingText = nullptr;
  ui::Text* Ip_GameleixingText = nullptr;
};

/// Inspiration: makes a game's name up.
class LingGan : public StaticScript<LingGan> {
 public:
  void SuiJiXingGamename();
  void LingGan_Up();  ///< One more point of inspiration, whatever the maximum.
};

/// The choice between a single-player and an online game.
class GameXuanZe : public StaticScript<GameXuanZe> {
 public:
  void GameXuanze();  ///< A kind toggle changed, which drops the chosen engine.

  ui::Button* Xiayibu = nullptr;  ///< The page's next button.
};

/// The hint on the two game kinds.
class GameXuanZeXiaYiBu : public StaticScript<GameXuanZeXiaYiBu> {
 public:
  void TiShi_XuanZe_XuanXiang();

  ui::Widget* Tishi = nullptr;
};

/// The confirm button of page one.
class tianjia : public StaticScript<tianjia> {
 public:
  void tianjiazhuti();

  ui::Widget* GameKaifa_One = nullptr;
};

/// Clears page one and the allocation sliders for the next game.
class QingKongZuJian : public StaticScript<QingKongZuJian> {
 public:
  void qingchu();
};
