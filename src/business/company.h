#pragma once

#include "core/script.h"

/// What founding a company takes. The money is paid; the fans only have to be there.
inline constexpr int kFoundingCost = 150'000;
inline constexpr int kFoundingFans = 1'500;

/// Opens the company screen, and founds the company.
class GongsiOpen : public StaticScript<GongsiOpen> {
 public:
  void panduangongsi();           ///< The company button.
  void chuangjiangongsihanshu();  ///< The founding button.

  ui::Widget* GongsiPanela = nullptr;
  ui::Widget* GongsiYesPanel = nullptr;  ///< The company view.
  ui::Widget* GongsiNoPanel = nullptr;   ///< The founding view.
  ui::Text* Money = nullptr;             ///< The two requirements.
  ui::Text* Fans = nullptr;

 private:
  void ShowView();
};

/// The company's figures: its market value, its experience and the terms of the monthly bill.
class GongSiXinXi : public StaticScript<GongSiXinXi> {
 public:
  void OnStart() override;

  void GongsiXinxiGengxinHanshu();    ///< Recomputes the figures and shows them.
  void Gongsi_Jingyantiao_Shuaxin();  ///< Shows the experience.
  void UpdataBar(float curAmount, int MaxAmount) {
    GameProductionProgressBar->set_fill(curAmount, MaxAmount);
  }
  void ShowDaysToBill(int days) { Koufei_day->set("(", std::max(days, 0), "天后扣费)"); }
  /// Sums the bill anew, and shows it with the server fee.
  void RecountBill();

  ui::Image* GameProductionProgressBar = nullptr;  ///< The experience bar.
  ui::Text* Jingyantiao_Num = nullptr;
  ui::Text* Gongsi_Name = nullptr;
  ui::Text* Gongsi_Level = nullptr;
  ui::Text* Gongsi_Shizhi = nullptr;          ///< The market value.
  ui::Text* Gongsi_Wangluofuwufei = nullptr;  ///< The server fee.
  ui::Text* Gongsi_Yuangonggongzi = nullptr;  ///< The salaries.
  ui::Text* Gongsi_shuidianfei = nullptr;     ///< The utilities.
  ui::Text* Gongsi_Jiaonashui = nullptr;      ///< The tax.
  ui::Text* Gongsi_jinengdian = nullptr;      ///< The skill points.
  ui::Text* Gongsi_Meiyueweihufei = nullptr;  ///< The bill total.
  ui::Text* Koufei_day = nullptr;             ///< The days to the next bill.

 private:
  Routine GongsiXinxiGengxin();
};
