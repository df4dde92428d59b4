/*
 * Keeps the wizard's choice of theme and IP in two stages. Pressing a row only records its index;
 * the confirm button then marks the choice as confirmed, and for an IP also copies the index to
 * LINSHI_IPnum. The free functions at the top test those fields against the current lists before
 * page one shows a pick.
 */
#include "production/pick_lists.h"

#include <array>

#include "core/registry.h"

namespace {

/// An IP has one star, and one more for each of these that its heat exceeds.
constexpr std::array kStarHeats{1.0, 1.5, 2.0, 2.5};

}  // namespace

// Both the pressed and the confirmed index must lie in the list, but it is the confirmed IP that
// is returned. The result points into the record's own list, so don't keep it across a change to
// that list.
const PlayerData::IP* continued_ip(const PlayerData& data) {
  const auto& ips = data.GameIpName;
  return ips.has(data.DangqianxuanzhongIP) && ips.has(data.LINSHI_IPnum) ? &ips[data.LINSHI_IPnum] : nullptr;
}

const PlayerData::IP* confirmed_ip(const PlayerData& data) {
  return data.shifouxuanzhongip ? continued_ip(data) : nullptr;
}

bool theme_confirmed(const PlayerData& data) {
  return data.LiShiZhuTi_TiMu && data.MyGameZhuTi.has(data.Dangqianxuanzhonglishizhuti);
}

void Zijianzhuti::lishizhuti_Panel() {
  SlotListA->clear();
  for (int index = 0; index < data->MyGameZhuTi.size(); ++index) {
    // Rows take the theme's index in the full list, so locked themes leave gaps: with theme 1
    // locked, the rows are 0 and 2.
    if (!data->MyGameZhuTi[index].Shifoujiesuo) continue;
    auto& row = SlotListA->add_row(index).as<ui::Toggle>();
    row.child_text("作品名字").set(data->MyGameZhuTi[index].ZhuTiName);
    row.set_on_quietly(index == data->Dangqianxuanzhonglishizhuti);
  }
}

void Zijianzhuti::lishizuopin_Panel() {
  SlotList->clear();
  for (int index = 0; index < data->GameIpName.size(); ++index) {
    const PlayerData::IP& ip = data->GameIpName[index];
    auto& row = SlotList->add_row(index).as<ui::Toggle>();
    row.child_text("作品名字").set(ip.IPname);
    // A heat of 1.7 exceeds 1.0 and 1.5, so 星星2 and 星星3 show and the IP has three stars.
    for (int star = 2; const double heat : kStarHeats)
      row.child(cat("星星", star++)).set_visible(ip.IPRedu > heat);
    // The index alone doesn't say whether a row was ever pressed, so the flag is tested too.
    row.set_on_quietly(data->shifouxuanzhongipButton && index == data->DangqianxuanzhongIP);
  }
}

void LiShiZhuTiButton::Clicka(int Order) {
  click();
  data->Dangqianxuanzhonglishizhuti = Order;
}

void LiShiZhuTiButton::Click(int Order_IP) {
  data->shifouxuanzhongipButton = true;
  data->DangqianxuanzhongIP = Order_IP;
}

void LiShiZhuTiButton::Queren() {
  data->LINSHI_SecondType = data->MyGameZhuTi[data->Dangqianxuanzhonglishizhuti].ZhuTiName;
  data->LiShiZhuTi_TiMu = true;
  ShowPicks();
}

void LiShiZhuTiButton::Queren_Zuopin() {
  if (!data->shifouxuanzhongipButton) return;
  IP_lishizhuti_Name->set(data->GameIpName[data->DangqianxuanzhongIP].IPname);
  data->shifouxuanzhongip = true;
  data->LINSHI_IPnum = data->DangqianxuanzhongIP;
  registry().OpenWizardRows(true);
}

void LiShiZhuTiButton::ShowPicks() {
  const bool has_theme = theme_confirmed(*data);
  lishizhuti_Name->set(has_theme ? data->LINSHI_SecondType : "历史主题");
  iplishizhutiname->set(has_theme ? data->LINSHI_SecondType : "游戏主题");
  const PlayerData::IP* ip = confirmed_ip(*data);
  IP_lishizhuti_Name->set(ip ? ip->IPname : "IP作品");
}
