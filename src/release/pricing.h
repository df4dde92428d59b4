#pragma once

// What a game costs, and the price grade (1 to 9) that the players give it for that.

#include <array>

#include "core/script.h"

inline constexpr int kMiddlingGrade = 5;
inline constexpr int kBestGrade = 9;
inline constexpr int kItemPrice = 10;

/// The ad charge and the buyout price, with the faces of the players' mood.
class HuanYingDu : public StaticScript<HuanYingDu> {
 public:
  void OnStart() override;

  void tuodongtiaoshouw();    ///< The ad-charge slider moved.
  void Tuodongjindutiao();    ///< Fixes mood and grade by the ad charge, at release.
  void MaiDuanshoufeiShow();  ///< The buyout slider moved.
  void biaoqingbianhua();     ///< Shows the mood.
  void ResetAdCharge();

  ui::Slider* Guanggaoshoufei = nullptr;  ///< The ad charge and its label.
  ui::Text* Jiageshuaxin = nullptr;
  ui::Slider* MaiDuanshoufei = nullptr;  ///< The buyout price and its label.
  ui::Text* Jiageshuaxin_Maiduan = nullptr;
  ui::Image* Biaoqingtu = nullptr;  ///< The three faces.
  ui::Image* Biaoqingtu2 = nullptr;
  ui::Image* Biaoqingtu3 = nullptr;
  ui::Widget* biaoqing2 = nullptr;  ///< The holders of the second and the third.
  ui::Widget* biaoqing3 = nullptr;

 private:
  void ShowFaces(int mood);
};

/// An online game's in-game purchases and time fee.
class GameNeiGou : public StaticScript<GameNeiGou> {
 public:
  void OnStart() override;

  void Gameneigou_jinengzhuangbei() { ItemToggled(0); }
  void Gameneigou_Chongwujiayuan() { ItemToggled(1); }
  void Gameneigou_pifuchenghao() { ItemToggled(2); }
  void Shichangshoufei();        ///< The time-fee slider moved.
  void XiaolianshuaxinHanshu();  ///< The face and the grade.
  /// Ticks the items that the record already counts in the price.
  void RestoreItems();
  /// Back to no items, and the lowest time fee.
  void Reset();

  /// In the order of `kItemKinds`.
  std::array<ui::Toggle*, 3> toggles() const { return {Jinengzhuangbei, chongwujiayuan, pifuchenghao}; }

  ui::Toggle* Jinengzhuangbei = nullptr;
  ui::Toggle* chongwujiayuan = nullptr;
  ui::Toggle* pifuchenghao = nullptr;
  ui::Slider* Shichang = nullptr;  ///< The time fee and its label.
  ui::Text* ShichangMoneyText = nullptr;
  ui::Text* Moneyshow = nullptr;  ///< The items' price.
  ui::Image* biaoqing = nullptr;  ///< The face.

 private:
  void ItemToggled(int index);
  void ShowTimeFee();
  /// Shows the items' price and the face, and returns the grade that goes with it.
  int ShowMood();
};
