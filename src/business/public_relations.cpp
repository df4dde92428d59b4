/*
 * Turns a slider position into a number of haters to remove, paid for with money or an advert;
 * both ways end in `RemoveHaters`, which also resets the slider.
 */
#include "business/public_relations.h"

#include <cmath>

#include "core/ads.h"
#include "core/registry.h"

void Gongguan::OpenGongguan() {
  click();
  GongguanPanel->show();
  Tuodongtiao->set_range(0, to_float(data->Player_Heifen));
  tuodogntiaohanshu();
}

void Gongguan::tuodogntiaohanshu() {
  kouchuheifen_Text->set(Tuodongtiao->value(), "黑粉");
  // Kept for `PutongGongguan`, which charges this figure: 250 haters cost 2500.
  NeedMoneyxiaohao = Tuodongtiao->value() * kPricePerHater;
  NeedMoney->set(grouped(NeedMoneyxiaohao));
}

void Gongguan::PutongGongguan() {
  if (data->Player_Money < NeedMoneyxiaohao) return toast("→金钱不足←");
  data->Player_Money -= NeedMoneyxiaohao;
  registry().Money_Show_Main();
  // Reads the slider before `RemoveHaters` sets it to zero.
  toast("→公关成功，黑粉减少", Tuodongtiao->value(), "←");
  RemoveHaters();
}

void Gongguan::GuanggaoGongguan() {
  // Spares the player an advert that would remove nobody.
  if (Tuodongtiao->value() == 0) return toast("→没有需要处理的黑粉←");
  Ads::PlayAd([this] {
    toast("→公关成功，黑粉减少←");
    RemoveHaters();
  });
}

void Gongguan::RemoveHaters() {
  // In double precision, so that more haters than 32 bits hold all go when they are paid for.
  data->Player_Heifen = std::max(0.0, data->Player_Heifen - std::trunc(double{Tuodongtiao->value()}));
  registry().ShowHaters();
  Tuodongtiao->set_value(0);
  Tuodongtiao->set_range(0, to_float(data->Player_Heifen));
}
