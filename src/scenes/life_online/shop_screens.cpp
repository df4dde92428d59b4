/*
 * Builds the dialogs of the shop, the backpack and the food stall, each with a second one to
 * confirm the choice. Rows are templates with named parts, and a press passes the row's order to
 * the component, which is how it learns what was chosen. Shop and backpack share the category
 * tabs, and a change of category also scrolls their list to the top.
 */
#include "life_online/backpack.h"
#include "life_online/shop.h"
#include "scenes/kit/kit.h"
#include "scenes/life_online/life_screens.h"

namespace {

using namespace kit;

// Only the first tab differs, takeaway in the shop and items in the backpack, so the caller brings
// it. The other six come from the CategoryTabs part that both components have.
Node category_tabs(const Node& first, CategoryTabs& held, const Action& changed) {
  return tabs({
      first,
      tab(into(held.diannao_Text).saying("电脑"), into(held.diannao), changed),
      tab(into(held.jiaju_Text).saying("家具"), into(held.jiaju), changed),
      tab(into(held.Jiadian_Text).saying("家电"), into(held.jiadian), changed),
      tab(into(held.Dianzi_Text).saying("电子"), into(held.dianzi), changed),
      tab(into(held.Zhiwu_Text).saying("植物"), into(held.zhiwu), changed),
      tab(into(held.Fangwu_Text).saying("房屋"), into(held.fangwu), changed),
  });
}

// The list must be the Node that scroll returned, as the cast expects a ui::ScrollView. The action
// keeps a reference to that view, so the list has to stay in its dialog.
Action rewind(const Node& list) {
  return action("rewind", [&view = list.widget()->as<ui::ScrollView>()] { view.scroll_to_top(); });
}

// Hides the text as long as it is empty and shows it again when one is written, so an item with
// one line of description leaves no blank lines for the other two.
Node unless_empty(Node text) {
  return text.watch([](ui::Widget& widget) { widget.set_visible(!widget.as<ui::Text>().text().empty()); });
}

// The sold mark floats over the top right corner, so it takes no room from the picture and the
// price. It is named as a whole, which lets picture and badge be switched together.
Node shop_row(int order) {
  return card_button({
      picture(named("道具图片"), 140, 140),
      strong(named("道具名字")).centred(),
      row({icon("money", 28), strong(named("道具价格")).font(24)}).gap(6).align(kCentre, kCentre),
      column({picture("Sucai6/已经售空界面", 64, 64), badge("已拥有", kRed)})
          .gap(0).floating(kEnd, kStart, {-10, 10}).as(named("是否售空")),
  }, ON(ShopGoumaiButton::Instance(), Goumai, order)).gap(2);
}

void shop_dialog() {
  auto& shop = ShopingQiehuan::Instance();
  // Built before the dialog, because the action of the tabs needs the finished list to rewind it.
  const Node shelf = scroll({rows(into(shop.SlotList), "这里没有商品", shop_row, {.columns = 2})});
  const Action changed = ON(shop, shagndianqiehuan) + rewind(shelf);
  dialog("商店", into(shop.Shop_Panel), {
      category_tabs(tab(into(shop.Waimai_Text).saying("外卖"), into(shop.waimai), changed), shop, changed),
      shelf,
      card({
          figure_row("money", "金钱", live([] { return grouped(record().Player_Money); })),
          figure_row("satiety", "饱腹", live([] { return out_of(record().Player_Baofu, 100); })),
      }),
  }, {.tall = true});
}

// The title is bound to a field too, so this one dialog serves every item. Each price stands in a
// column with its own button, which keeps the full price with buying and the half price with the
// advert.
void purchase_dialog() {
  auto& purchase = ShopGoumaiButton::Instance();
  dialog(into(purchase.item_name), into(purchase.GoumaiQuerenPanel), {
      framed(into(purchase.Tupian), 220, ui::kWhite),
      column({
          unless_empty(paragraph(into(purchase.Shuoming1))),
          unless_empty(paragraph(into(purchase.Shuoming2))),
          unless_empty(paragraph(into(purchase.Shuoming3))),
      }).gap(4).centred(),
      even_row({
          column({heading(into(purchase.putongjiage)).centred(), primary("购买", ON(purchase, PutongGoumai))}),
          column({heading(into(purchase.guagngaojiage)).centred(), advert("半价购买", ON(purchase, GuanggaoGoumai))}),
      }),
  });
}

// Unlike in the shop, the mark for an item in use has its own column in the row, so it cannot
// cover the descriptions.
Node backpack_row(int order) {
  return card_button({row({
      picture(named("道具图片"), 110, 110),
      column({
          strong(named("道具名字")).font(28),
          unless_empty(note(named("道具说明1"))),
          unless_empty(note(named("道具说明2"))),
          unless_empty(note(named("道具说明3"))),
      }).gap(2).grow(),
      column({picture("Sucai6/已经使用界面", 56, 56), badge("使用中", kGreen)}).gap(2).as(named("是否使用")),
  }).gap(18)}, ON(BeiBaoDaojushiyongButton::Instance(), Dianjizhegedaoju, order));
}

void backpack_dialogs() {
  auto& backpack = BeiBaoQieHuan::Instance();
  auto& use = BeiBaoDaojushiyongButton::Instance();
  const Node items = scroll({rows(into(backpack.SlotList), "这一栏是空的", backpack_row)});
  const Action changed = ON(backpack, Beibaoqiehuan) + rewind(items);
  dialog("背包", into(backpack.Beibao_Panel), {
      category_tabs(tab(into(backpack.Daoju_Text).saying("道具"), into(backpack.Daoju), changed), backpack, changed),
      items,
      note("商店里买的东西按类别放在上面各栏，点一下就能摆进房间。"),
  }, {.tall = true});
  dialog(into(use.item_name), into(use.ShiyongQuerenPanel), {
      framed(into(use.item_picture), 220, ui::kWhite),
      paragraph("摆进房间吗？同一位置原来的物品会被换下。").centred(),
      primary("使用", ON(use, Quedingshiyong)),
  });
}

// The price is a pointer to a member of the record, so the caption reads the current price each
// time, while the stamina gained is fixed in the offer. The caption keeps a reference to the
// offer, so FoodNumber must return one that lasts.
Node food(int number, const Action& open) {
  const ShopingGoumai::Food& offer = ShopingGoumai::FoodNumber(number);
  return card_button({
      picture(offer.picture, 150, 150),
      strong(offer.name).centred(),
      caption(live([&offer] { return cat("￥", record().*offer.price, " · 体力+", offer.stamina); })).centred(),
  }, open).gap(2).pad(10, 14);
}

void food_stall_dialogs() {
  auto& stall = ShopingGoumai::Instance();
  // A function and not a Node, since both dialogs below show this card and each needs widgets of
  // its own.
  const auto stamina = [] {
    return card({
        figure_row("stamina", "体力", live([] { return out_of(record().Player_TiLi, record().Player_TiLiMax); })),
    });
  };
  dialog("小吃摊", into_panel("food_stall"), {
      even_row({
          food(1, ON(stall, NaiChaHanshu)),
          food(2, ON(stall, NiuroumianHanshu)),
          food(3, ON(stall, HaixianmianHanshu)),
      }).gap(10),
      stamina(),
  });
  // Shared by the three foods: title, picture and texts are fields of the stall, which also
  // receives the press on each food.
  dialog(into(stall.Goumaijiemian_Biaoti), into(stall.shopjiemian), {
      framed(into(stall.Shangpintupian), 220, ui::kWhite),
      column({heading(into(stall.Zengjiaduoshaotili)), label(into(stall.KouchuMoneyJiankangdu))}).gap(4).centred(),
      stamina(),
      primary("购买", ON(stall, shengjianniu_putongshengji)),
  });
}

}  // namespace

void build_shop_screens() {
  shop_dialog();
  purchase_dialog();
  backpack_dialogs();
  food_stall_dialogs();
}
