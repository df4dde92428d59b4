/*
 * Runs three factory lines on one pattern: a button raises a line's running flag, a daily method
 * either adds the day's output or drops the flag, and a redraw follows both. Stocks, rates and
 * flags all live in the shared player data. The daily methods don't look at the flag before they
 * produce, so they must be called only for a line that is running.
 */
#include "business/factory/production_lines.h"

#include "core/registry.h"

namespace {

constexpr int kSetsPerProgrammer = 10;
constexpr std::string_view kNoMaterial = "对不起，材料不足";

double maintenance_price() { return record().Guangkeji_Money * 0.5; }

std::string_view state_of(bool running) { return running ? "正在制作中" : "开始制作"; }

// Needs only a trace of stock or durability from its callers; whether a whole day's work is
// covered is judged later by `goes_on`.
void start(bool& running, bool can_start, std::string_view refusal) {
  click();
  if (!can_start) return toast(refusal);
  running = true;
}

/// Stops a line that can't do today's work, and says why.
bool goes_on(bool& running, bool can_work, std::string_view reason) {
  if (!can_work) {
    toast(reason);
    running = false;
  }
  return can_work;
}

// A balance equal to the price is enough. The step is added, not multiplied: a line at 400 a day
// goes to 600.
void upgrade(double& daily_output) {
  if (record().Player_Money < kLineUpgradePrice) return toast("资金不足");
  daily_output += kOutputPerLevel;
  record().Player_Money -= kLineUpgradePrice;
  registry().Money_Show_Main();
  toast("升级成功");
}

}  // namespace

void Xinpian::Kaishizhizuo() {
  start(data->Guangkeji_Gongzuo, data->Guangkeji_Naijiu > 0, "对不起，当前光刻机耐久度不足");
  Show();
}

void Xinpian::WeihuGuangkeji() {
  if (data->Player_Money < maintenance_price()) return toast("金钱不足");
  data->Player_Money -= maintenance_price();
  data->Guangkeji_Naijiu = kFullDurability;
  toast("→维护成功←");
  registry().Money_Show_Main();
  Show();
}

void Xinpian::ROMxinpianzhizuo() {
  // The wear comes before the check, so a day that uses up the machine yields nothing: durability
  // 2 with a draw of 2 leaves 0, and the line stops without chips.
  decrease(data->Guangkeji_Naijiu, engine::random::range(0, 4));
  if (goes_on(data->Guangkeji_Gongzuo, data->Guangkeji_Naijiu > 0, "光刻机耐久度不足"))
    data->ROMXinpian_Num += data->Guangkeji_MeiriZhizuo;
  Show();
  // Has to follow `Show`, which writes the same label without grouping.
  XinpianNum->set("当前已有:", grouped(data->ROMXinpian_Num));
}

void Xinpian::Show() {
  Guangkeji_Level->set("光刻机等级:", data->Guangkeji_Level);
  Guangkeji_Meirikezhizuo->set("每日可制作芯片", data->Guangkeji_MeiriZhizuo, "颗");
  Guangkeji_Wweihufei->set("维护费:", grouped(maintenance_price()));
  XinpianNum->set("当前已有:", data->ROMXinpian_Num);
  Naijiudu->set("耐久度:", data->Guangkeji_Naijiu);
  buttonText->set(state_of(data->Guangkeji_Gongzuo));
}

void EPROMBianchengqiZhizuo::Kaishizhizuo() {
  start(data->Bianchengqi_Gongzuo, data->ChazuobiaozhunbanNum > 0 && data->DianrongDianzu_BiaozhunNum > 0,
        kNoMaterial);
  Show();
}

void EPROMBianchengqiZhizuo::ShengjiBianchengqi() {
  upgrade(data->Bianchengqi_MeiriZhizuo);
  Show();
}

void EPROMBianchengqiZhizuo::Bianchengqizhizuo() {
  const double output = data->Bianchengqi_MeiriZhizuo;
  const double sets = kSetsPerProgrammer * output;
  // At an output of 200 a day needs 200 sockets and 2000 sets. Both comparisons are strict, so
  // neither stock reaches zero through production.
  const bool has_material = data->ChazuobiaozhunbanNum > output && data->DianrongDianzu_BiaozhunNum > sets;
  if (goes_on(data->Bianchengqi_Gongzuo, has_material, "EPROM编程器制作材料不足")) {
    data->ChazuobiaozhunbanNum -= output;
    data->DianrongDianzu_BiaozhunNum -= sets;
    data->EPROMBianchengqi_Num += output;
  }
  Show();
}

void EPROMBianchengqiZhizuo::Show() {
  ZIFChazuoNum->set("当前ZIF插座数量:", grouped(data->ChazuobiaozhunbanNum));
  DianrongDianzuNum->set("当前电容电阻数量:", grouped(data->DianrongDianzu_BiaozhunNum));
  Meirizhizuojike->set("每天制作", data->Bianchengqi_MeiriZhizuo, "颗");
  Yiyoushuliang->set("当前已有:", grouped(data->EPROMBianchengqi_Num));
  buttonText->set(state_of(data->Bianchengqi_Gongzuo));
}

void KaDaiZhizuo::Kaishizhizuo() {
  start(data->Kadai_Gongzuo, data->SuliaobanNum > 0, kNoMaterial);
  Show();
}

void KaDaiZhizuo::ShengjiKadai() {
  upgrade(data->Kadai_MeiriZhizuo);
  Show();
}

void KaDaiZhizuo::Kadaizhizuo() {
  const double output = data->Kadai_MeiriZhizuo;
  // Strict as well: a working day always leaves at least part of the boards.
  if (goes_on(data->Kadai_Gongzuo, data->SuliaobanNum > output, "卡带制作材料不足")) {
    data->SuliaobanNum -= output;
    data->KaDai_Num += output;
  }
  Show();
}

void KaDaiZhizuo::Show() {
  SuliaobanNum->set("当前塑料板数量:", grouped(data->SuliaobanNum));
  Meitiankezhizuo->set("每天制作", data->Kadai_MeiriZhizuo, "颗");
  Dangqiuanyiyou->set("当前已有卡带:", grouped(data->KaDai_Num));
  buttonText->set(state_of(data->Kadai_Gongzuo));
}
