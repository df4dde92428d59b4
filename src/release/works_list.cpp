/*
 * Sorts the saved works in place and redraws them as rows, by descending earnings or by ascending
 * save number. One call shows the matching page, recolours the two captions, reorders the list
 * held in the player data, empties both row lists and fills only the one in use.
 */
#include "release/works_list.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ui::Color kChosenOrder{234, 217, 71};
constexpr ui::Color kOtherOrder{88, 109, 138};

void fill_row(ui::Widget& row, const PlayerData::Info& work) {
  // Fractions go up, so 12.3 is shown as 13 and a whole 12 stays 12.
  const auto rounded_up = [](double value) { return to_long(std::ceil(to_float(value))); };
  row.child_text("评分").set(work.GamePingFen);
  row.child_text("游戏名称").set(work.GameName);
  row.child_text("售卖份数").set("销量：", rounded_up(work.MaiChuFenShu));
  row.child_text("赚取金钱").set("获利：", rounded_up(work.GetMoney));
  row.child_text("获得粉丝").set("粉丝：", work.GetFans);
  row.child_text("IP").set("IP：", work.GameIpName);
  row.child_text("单机还是网络").set(work.DanjiOrWangluo);
  row.child_text("主要类型").set(work.MainType);
  row.child_text("自选主题").set(work.SecondType);
  row.child_text("引擎").set("引擎：", work.Yinqing);
  row.child_text("发行商").set("发行商：", work.Faxingshang);
  row.child_text("平台").set("平台：", work.PingTai);
  row.child_text("各种费用").set("消耗费用：", rounded_up(work.ChengBen));
  row.child_text("获奖").set("获奖：", work.GetJiangXiang);
}

}  // namespace

void ZuoPinPanel::GameZuoPing_Panel() {
  // Timepaixu is not read: whenever the profit toggle is off, release order applies.
  const bool by_profit = Lirunpaixu->is_on();
  Time_Paixu->set_visible(!by_profit);
  Lirun_Plaixu->set_visible(by_profit);
  Shijianpaixu->set_colour(by_profit ? kOtherOrder : kChosenOrder);
  LirunpaixuText->set_colour(by_profit ? kChosenOrder : kOtherOrder);
  // This reorders the stored list itself, so an index into GameZuoPin kept from before the call
  // may mean another work afterwards. Works with equal keys keep their previous order.
  std::stable_sort(data->GameZuoPin.begin(), data->GameZuoPin.end(), [=](const auto& a, const auto& b) {
    return by_profit ? a.GetMoney > b.GetMoney : a.saveNum < b.saveNum;
  });
  // Both lists are emptied, so rows of the order used last time do not stay behind or double up.
  SlotList->clear();
  lirun_SlotList->clear();
  for (const auto& work : data->GameZuoPin)
    fill_row((by_profit ? lirun_SlotList : SlotList)->add_row(), work);
}
