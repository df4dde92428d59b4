#pragma once

#include "core/script.h"

inline constexpr float kPricePerHater = 10;

/// Public relations: wins haters over, for money or for an advert.
class Gongguan : public StaticScript<Gongguan> {
 public:
  void OpenGongguan();
  void tuodogntiaohanshu();  ///< The slider moved.
  void PutongGongguan();     ///< Pays.
  void GuanggaoGongguan();   ///< Plays an advert in place of paying.

  ui::Widget* GongguanPanel = nullptr;
  ui::Slider* Tuodongtiao = nullptr;
  ui::Text* kouchuheifen_Text = nullptr;  ///< How many haters go.
  ui::Text* NeedMoney = nullptr;

 private:
  void RemoveHaters();

  double NeedMoneyxiaohao = 0;  ///< The cost of the slider's value.
};
