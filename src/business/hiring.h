#pragma once

#include "core/script.h"

inline constexpr int kRefreshCost = 10'000;

/// The staff screen: offers candidates, hires and fires them, and raises or cuts their pay.
class YuanGongXinXi : public StaticScript<YuanGongXinXi> {
 public:
  void OnStart() override;

  void Yuangongzhaopin();         ///< Draws new candidates, for money.
  void GuanggaoShuaxinZhaopin();  ///< Draws candidates of the better grades, for an advert.
  void Zhaopin();                 ///< Hires the selected candidate.
  void kaichu();                  ///< Fires the selected employee.
  void Yuangong_Jiaxin() { ChangePay(Pay::kRaise); }
  void Yuangong_Jianxin() { ChangePay(Pay::kCut); }

  void Yuangongzhaopin_yuangongtingliu();        ///< Rebuilds the candidates' cards.
  void Yuangongzhaoipin_Panel_Show();            ///< Rebuilds the employees' cards.
  void Qiehuanyuangongguanli_yuangongzhaopin();  ///< A tab changed.

  // The recruitment tab.
  ui::Toggle* yuangongzhaopin_Button = nullptr;
  ui::Widget* Yuangongzhaopin_Panel = nullptr;
  ui::Rows* SlotList = nullptr;
  ui::Text* Name = nullptr;
  ui::Text* gongzuonengli = nullptr;  ///< The selected candidate's ability.
  ui::Button* Shuaxin_Button = nullptr;

  // The management tab.
  ui::Toggle* yuangongguanli_Button = nullptr;
  ui::Widget* Yuangongguanli_Panel = nullptr;
  ui::Rows* SlotLista = nullptr;
  ui::Text* Yuangongguanli_Name = nullptr;
  ui::Text* Yuangongguanli_Nenglizhi = nullptr;  ///< The selected employee's ability and salary.
  ui::Text* Yuangongguanli_Gongzi = nullptr;

 private:
  enum class Pay { kRaise, kCut };

  void ChangePay(Pay change);
  void yuangongshuaxin(int num);  ///< Adds a candidate's card.
  /// The selected candidate's name, ability and pay as before any card is pressed.
  void ShowNoCandidate();
  void ShowChangedStaff();
};

/// The candidates' cards; `Order` is the number in the catalogue.
class Yuangong_Button : public StaticScript<Yuangong_Button> {
 public:
  void click(int Order);
  void Zhaoping_Tuodongtiao() { salary_text->set(salary_slider->value()); }  ///< Has no effect on hiring.

  ui::Slider* salary_slider = nullptr;
  ui::Text* salary_text = nullptr;
};

/// The employees' cards; `Order` is the position in the hired list.
class Yuangongguanli_Button : public StaticScript<Yuangongguanli_Button> {
 public:
  void Yuangongguanli_Click(int Order);  ///< A card's toggle changed.

  ui::Text* Jiaxin = nullptr;  ///< The labels of the raise and the cut.
  ui::Text* Jianxin = nullptr;
};
