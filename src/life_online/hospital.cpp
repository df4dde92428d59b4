/*
 * Heals the health kept in the save, either by a routine that adds one point every tenth of a
 * second or at once in an advert's callback. The routine runs for as long as Player_Shengbing is
 * set, so the callback, which clears it, also ends a treatment under way.
 */
#include "life_online/hospital.h"

#include "core/ads.h"
#include "core/registry.h"
#include "core/status_panel.h"

void Yiyuan::OpenYiyuanPanel() {
  YiyuanPanel->show();
  if (data->Player_Jiankang < data->Player_Jiankang_Max) data->Player_Shengbing = true;
  ShowHealth();
}

void Yiyuan::ShowHealth() {
  JingyanText->set(out_of(data->Player_Jiankang, data->Player_Jiankang_Max));
  UpdataBar(to_float(data->Player_Jiankang), data->Player_Jiankang_Max);
}

void Yiyuan::putonghuifu() {
  if (data->Player_Money < kFee || data->Player_Jiankang >= data->Player_Jiankang_Max)
    return toast("→对不起，当前不可以治病，可能是金钱不足←");
  // Negative health starts from zero, so no step is spent below it.
  data->Player_Jiankang = std::max(data->Player_Jiankang, 0);
  data->Player_Shengbing = true;  // Health may have fallen since the panel opened.
  StartRoutine(Zhiliao());
  data->Player_Money -= kFee;
  registry().Money_Show_Main();
}

Routine Yiyuan::Zhiliao() {
  while (data->Player_Shengbing) {
    co_await Seconds{0.1};
    KaishiZhiliaoMain();
  }
}

void Yiyuan::KaishiZhiliaoMain() {
  if (data->Player_Jiankang < kFullVital) {
    ++data->Player_Jiankang;
  } else {
    data->Player_Shengbing = false;
    // Counting goes up to kFullVital, so a lower maximum is applied here.
    data->Player_Jiankang = std::min(data->Player_Jiankang, data->Player_Jiankang_Max);
  }
  ShowHealth();
}

void Yiyuan::GuangGao_huifu() {
  Ads::PlayAd([this] {
    data->Player_Jiankang = kFullVital;
    data->Player_Shengbing = false;
    YiyuanPanel->hide();
  });
}
