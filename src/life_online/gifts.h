#pragma once

#include "core/script.h"

/// The daily reward: money and tech points once per calendar day of the device, more for each house.
class Meirijiangli : public StaticScript<Meirijiangli> {
 public:
  void MeirijiangliPanel();
  void Putongliangqu();   ///< Claims it.
  void Guanggaolignqu();  ///< Claims it three times over, after an advert.

  bool IsUnclaimed() const { return engine::today() > data->Meirijiangli_Day; }

  ui::Widget* MeirifuliPanel = nullptr;
  ui::Text* Money = nullptr;
  ui::Text* Kejidian = nullptr;

 private:
  bool MayClaim() const;
  void Grant(int times);
};

/// The charity panel: shows the pool that all players share, and the news.
class Aixinjuanzeng : public StaticScript<Aixinjuanzeng> {
 public:
  void OpenJuanzengPanel();

  ui::Widget* JuanzenPanel = nullptr;
  ui::Text* MoneyNum = nullptr;
  ui::Text* Zixun1 = nullptr;
  ui::Text* Zixun2 = nullptr;
  ui::Text* Zixun3 = nullptr;

 private:
  Routine ShowBankRecord();
};
