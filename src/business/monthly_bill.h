#pragma once

#include "core/script.h"

/// The company's monthly bill, which pauses the world until it is paid: in full, or half after an advert.
class ZhangDan : public StaticScript<ZhangDan> {
 public:
  void FukuanPanel();     ///< Presents the bill.
  void Putongfukuan();    ///< Pays in full.
  void GuanggaoFukuan();  ///< Pays half, after an advert.

  ui::Widget* Zhangdan = nullptr;
  ui::Text* Shuidianfei = nullptr;      ///< The utilities.
  ui::Text* jiaonashui = nullptr;       ///< The tax.
  ui::Text* Chanpinyingxiao = nullptr;  ///< What marketing cost; paid already.
  ui::Text* Wangluofuwuqi = nullptr;    ///< The server fee.
  ui::Text* Yuangonggongzi = nullptr;   ///< The salaries.
  ui::Text* Benyuelirun = nullptr;      ///< The month's revenue.
  ui::Text* Heji = nullptr;             ///< The total.

 private:
  Routine PayInFull();
  Routine PayHalf();
  void Settle(double charged);
};

/// What an advert leaves of the bill.
inline double half_bill(const PlayerData& data) { return data.Gongsi_Xiaohao * 0.5; }
