#pragma once

// What the players say about the game on sale.

#include "core/script.h"

/// The feed of the last six comments.
class WanjiaPingjia : public StaticScript<WanjiaPingjia> {
 public:
  void Pinglun();  ///< Adds a comment.
  void SlotList_Bianli() { SlotList->clear(); }

  ui::Widget* WanjiapingjiaKuang = nullptr;  ///< The feed's frame.
  ui::ScrollView* scrollRect = nullptr;
  ui::Rows* SlotList = nullptr;
};

/// The popup that tells the first review score, and pauses the world.
class PingfenPanel : public StaticScript<PingfenPanel> {
 public:
  void XianshiPingfenPanel();

  ui::Widget* Pingfen_Panel = nullptr;
  ui::Text* Pingfen = nullptr;
  ui::Text* Wanjiapingjia1 = nullptr;  ///< Four players' voices.
  ui::Text* Wanjiapingjia2 = nullptr;
  ui::Text* wanjiapingjia3 = nullptr;
  ui::Text* wanjiapingjia4 = nullptr;
};
