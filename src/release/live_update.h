#pragma once

#include "core/script.h"

/// The update panel: rolls entries into three slots, and releases them as a new version of the game on sale.
class GameGengXin : public StaticScript<GameGengXin> {
 public:
  static constexpr int kLastVersion = 20;

  void GameGengxinButton();      ///< Opens the panel.
  void DianjishuaxinButton();    ///< Rolls the first unlocked slot, from the allowance.
  void Guanggao_Gengxin();       ///< Rolls it purple or gold, for an advert.
  void QuedingGengxin();         ///< Releases the update, for money.
  void GuanggaoQuerengengxin();  ///< Releases it for an advert.
  void ShuaxincishuMain();       ///< Shows the refreshes left.
  /// Empties the slots, and starts the count to the next due update anew.
  void ClearSlots();

  ui::Widget* GameGengxin_Panel = nullptr;
  ui::Text* Yuangong_Text = nullptr;        ///< The developer's name.
  ui::Text* YuangongNengli_Text = nullptr;  ///< The allowance.
  ui::Image* Yuangong_Photo = nullptr;
  ui::Text* ShuaxinCishu = nullptr;  ///< The refreshes left.
  ui::Text* Citiao1 = nullptr;       ///< The slots' entries.
  ui::Text* Citiao2 = nullptr;
  ui::Text* Citiao3 = nullptr;
  ui::Toggle* Suoding1 = nullptr;  ///< Their locks.
  ui::Toggle* Suoding2 = nullptr;
  ui::Toggle* Suoding3 = nullptr;
  ui::Text* Gailvshuoming1 = nullptr;  ///< The odds of a refresh: blue, purple, gold.
  ui::Text* Gailvshuoming2 = nullptr;
  ui::Text* Gailvshuoming3 = nullptr;
  ui::Text* Gailvshuoming4 = nullptr;  ///< And by advert: purple, gold.
  ui::Text* Gailvshuoming5 = nullptr;
  ui::Text* GengxinNeedMoney = nullptr;  ///< The price.

 private:
  void ShowDeveloper();
  /// Rolls the first unlocked slot. `chance`, from 0 to 100, decides the rarity.
  void Refresh(int chance, bool by_advert);
  bool HasEntry() const;
  int Price() const;
  void ReleaseVersion();
};
