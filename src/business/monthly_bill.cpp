/*
 * Shows the monthly bill with game time stopped, then settles it in full or by half after an
 * advert. Both ways first wait for the cloud and only then reach `Settle`, so a failed call costs
 * the player nothing and leaves the bill due.
 */
#include "business/monthly_bill.h"

#include "business/bank_counter.h"
#include "core/ads.h"
#include "core/registry.h"
#include "platform/online/cloud.h"

void ZhangDan::FukuanPanel() {
  Zhangdan->show();
  Shuidianfei->set(grouped(data->Gongsi_Shuidianfei));
  jiaonashui->set(grouped(data->Gongsi_Jiaonashuia));
  Chanpinyingxiao->set(grouped(data->Gongsi_Yingxiaofei));
  Wangluofuwuqi->set(grouped(data->Gongsi_WangluofuwuFei));
  Yuangonggongzi->set(grouped(data->Gongsi_YUangonggongzi));
  Benyuelirun->set(grouped(data->BenyueZonglieun));
  Heji->set(grouped(data->Gongsi_Xiaohao));
  engine::set_time_scale(0);
}

void ZhangDan::Putongfukuan() { BankCounter::Instance().Serve(PayInFull()); }

void ZhangDan::GuanggaoFukuan() {
  if (BankCounter::Instance().TurnsAway()) return;
  Ads::PlayAd([this] { BankCounter::Instance().Serve(PayHalf()); });
}

Routine ZhangDan::PayInFull() {
  // `Settle` clears this flag, so a payment that starts after the bill is settled ends here
  // without charging again.
  if (!data->Gongsi_ZhangdanYesNo) co_return;
  engine::set_time_scale(1);
  try {
    co_await online::cloud().add_to_pool(data->Gongsi_Jiaonashuia);
  } catch (const online::CloudError&) {
    Zhangdan->hide();  // The bill stays due, and the home screen leads back to it.
    throw;
  }
  Settle(data->Gongsi_Xiaohao);
}

Routine ZhangDan::PayHalf() {
  if (!data->Gongsi_ZhangdanYesNo) co_return;
  const double half = half_bill(*data);
  co_await online::cloud().add_to_pool(half);
  // Time resumes only after the cloud has answered; on failure the bill stays open and the game
  // paused.
  engine::set_time_scale(1);
  Settle(half);
}

void ZhangDan::Settle(double charged) {
  data->Player_Money -= charged;
  toast("付款成功");
  registry().Money_Show_Main();
  data->Gongsi_FukuanDay = 0;
  // Counts the whole tax, whichever way the bill was paid.
  data->Player_Nashui_Num += data->Gongsi_Jiaonashuia;
  data->Gongsi_Yingxiaofei = 0;
  data->BenyueZonglieun = 0;
  data->Gongsi_ZhangdanYesNo = false;
  Zhangdan->hide();
}
