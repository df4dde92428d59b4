/*
 * Lists the bought items by category and places furnishings in the room. A tab change fills the
 * list with the items of that category; a click on a row stores the item's backpack index, and
 * confirming the dialog uses that index to place it. Placing looks the item up in a fixed table by
 * category and name, frees its slot, writes its effect into the player's data and redraws both the
 * room and the list.
 */
#include "life_online/backpack.h"

#include <array>

#include "core/registry.h"

namespace {

constexpr int kHouseSlot = 1013;

/// The items that stand in one slot of the room, and the field that takes their effect, if any.
struct Placing {
  std::string_view category;
  int slot;
  // Shorter lists leave the remaining names empty, which is why placing_of turns away an item
  // without a name.
  std::array<std::string_view, 4> names;
  // A row sets at most one of the two targets: whole points here, or a fraction of speed below.
  // Both stay null for pure decoration.
  int PlayerData::*amount = nullptr;
  double PlayerData::*speed = nullptr;
};

constexpr std::array kPlacings{
    Placing{"电脑", 1009, {"台式电脑", "猫咪机箱", "赛博科技电脑"}, nullptr, &PlayerData::Diannao_Yanfasudu},
    Placing{
        "家电", 1004, {"普通电视", "液晶电视", "猫咪电视", "赛博科技电视"}, &PlayerData::Dianshi_Kejidian},
    Placing{"电子", 1006, {"普通时钟", "大气时钟", "赛博科技时钟"}, &PlayerData::Shizhong_Linggan},
    Placing{"电子", 1005, {"普通闹钟", "赛博科技闹钟"}, &PlayerData::Naozhong_Linggan},
    Placing{"家具", 1001, {"普通地毯", "云朵地毯", "猫咪地毯", "赛博科技地毯"}, &PlayerData::Ditan_Xinqing},
    Placing{"家具", 1002, {"小抱枕", "猫咪抱枕"}, &PlayerData::Baozhen_Xinqing},
    Placing{"家具", 1007, {"普通相框", "猫咪相框", "赛博科技相框"}, &PlayerData::Xiangkuang_Xinqing},
    Placing{
        "家具", 1010, {"蓝色桌子", "黄色桌子", "赛博科技桌子"}, nullptr, &PlayerData::Diannaozhuo_Yanfasudu},
    Placing{"家具", 1011, {"办公座椅", "电竞椅", "赛博科技椅子"}, nullptr, &PlayerData::Yizi_Yanfasudu},
    Placing{"家具", 1012, {"榻榻米床", "猫咪床", "赛博科技床"}, &PlayerData::Chuang_Tili},
    Placing{"家具", 1098, {"赛博床头柜"}},
    Placing{"家具", 1099, {"赛博电视柜"}},
    Placing{"植物", 1008, {"盆栽1", "赛博电子植物"}, &PlayerData::Penzai_Jiankang},
    Placing{"房屋", kHouseSlot, {"民用房", "少女屋", "赛博房屋"}, &PlayerData::PlayerMeiyuefangzu},
};

// The result points into the constant table and so stays valid; it is null for an item the table
// doesn't list.
const Placing* placing_of(const PlayerData::Beibaoing& item) {
  for (const Placing& placing : kPlacings)
    if (item.Fenlei == placing.category && !item.Name.empty() &&
        std::ranges::count(placing.names, item.Name.str()) > 0)
      return &placing;
  return nullptr;
}

}  // namespace

void BeiBaoQieHuan::Open_DaojuPanel() {
  Beibao_Panel->show();
  Daoju->set_on_quietly(true);
  Beibaoqiehuan();
}

void BeiBaoQieHuan::Beibaoqiehuan() {
  click();
  DaojuShuaxin(ShowChosenTab("道具", *Daoju, *Daoju_Text));
}

void BeiBaoQieHuan::DaojuShuaxin(std::string_view FENLEI) {
  SlotList->clear();
  for (int index = 0; index < data->Beibao.size(); ++index) {
    const PlayerData::Beibaoing& item = data->Beibao[index];
    if (item.Fenlei != FENLEI) continue;
    // The row gets the index in the whole backpack, not its place on this tab, since
    // Dianjizhegedaoju looks items up by the former.
    auto& row = SlotList->add_row(index).as<ui::Button>();
    row.child_text("道具名字").set(item.Name);
    row.child_image("道具图片").set_picture(item.Photo);
    row.child_text("道具说明1").set(item.Zuoyongshuoming_1);
    row.child_text("道具说明2").set(item.Zuoyongshuoming_2);
    row.child_text("道具说明3").set(item.Zuoyongshuoming_3);
    row.child("是否使用").set_visible(item.use);
    // An item in use can't be chosen again; it is freed when another takes its slot.
    row.set_interactable(!item.use);
  }
}

void BeiBaoDaojushiyongButton::Dianjizhegedaoju(int Order) {
  click();
  item_picture->set_picture(data->Beibao[Order].Photo);
  item_name->set(data->Beibao[Order].Name);
  ShiyongQuerenPanel->show();
  // Quedingshiyong reads this index, so the backpack's order must not change while the dialog is
  // open.
  data->Beibao_Dangqianxuanzededaoju = Order;
}

void BeiBaoDaojushiyongButton::Quedingshiyong() {
  click();
  ShiyongQuerenPanel->hide();
  PlayerData::Beibaoing& item = data->Beibao[data->Beibao_Dangqianxuanzededaoju];
  // Other items close the dialog and stay unused.
  if (!CategoryTabs::IsFurnishing(item.Fenlei)) return;
  toast("→使用成功←");
  if (const Placing* placing = placing_of(item)) {
    // Has to come before the item is marked as used, because it clears the whole slot, this item
    // included.
    BianhaoMain(placing->slot);
    // Assigned, not added: replacing 液晶电视 (2) with 猫咪电视 (3) gives 3, not 5. For a house the effect
    // of 0 becomes the rent.
    if (placing->amount) (*data).*placing->amount = to_int(item.ShuzhiUP);
    if (placing->speed) (*data).*placing->speed = item.ShuzhiUP;
    if (placing->slot == kHouseSlot) data->Shifouxuyaofangzu = false;
  }
  item.use = true;
  registry().ShowInRoom(item);
  // Redrawn so that the replaced item's row can be clicked again.
  BeiBaoQieHuan::Instance().DaojuShuaxin(item.Fenlei);
}

void BeiBaoDaojushiyongButton::BianhaoMain(int num) {
  for (PlayerData::Beibaoing& item : data->Beibao)
    if (item.LeixingNum == num) item.use = false;
}
