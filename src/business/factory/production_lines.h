#pragma once

// The factory's three lines. Each makes its part once a day, from its start until it runs short.

#include "core/script.h"

inline constexpr double kOutputPerLevel = 200;
inline constexpr int kFullDurability = 100;
inline constexpr double kLineUpgradePrice = 100'000'000;

/// The ROM-chip line, which needs no material but wears the lithography machine.
class Xinpian : public StaticScript<Xinpian> {
 public:
  void Kaishizhizuo();
  void WeihuGuangkeji();  ///< Maintains the machine.
  void ROMxinpianzhizuo();
  void Show();

  ui::Text* Guangkeji_Level = nullptr;
  ui::Text* Guangkeji_Meirikezhizuo = nullptr;  ///< Chips a day.
  ui::Text* Guangkeji_Wweihufei = nullptr;      ///< The price of maintenance.
  ui::Text* XinpianNum = nullptr;
  ui::Text* Naijiudu = nullptr;  ///< The durability.
  ui::Text* buttonText = nullptr;
};

/// The EPROM-programmer line: a socket and ten capacitor-resistor sets each.
class EPROMBianchengqiZhizuo : public StaticScript<EPROMBianchengqiZhizuo> {
 public:
  void Kaishizhizuo();
  void ShengjiBianchengqi();
  void Bianchengqizhizuo();
  void Show();

  ui::Text* ZIFChazuoNum = nullptr;
  ui::Text* DianrongDianzuNum = nullptr;
  ui::Text* Meirizhizuojike = nullptr;  ///< Programmers a day.
  ui::Text* Yiyoushuliang = nullptr;    ///< In stock.
  ui::Text* buttonText = nullptr;
};

/// The cartridge-shell line: a plastic board each.
class KaDaiZhizuo : public StaticScript<KaDaiZhizuo> {
 public:
  void Kaishizhizuo();
  void ShengjiKadai();
  void Kadaizhizuo();
  void Show();

  ui::Text* SuliaobanNum = nullptr;
  ui::Text* Meitiankezhizuo = nullptr;  ///< Shells a day.
  ui::Text* Dangqiuanyiyou = nullptr;   ///< In stock.
  ui::Text* buttonText = nullptr;
};
