#pragma once

#include <array>

#include "core/script.h"

/// The marketing panel: buys traffic from four channels, each of which lapses some days after its last
/// purchase.
class Chanpinyingxiao : public StaticScript<Chanpinyingxiao> {
 public:
  void OnStart() override { Touru_Liuliang_Button_Show_Main(); }

  void Chanpinyingxiao_Panle();            ///< Opens the panel.
  void Touru_Button();                     ///< Buys the chosen channel.
  void Touru_Liuliang_Button_Show();       ///< A channel's toggle changed.
  void Touru_Liuliang_Button_Show_Main();  ///< Shows what the chosen channel costs and brings.
  void TextInformation();                  ///< Shows what the channels hold.
  void Tigongliuliang_Main();              ///< Recomputes the bought traffic.
  void CountDay();                         ///< The channels count down.

  ui::Widget* Chanpinyingxiao_Panel = nullptr;
  ui::Toggle* Zimeiti = nullptr;         ///< Self-media.
  ui::Toggle* DaVzhubo = nullptr;        ///< Streamers.
  ui::Toggle* Mingxingdaiyan = nullptr;  ///< A celebrity's endorsement.
  ui::Toggle* TGA = nullptr;             ///< The awards show.
  ui::Text* Zimeiti_Liuliang = nullptr;  ///< Each channel's traffic.
  ui::Text* DaVzhubo_Liuliang = nullptr;
  ui::Text* Mingxingdaiyan_Liuliang = nullptr;
  ui::Text* TGA_Liuliang = nullptr;
  ui::Text* Zimeiti_Time = nullptr;  ///< Each channel's days left.
  ui::Text* DaVzhubo_Time = nullptr;
  ui::Text* Mingxing_Time = nullptr;
  ui::Text* TGA_Time = nullptr;
  ui::Text* Button_Touru = nullptr;                    ///< The chosen channel's price.
  ui::Text* Button_Liuliang = nullptr;                 ///< What it brings.
  ui::Text* Chanpinyingxiao_Tigongliuliang = nullptr;  ///< The summed traffic as of the last purchase.
};

/// A marketing channel: its terms, its fields of the save record and its widgets.
struct Channel {
  static constexpr int kDays = 15;

  int price;
  int people;  ///< Of one purchase.
  int cap;
  int PlayerData::*traffic;
  bool PlayerData::*active;
  int PlayerData::*days_left;
  ui::Toggle* Chanpinyingxiao::*toggle;
  ui::Text* Chanpinyingxiao::*traffic_label;
  ui::Text* Chanpinyingxiao::*days_label;
};

extern const std::array<Channel, 4> kChannels;
