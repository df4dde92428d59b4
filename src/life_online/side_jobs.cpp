/*
 * Plays one side job at a time: the toggle that is on picks an entry of a constant table, and
 * starting it checks and takes the costs and begins a timed run. The run's roll leaves the pay in
 * a shared field, where it waits until it is collected, once or threefold after an advert.
 */
#include "life_online/side_jobs.h"

#include "core/ads.h"
#include "core/registry.h"
#include "core/status_panel.h"

void ZhuanQian::Zhuanqian_Panel() {
  click();
  ZhuanqianPanel->show();
  Banzhuan->set_on(true);
  Songwaimai_Suo->set_visible(data->Player_level < kDeliveryLevel);
  Chengxu_Suo->set_visible(data->Player_DaiMaShuiPing < kCodingLevel);
  Meishu_Suo->set_visible(data->Player_MeishuShuiPing < kArtLevel);
}

const SideJob* ZhuanQian::Selected() const {
  for (const SideJob* job : {&kBricks, &kDelivery, &kCodingGig, &kArtGig})
    if ((this->*job->toggle)->is_on()) return job;
  return nullptr;
}

void ZhuanQian::KaishiZhixing() {
  click();
  const SideJob* job = Selected();
  if (!job) return;
  // A stat equal to its cost passes: 30 stamina is enough for the bricks and ends at 0.
  if (data->Player_TiLi < job->stamina || data->Player_Jiankang < job->health ||
      data->Player_XinQingZhi < job->mood)
    return toast("→体力或健康值或心情值不足←");
  BeginRun(job->picture, job->run_text);
  StartRoutine(JinQianZhixing());
  data->Player_TiLi -= job->stamina;
  data->Player_Jiankang -= job->health;
  data->Player_XinQingZhi -= job->mood;
  registry().Tili_SHow_Main();
}

void ZhuanQian::JisuanMoney() {
  const SideJob* job = Selected();
  if (!job) return;
  Zhuanleduoshaoqian = RollAmount(job->pay);
  Shouyi->set("赚取金钱", grouped(Zhuanleduoshaoqian));
  if (job->injury == 0 || !RollSurprise()) return;
  Shifoushoushang->set(job->accident_text);
  // Health stops at 0: with 30 left, an injury of 50 gives 0, not -20.
  data->Player_Jiankang = std::max(0, engine::subtract(data->Player_Jiankang, job->injury));
  PlayerXinXi::Instance().ShowHealth();
}

void ZhuanQian::GuanggaoZhixing() {
  Ads::PlayAd([this] { toast("→赚取金钱", Collect(kAdvertFactor), "←"); });
}

int ZhuanQian::Collect(int factor) {
  CloseRun();
  // Emptying the field as it is read keeps a second collection from paying again.
  const int paid = factor * std::exchange(Zhuanleduoshaoqian, 0);
  data->Player_Money += paid;
  registry().Money_Show_Main();
  return paid;
}
