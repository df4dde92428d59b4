/*
 * Sells goods in two ways. The shop lists the items of the chosen category, a confirm panel shows
 * one of them, and buying takes the full price at once or half of it in an advert's callback.
 * Takeout is eaten on the spot, while other goods are marked as owned and packed into the
 * backpack. Apart from that, a small food panel sells stamina from a fixed table, with prices read
 * from the save.
 */
#include "life_online/shop.h"

#include <array>

#include "core/ads.h"
#include "core/registry.h"
#include "core/status_panel.h"

namespace {

using Food = ShopingGoumai::Food;

constexpr std::string_view kTakeout = "外卖";
constexpr double kFullPrice = 1;
constexpr double kAdvertPrice = 0.5;
constexpr ui::Color kFaintPrice{133, 118, 99};
constexpr ui::Color kPlainPrice{61, 36, 17};

// FoodNumber counts from 1, so the order here decides which number means which food: 1 is 奶茶 and 3
// is 海鲜面. The last figure is the stamina gained.
constexpr std::array kFoods{
    Food{"奶茶", "Shop/2022-10-02 193028", "扣除20金钱、5点健康度", &PlayerData::NaichaMoney, 10},
    Food{"牛肉面", "Shop/2022-10-02 193122", "扣除40金钱、7点健康度", &PlayerData::NiuroumianMoney, 20},
    Food{"海鲜面", "Shop/2022-10-02 193038", "扣除70金钱、10点健康度", &PlayerData::HaixianmianMoney, 35},
};

// Money equal to the price still counts as enough, the same limit that CanBuy applies.
void colour_price(ui::Text& text, double price, ui::Color affordable) {
  text.set_colour(record().Player_Money < price ? ui::kRed : affordable);
}

void eat(PlayerData& data, const PlayerData::Shopping& takeout) {
  // Satiety stops at kFullVital, and whatever the dish gives beyond that is lost.
  data.Player_Baofu = std::min(engine::add(data.Player_Baofu, to_int(takeout.ShuzhiUP)), kFullVital);
  decrease(data.Player_Jiankang, to_int(takeout.ShuzhiDown));
  PlayerXinXi::Instance().ShowSatiety();
  registry().Tili_SHow_Main();
}

// The price and the owned mark stay behind in the shop; Photo_Jinyong is the same picture for all
// goods.
PlayerData::Beibaoing packed(const PlayerData::Shopping& item) {
  return {.Name = item.Name,
          .Fenlei = item.Fenlei,
          .Photo = item.Photo,
          .Beijing_Photol = item.Beijing_Photo,
          .Photo_Jinyong = "Sucai6/已经使用界面",
          .Zuoyongshuoming_1 = item.Zuoyongshuoming_1,
          .Zuoyongshuoming_2 = item.Zuoyongshuoming_2,
          .Zuoyongshuoming_3 = item.Zuoyongshuoming_3,
          .ShuzhiUP = item.ShuzhiUP,
          .ShuzhiDown = item.ShuzhiDown,
          .LeixingNum = item.LeixingNum,
          .Fenlei_Name = item.Fenlei_Name};
}

}  // namespace

void ShopingQiehuan::Open_ShopPanel() {
  Shop_Panel->show();
  waimai->set_on_quietly(true);
  shagndianqiehuan();
}

void ShopingQiehuan::shagndianqiehuan() {
  click();
  DaojuShuaxin(ShowChosenTab(kTakeout, *waimai, *Waimai_Text));
}

void ShopingQiehuan::DaojuShuaxin(std::string_view FENLEI) {
  SlotList->clear();
  for (int number = 0; number < data->Shop.size(); ++number) {
    const PlayerData::Shopping& item = data->Shop[number];
    if (item.Fenlei != FENLEI) continue;
    // The row is given the item's index in the whole shop list, not its place among the rows
    // shown. If only items 0 and 3 match, the rows are numbered 0 and 3.
    auto& row = SlotList->add_row(number).as<ui::Button>();
    row.child_text("道具名字").set(item.Name);
    row.child_image("道具图片").set_picture(item.Photo);
    row.child_text("道具价格").set(grouped(item.Money));
    row.child("是否售空").set_visible(item.Have);
    row.set_interactable(!item.Have);
  }
}

