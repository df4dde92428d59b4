/*
 * Sells server upgrades for money and tech points, and keeps the sums invested as the basis of a
 * monthly fee. One table describes both upgrades, and the buttons run over it, acting on the rows
 * whose toggle is on. After a change, ShowChange stores the new fee and then writes the texts
 * again. Levels, sums and capacity live in the save record, as does the staff rate that lowers the
 * fee.
 */
#include "release/servers.h"

#include <limits>

#include "core/ads.h"
#include "core/company_figures.h"
#include "core/hooks.h"
#include "core/registry.h"
#include "release/teams.h"

namespace {

constexpr int kTechPointsPerLevel = 3;
constexpr int kBareBlockPercent = 60;
constexpr int kBlockPercentPerLevel = 4;
constexpr int kPeoplePerLevel = 100'000;
constexpr int kPeoplePerAdvert = 200'000;
constexpr int kSavingPercentPerRate = 15;

// Member pointers let the same buying and giving back serve each row of the table. A new upgrade
// needs a row there, but invested_sum names its two sums itself and would need the new one too.
struct Upgrade {
  ui::Toggle* WangLuoFuwuqi::*toggle;
  int price;
  int top_level;
  int PlayerData::*level;
  int PlayerData::*invested;
  int effect;  ///< Of one level, in `unit`.
  std::string_view unit;
  void (*take_effect)(PlayerData& data, int levels);
};

constexpr std::array kUpgrades{
    Upgrade{&WangLuoFuwuqi::Fanghuoqiang, 1'000'000, 5, &PlayerData::FanghuoqiangLevel,
            &PlayerData::Fanghuoqiang_TouruMoney, kBlockPercentPerLevel, "%防御力",
            [](PlayerData& data, int levels) { increase(data.Fanghuoqiang_Level, levels); }},
    Upgrade{&WangLuoFuwuqi::FuwuqiPeople, 500'000, std::numeric_limits<int>::max(),
            &PlayerData::FuwuqiPeopleLevel, &PlayerData::FuwuqiPeople_TouruMoney, kPeoplePerLevel, "人",
            [](PlayerData& data, int levels) { data.FuwuqiPeopleMax += levels * kPeoplePerLevel; }},
};

// The firewall has two counters whose names differ by an underscore: FanghuoqiangLevel is checked
// against the limits, while Fanghuoqiang_Level feeds block_percent. They stay equal only if both
// move here. `levels` is 1 for a purchase and -1 for giving back.
void change_level(PlayerData& data, const Upgrade& upgrade, int levels) {
  increase(data.*upgrade.invested, levels * upgrade.price);
  increase(data.*upgrade.level, levels);
  upgrade.take_effect(data, levels);
}

void buy(PlayerData& data, const Upgrade& upgrade) {
  // Both checks come before the first deduction, so a refused purchase changes nothing.
  if (data.*upgrade.level >= upgrade.top_level) return toast("→防火墙已满级←");
  if (data.Player_Money < upgrade.price || data.Player_JiNengDian < kTechPointsPerLevel)
    return toast("→金钱或科技点不够←");
  data.Player_Money -= upgrade.price;
  registry().Money_Show_Main();
  decrease(data.Player_JiNengDian, kTechPointsPerLevel);
  change_level(data, upgrade, 1);
}

void give_back(PlayerData& data, const Upgrade& upgrade) {
  // Money and tech points stay spent; what falls is the invested sum, and the fee with it. Without
  // this floor the sum could drop below zero.
  if (data.*upgrade.level <= 0) return toast("→已经为最低等级←");
  change_level(data, upgrade, -1);
}

int invested_sum(const PlayerData& data) {
  return engine::add(data.Fanghuoqiang_TouruMoney, data.FuwuqiPeople_TouruMoney);
}

int monthly_fee(const PlayerData& data) {
  const int invested = invested_sum(data);
  // At a staff rate of 1 the saving is 15 percent: 1,000,000 invested costs 1,000,000 - 150,000 =
  // 850,000 a month.
  return engine::subtract(invested, to_int(to_float(saving_percent(data)) / 100 * to_float(invested)));
}

}  // namespace

