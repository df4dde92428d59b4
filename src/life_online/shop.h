#pragma once

#include "life_online/category_tabs.h"

/// The shop: a list of items for each category.
class ShopingQiehuan : public StaticScript<ShopingQiehuan>, public CategoryTabs {
 public:
  void Open_ShopPanel();
  void shagndianqiehuan();                     ///< A tab changed.
  void DaojuShuaxin(std::string_view FENLEI);  ///< Lists a category.

  ui::Widget* Shop_Panel = nullptr;
  ui::Rows* SlotList = nullptr;
  ui::Toggle* waimai = nullptr;  ///< The takeout tab.
  ui::Text* Waimai_Text = nullptr;
};

/// The shop's rows and its purchase dialog. Takeout is eaten at once; all else goes into the backpack.
class ShopGoumaiButton : public StaticScript<ShopGoumaiButton> {
 public:
  void Goumai(int Order);  ///< Opens the dialog for a row of the shop table.
  void PutongGoumai();     ///< Buys at the full price.
  void GuanggaoGoumai();   ///< Buys at half the price, after an advert.

  ui::Widget* GoumaiQuerenPanel = nullptr;
  ui::Image* Tupian = nullptr;
  ui::Text* item_name = nullptr;
  ui::Text* Shuoming1 = nullptr;  ///< What the item does.
  ui::Text* Shuoming2 = nullptr;
  ui::Text* Shuoming3 = nullptr;
  ui::Text* putongjiage = nullptr;  ///< The two prices.
  ui::Text* guagngaojiage = nullptr;

 private:
  PlayerData::Shopping& Chosen() const { return data->Shop[data->Dangqianxuanzededaoju]; }
  /// Says why in a toast when the chosen item can't be bought for this share of its price.
  bool CanBuy(double share) const;
  void Buy(double share);
  void ColourPrices();
};

/// The food stall: three foods for stamina. It refuses silently.
class ShopingGoumai : public StaticScript<ShopingGoumai> {
 public:
  // Each opens the dialog for its food.
  void NaiChaHanshu() { ShopGoumaiHanshu(1); }
  void NiuroumianHanshu() { ShopGoumaiHanshu(2); }
  void HaixianmianHanshu() { ShopGoumaiHanshu(3); }
  void shengjianniu_putongshengji();  ///< Buys it.

  struct Food {
    std::string_view name, picture, cost_text;
    int PlayerData::*price;
    int stamina;
  };

  /// By its number, 1 to 3.
  static const Food& FoodNumber(int num);

  ui::Widget* shopjiemian = nullptr;
  ui::Text* Goumaijiemian_Biaoti = nullptr;  ///< The title.
  ui::Image* Shangpintupian = nullptr;
  ui::Text* Zengjiaduoshaotili = nullptr;     ///< What it gives.
  ui::Text* KouchuMoneyJiankangdu = nullptr;  ///< What it costs.

 private:
  void ShopGoumaiHanshu(int num);
};