void ShopGoumaiButton::Goumai(int Order) {
  const PlayerData::Shopping& item = data->Shop[Order];
  GoumaiQuerenPanel->show();
  data->Dangqianxuanzededaoju = Order;
  Tupian->set_picture(item.Photo);
  item_name->set(item.Name);
  Shuoming1->set(item.Zuoyongshuoming_1);
  Shuoming2->set(item.Zuoyongshuoming_2);
  Shuoming3->set(item.Zuoyongshuoming_3);
  putongjiage->set("￥", grouped(item.Money));
  guagngaojiage->set("￥", grouped(item.Money * kAdvertPrice));
  ColourPrices();
}

void ShopGoumaiButton::ColourPrices() {
  colour_price(*putongjiage, Chosen().Money, kFaintPrice);
  colour_price(*guagngaojiage, Chosen().Money * kAdvertPrice, kPlainPrice);
}

void ShopGoumaiButton::PutongGoumai() {
  if (CanBuy(kFullPrice)) Buy(kFullPrice);
  // A purchase lowers the money, which can turn either price red.
  ColourPrices();
}

void ShopGoumaiButton::GuanggaoGoumai() {
  // Checked before the advert, so none plays for an item that is refused; the money is taken only
  // in the callback.
  if (CanBuy(kAdvertPrice)) Ads::PlayAd([this] { Buy(kAdvertPrice); });
}

// The share is the part of the price to pay: at 0.5, an item of 900 needs 450. Full satiety blocks
// takeout alone, and when both reasons hold, the toast names the money.
bool ShopGoumaiButton::CanBuy(double share) const {
  const bool too_dear = data->Player_Money < Chosen().Money * share;
  const bool too_full = Chosen().Fenlei == kTakeout && data->Player_Baofu >= kFullVital;
  if (too_dear || too_full) toast(too_dear ? "→金钱不足←" : "→饱腹感已满←");
  return !too_dear && !too_full;
}

void ShopGoumaiButton::Buy(double share) {
  PlayerData::Shopping& item = Chosen();
  data->Player_Money -= item.Money * share;
  registry().Money_Show_Main();
  GoumaiQuerenPanel->hide();
  // Takeout returns before the owned mark is set, so it stays on sale and can be bought again.
  if (item.Fenlei == kTakeout) {
    eat(*data, item);
    return toast("→购买成功,饱腹感增加←");
  }
  toast("→购买成功←");
  item.Have = true;
  data->BeibaoTianjia(packed(item));
  // Comes after the owned mark is set, so the rebuilt list shows the item as sold and its button
  // no longer responds.
  ShopingQiehuan::Instance().DaojuShuaxin(item.Fenlei);
}

const Food& ShopingGoumai::FoodNumber(int num) { return engine::at(kFoods, engine::subtract(num, 1)); }

void ShopingGoumai::ShopGoumaiHanshu(int num) {
  const Food& food = FoodNumber(num);
  shopjiemian->show();
  Shangpintupian->set_picture(food.picture);
  Goumaijiemian_Biaoti->set(food.name);
  Zengjiaduoshaotili->set("增加", food.stamina, "点体力");
  KouchuMoneyJiankangdu->set(food.cost_text);
  // The buy button has no argument of its own and finds the food again through this number.
  data->ShopShangpin = num;
  colour_price(*KouchuMoneyJiankangdu, (*data).*food.price, kPlainPrice);
}

void ShopingGoumai::shengjianniu_putongshengji() {
  const Food& food = FoodNumber(data->ShopShangpin);
  const int price = (*data).*food.price;
  // At full stamina or with too little money nothing is taken, and the figures below are simply
  // shown again.
  if (data->Player_Money >= price && data->Player_TiLi < data->Player_TiLiMax) {
    data->Player_Money -= price;
    increase(data->Player_TiLi, food.stamina);
  }
  registry().Tili_SHow_Main();
  registry().Money_Show_Main();
  colour_price(*KouchuMoneyJiankangdu, price, kPlainPrice);
}