double saving_percent(const PlayerData& data) {
  return data.Wangluoyingxiao_Yuangong_Zhuanhualiang * kSavingPercentPerRate;
}

int block_percent(const PlayerData& data) {
  // Runs from 60 without a level to 60 + 4 * 5 = 80 at the firewall's top level.
  return engine::add(kBareBlockPercent, engine::multiply(kBlockPercentPerLevel, data.Fanghuoqiang_Level));
}

void WangLuoFuwuqi::Wangluofuwuqi_Panle() {
  click();
  if (!has_staff_or_say_so(data->Wangluofuwuqi_Yuangong_YesNo)) return;
  Wangluofuwuqi_Panel->show();
  TextInformation();
}

void WangLuoFuwuqi::Touru_Button() {
  click();
  for (const Upgrade& upgrade : kUpgrades)
    if ((this->*upgrade.toggle)->is_on()) buy(*data, upgrade);
  ShowChange();
}

void WangLuoFuwuqi::Jianshaotouru_Button() {
  click();
  for (const Upgrade& upgrade : kUpgrades)
    if ((this->*upgrade.toggle)->is_on()) give_back(*data, upgrade);
  ShowChange();
}

void WangLuoFuwuqi::GuanggaoTouru() {
  click();
  Ads::PlayAd([this] {
    // Neither the level nor the invested sum grows, so this capacity adds nothing to the fee, and
    // giving levels back doesn't count it. The toggle is read when the callback runs, not at the
    // click.
    if (FuwuqiPeople->is_on()) data->FuwuqiPeopleMax += kPeoplePerAdvert;
    ShowChange();
  });
}

void WangLuoFuwuqi::ShowChange() {
  RecomputeFee();
  TextInformation();
}

// The server team's recount calls this too, since the saving depends on its rate. The fee is
// stored before bill_total is taken, because the bill includes it.
void WangLuoFuwuqi::RecomputeFee() {
  data->Wangluofuwuqi_Zongtouru = invested_sum(*data);
  data->Gongsi_WangluofuwuFei = monthly_fee(*data);
  data->Gongsi_Xiaohao = bill_total(*data);
  hooks().server_fee_changed();
}

void WangLuoFuwuqi::Touru_Liuliang_Button_Show_Main() {
  for (const Upgrade& upgrade : kUpgrades) {
    // With no toggle on, the four texts below keep what they last said.
    if (!(this->*upgrade.toggle)->is_on()) continue;
    Button_Touru->set("花费￥", upgrade.price, "、科技点", kTechPointsPerLevel);
    Button_Xiaoguo->set("增加", upgrade.effect, upgrade.unit);
    Button_Touru_Jianshao->set("减少投入￥", upgrade.price);
    Button_Xiaoguo_Jianshao->set("减少", upgrade.effect, upgrade.unit);
  }
  GuanggaoButton->set_visible(FuwuqiPeople->is_on());
  Button_Guanggao_Touru->set("免费");
  Button_Guanggao_Xiaoguo->set("增加", kPeoplePerAdvert, "人");
  TextInformation();
}

void WangLuoFuwuqi::TextInformation() {
  Wangluofuwuqi_Zongtouru->set(monthly_fee(*data), "/月");
  Fanghuoqiang_Level->set(data->Fanghuoqiang_Level, "级");
  Fanghuoqiang_Xiaoguo->set("抵挡黑客", block_percent(*data), "%");
  FuwuqiPeople_Level->set(data->FuwuqiPeopleLevel, "级");
  FuwuqiPeople_Xiaoguo->set(to_long(data->FuwuqiPeopleMax), ".0");  // It is always a whole number.
  registry().ShowTechPoints();
}
