#pragma once

#include "core/script.h"

/// The factory's orders: rival games on offer for publishing as cartridges.
class DingDan : public StaticScript<DingDan> {
 public:
  void GameDingdanButton();  ///< The orders tab.
  void ZiZhuFaxingButton();  ///< The self-publishing tab, which has nothing to do.
  void Dingdanshuaxin();     ///< Rebuilds the list.

  ui::Toggle* Zizhufaxing = nullptr;
  ui::Widget* Zizhufaxing_Panel = nullptr;
  ui::Widget* Dingdan_Panel = nullptr;
  ui::Rows* SlotLista = nullptr;
};

/// An order's row.
class DingDan_Button : public StaticScript<DingDan_Button> {
 public:
  void XuanzeDingdan();

  ui::Widget* ShezhiFaxing = nullptr;  ///< The publish settings.
};

/// The publish settings, which turn an order into a deal: who is responsible, how much traffic is booked,
/// and which promotions are bought.
class GameGC_XZYuangong : public StaticScript<GameGC_XZYuangong> {
 public:
  void CanshushezhiPanel(int Order);  ///< Opens them for an order.
  void XuanzeYuangong(int Order);     ///< Picks a hired employee.
  void FenpeiliuliangSlider();
  // A promotion's toggle changed.
  void Shaoliangguanggao_Tuiguang() { PricePromotions(); }
  void Mouyinguanggao_Tuiguang() { PricePromotions(); }
  void Quanqiuguanggao_Tuiguang() { PricePromotions(); }
  void pingtaituiguang_Tuiguang() { PricePromotions(); }
  void zhubotuiguang_Tuiguang() { PricePromotions(); }
  void meitituiguang_Tuiguang() { PricePromotions(); }
  void Queren();

  /// Two promotions of one price and heat, which one grade of order demands together.
  struct PromotionPair {
    std::string_view first_name, second_name;
    double price, heat;
    ui::Toggle* GameGC_XZYuangong::*first;
    ui::Toggle* GameGC_XZYuangong::*second;
  };

  static const PromotionPair& Promotions(int grade);

  ui::Widget* Canshushezhi = nullptr;
  ui::Image* YuangongTuxiang = nullptr;
  ui::Text* YuangongNenglizhi = nullptr;
  ui::Slider* Fenpeiliuliang = nullptr;  ///< The traffic.
  ui::Text* FenpeiliuliangText = nullptr;
  ui::Text* Tuiguanghuafei = nullptr;  ///< The price of the promotions.
  ui::Toggle* Shaoliangguanggao = nullptr;
  ui::Toggle* Mouyinguanggao = nullptr;
  ui::Toggle* Quanqiuguanggao = nullptr;
  ui::Toggle* pingtaituiguang = nullptr;
  ui::Toggle* zhubotuiguang = nullptr;
  ui::Toggle* meitituiguang = nullptr;

 private:
  void ClearEmployee();
  void PricePromotions();
  bool MeetsDemand(const PlayerData::DingDan& order) const;
  double Fabucuolue() const;  ///< The heat that a deal starts with.
  void Publish(const PlayerData::DingDan& order);
};

/// The list of employees who are free to be responsible for a deal.
class GongChangYuangongXuanZe : public StaticScript<GongChangYuangongXuanZe> {
 public:
  void OpenYuangongPanel();

  ui::Widget* YuangongPanel = nullptr;
  ui::Rows* SlotLista = nullptr;
};

/// The two buttons of a deal's row.
class GameXiajia : public StaticScript<GameXiajia> {
 public:
  void Gamexiajia(int Order);   ///< Takes the deal off the shelf.
  void Zengjiaredu(int Order);  ///< Heats it up, for an advert.
};
