/*
 * Trades shares of the rival on screen one percent at a time. A toggle picks the rival by name,
 * the trades work on its entry in the player data, and `ShowTrade` then redraws the page and the
 * balance. Holdings are fractions of 1, but each decision about none or all is made on the rounded
 * percentage.
 */
#include "business/shares.h"

#include <cmath>

#include "core/registry.h"

namespace {

using Company = PlayerData::AIGongSi;

constexpr double kShare = 0.01;

// Whole units only, and never below zero: a company worth 12,345 sells a share for 123.
double share_price(const Company& rival) { return std::max(0.0, std::trunc(rival.AIGongSiShizhi * kShare)); }

/// The holding is a sum of inexact steps, so it is judged by the nearest whole percent.
int percent_held(const Company& rival) { return round_to_int(rival.Shougou_Bili * 100); }

}  // namespace

void Gongsishougou::GongsiShougou_Button() {
  click();
  GongsiShougao_Panel->show();
  // Set quietly, with the selection made by the explicit call that follows.
  yubi->set_on_quietly(true);
  SelectToggledRival();
}

void Gongsishougou::Dianjiqiehuan() {
  click();
  SelectToggledRival();
}

void Gongsishougou::SelectToggledRival() {
  const auto toggled =
      std::ranges::find_if(kListings, [this](const Listing& each) { return (this->*each.toggle)->is_on(); });
  // With no toggle on, the rival shown so far stays selected.
  if (toggled == kListings.end()) return;
  for (int position = 0; position < data->AIgongsi.size(); ++position)
    if (data->AIgongsi[position].AIGongSiName == toggled->name) Dangqianxuanzegongsi = position;
  Shuaxinyemian();
}

void Gongsishougou::Shuaxinyemian() {
  const Company& rival = Rival();
  Gongsi_Shizhi_Text->set(rival.AIGongSiName, "游戏公司,总市值:");
  Gongsi_Shizhi_Num->set(grouped(rival.AIGongSiShizhi));
  Gongsi_Gufen_Text->set("持有", rival.AIGongSiName, "公司股份:");
  Gongsi_Gufen_Num->set(percent_held(rival), "%");
  Gongsi_Fenhong->set(grouped(rival.Fenhong));
  Gongsi_Dangqian->set(grouped(share_price(rival)));
  Gongsi_Gouru->set(grouped(rival.GouruJiage));
}

void Gongsishougou::Goumaigufen() {
  click();
  Gourugufenhanshu();
}

void Gongsishougou::Maichugufen() {
  click();
  maichugufenhanshu();
}

void Gongsishougou::Gourugufenhanshu() {
  Company& rival = Rival();
  if (data->Player_Money < rival.AIGongSiShizhi * kShare) return toast("→金钱不足←");
  if (percent_held(rival) >= 100) return toast("→已经持有全部股份←");
  rival.GouruJiage = share_price(rival);
  data->Player_Money -= rival.GouruJiage;
  rival.Shougou_Bili += kShare;
  // Holding everything is a state of its own, recomputed after each purchase and sale.
  rival.Shougou_YesNo = percent_held(rival) >= 100;
  ShowTrade();
}

void Gongsishougou::maichugufenhanshu() {
  Company& rival = Rival();
  if (percent_held(rival) <= 0) {
    // Wipes the tiny remainder that repeated steps of 0.01 can leave.
    rival.Shougou_Bili = 0;
    return toast("→当前已无股份售出←");
  }
  data->Player_Money += share_price(rival);
  rival.Shougou_Bili -= kShare;
  // With the last share gone, the purchase price shown is cleared too.
  if (percent_held(rival) <= 0) rival.Shougou_Bili = rival.GouruJiage = 0;
  rival.Shougou_YesNo = percent_held(rival) >= 100;
  ShowTrade();
}

void Gongsishougou::LingquFenhong() {
  click();
  // Taken and zeroed in one step, so a second press pays 0.
  const int dividend = std::exchange(Rival().Fenhong, 0);
  data->Player_Money += dividend;
  ShowTrade();
  toast("→结算", dividend, "←");
}

void Gongsishougou::ShowTrade() {
  Shuaxinyemian();
  registry().Money_Show_Main();
}
