#pragma once

// The deal with an agent publisher: a rival that adds its traffic for a cut of the revenue.

#include "core/script.h"

/// The negotiation panel.
class Faxingshang : public StaticScript<Faxingshang> {
 public:
  void Xuanzefaxingshang();  ///< Opens it, with no company picked.
  void Changshijiangjia();   ///< Bargains.
  void Guanggaojiangjia();   ///< Bargains by advert.
  void Queding();            ///< Makes the deal.
  void Decline();            ///< Goes on without one.
  void ForgetCompany();
  void EnableButtons(bool enabled);

  ui::Widget* Faxingshang_Panel = nullptr;
  ui::Rows* SlotList = nullptr;
  ui::Text* Faxingshangname = nullptr;
  ui::Text* Tigongliuliang = nullptr;  ///< The traffic on offer.
  ui::Button* jiangjia = nullptr;
  ui::Button* Guanggaodaili = nullptr;
  ui::Button* Queren = nullptr;

 private:
  void Close();
};

/// A company of the panel's list.
class FaxingshangButton : public StaticScript<FaxingshangButton> {
 public:
  void Xuanzefaxingshang(int Order);
};

/// The chat.
class Duihuakuang : public StaticScript<Duihuakuang> {
 public:
  /// The `order` of a row says who speaks.
  enum Speaker { kCompany, kPlayer };

  void ShowFaxingshangDuihua_Left(std::string_view Text) { Say(kCompany, Text); }
  void ShowMeDuihua_Right(std::string_view Text) { Say(kPlayer, Text); }
  void SlotList_Bianli() { SlotList->clear(); }
  void qingkonganniu() { SlotList_Bianli(); }  ///< The clear button.

  ui::Rows* SlotList = nullptr;
  ui::ScrollView* scrollRect = nullptr;

 private:
  void Say(Speaker speaker, std::string_view text);
};
