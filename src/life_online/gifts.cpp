/*
 * Works out the daily reward from the houses owned and stores it in the save when the panel opens;
 * a claim then pays those stored figures once or three times over. The donation panel renews its
 * daily counters and fills its texts from the cloud.
 */
#include "life_online/gifts.h"

#include "core/ads.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "core/world_tables.h"
#include "platform/online/cloud.h"

namespace {

struct Reward {
  int money, tech_points;
};

// A list without the second house's row counts as owning neither house.
Reward daily_reward(const List<PlayerData::Shopping>& shop) {
  const bool first = shop.has(kSecondHouseRow) && shop[kFirstHouseRow].Have;
  const bool second = shop.has(kSecondHouseRow) && shop[kSecondHouseRow].Have;
  if (first && second) return {550'000, 30};
  if (first) return {250'000, 20};
  if (second) return {350'000, 20};
  return {50'000, 10};
}

}  // namespace

void Meirijiangli::MeirijiangliPanel() {
  click();
  MeirifuliPanel->show();
  const Reward reward = daily_reward(data->Shop);
  data->EveryDayMoeny = reward.money;
  data->EveryDayKejidian = reward.tech_points;
  Money->set(grouped(reward.money));
  Kejidian->set(reward.tech_points);
}

bool Meirijiangli::MayClaim() const {
  click();
  if (!IsUnclaimed()) toast("→今日福利已领取，请明天再来吧←");
  return IsUnclaimed();
}

void Meirijiangli::Putongliangqu() {
  if (MayClaim()) Grant(1);
}

void Meirijiangli::Guanggaolignqu() {
  if (MayClaim()) Ads::PlayAd([this] { Grant(3); });
}

// With both houses, three times over pays 1,650,000 money and 90 tech points. The day is stored
// before the save is written, so the claim stays used after a restart.
void Meirijiangli::Grant(int times) {
  data->Meirijiangli_Day = engine::today();
  data->Player_Money += engine::multiply(data->EveryDayMoeny, times);
  increase(data->Player_JiNengDian, engine::multiply(data->EveryDayKejidian, times));
  registry().Money_Show_Main();
  registry().ShowTechPoints();
  toast("→领取成功！←");
  save_game();
}

void Aixinjuanzeng::OpenJuanzengPanel() {
  click();
  if (engine::today() > data->Meirijuanzeng_Day) {
    data->Meirijuanzeng_Day = engine::today();
    data->EveryDay_Juanzeng = 0;
    data->EveryDay_Lingqu = 5;
  }
  JuanzenPanel->show();
  StartRoutine(ShowBankRecord());
}

Routine Aixinjuanzeng::ShowBankRecord() {
  const auto records = co_await online::cloud().query_bank();
  // Each record overwrites the same texts, so the last one stays on screen.
  for (const online::BankRecord& bank : records) {
    MoneyNum->set(grouped(bank.Money2));
    Zixun1->set(bank.Zixun1);
    Zixun2->set(bank.Zixun2);
    Zixun3->set(bank.Zixun3);
    engine::log::info(cat(bank.Money2));
  }
}
