/*
 * Sells the player the lithography machine, its upgrades and the factory's materials. The machine
 * has one running price in data->Guangkeji_Money, which goes up with each payment. Materials go
 * through a table that ties a price and a stock to a slider and a preview text, so one purchase
 * method and one preview method serve them all.
 */
#include "business/factory/materials.h"

#include <array>

#include "business/factory/production_lines.h"
#include "business/factory/tab_pages.h"
#include "core/registry.h"

namespace {

using Store = Shebeicailiaogoumai;
using Material = Store::Material;

// Added after the purchase and after each upgrade, so the second upgrade costs 1e10 more than the
// machine did.
constexpr double kMachinePriceStep = 5e9;

// The button and slider handlers pass fixed indices into this table, so its order must match them.
// Swapping two entries would make a button buy the other material.
constexpr std::array kMaterials{
    Material{"塑料板", "plastic", 50, &PlayerData::SuliaobanNum, &Store::SuliaobanShuliang,
             &Store::Suliaoban_Goumaishuliang},
    Material{"ZIF插座", "socket", 50, &PlayerData::ChazuobiaozhunbanNum, &Store::Chazuobiaozhunban,
             &Store::Chazuobiaozhunban_Goumaishuliang},
    Material{"电容电阻", "capacitor", 50, &PlayerData::DianrongDianzu_BiaozhunNum,
             &Store::Dianrongdianzu_Biaozhunban_Slider, &Store::Dianrongdianzu_Biaozhunban_Num},
    Material{"音乐集", "album", 500, &PlayerData::YinyuejiNum, &Store::Yinyueji_Slider, &Store::Yinyueji_Num},
    Material{"纪念徽章", "badge", 500, &PlayerData::HuizhangNum, &Store::Jidianhuizhang_Slider,
             &Store::Jinianhuizhang_Num},
};

}  // namespace

void Shebeicailiao_Toggle::Openshebeicailiao() {
  guangkeji_Toggle->set_on_quietly(true);
  guagnkejiButton();
}

void Shebeicailiao_Toggle::ShowTab(const ui::Widget* page) {
  click();
  show_only(page, {guangkejipanel, suliaobanpanel, chazuopanel, dianrongdianzupanel, Wupinpanel});
}

// Changes nothing when the money falls short. Otherwise it charges the current price and then
// raises it, so Guangkeji_Money holds the price of the next step.
bool Shebeicailiaogoumai::PayForMachine() {
  click();
  if (data->Player_Money < data->Guangkeji_Money) {
    toast("→对不起，您的资金不足←");
    return false;
  }
  data->Player_Money -= data->Guangkeji_Money;
  data->Guangkeji_Money += kMachinePriceStep;
  registry().Money_Show_Main();
  return true;
}

void Shebeicailiaogoumai::GuangkejiGoumai() {
  if (!PayForMachine()) return;
  toast("→购买成功←");
  data->Guangkeji_YesNo = true;
  data->Guangkeji_Level = 1;
  data->Guangkeji_MeiriZhizuo = kOutputPerLevel;
  data->Guangkeji_Naijiu = kFullDurability;
  PanduanGuangkeji();
}

// Keeps the daily output at the level times kOutputPerLevel, as the purchase starts with level 1
// and one such share. Durability is not renewed here.
void Shebeicailiaogoumai::GuangkejiShengji() {
  if (!PayForMachine()) return;
  increase(data->Guangkeji_Level);
  data->Guangkeji_MeiriZhizuo += kOutputPerLevel;
  PanduanGuangkeji();
}

void Shebeicailiaogoumai::PanduanGuangkeji() {
  GuangkejiGoumaiButton->set_visible(!data->Guangkeji_YesNo);
  GuangkejiShengjiButton->set_visible(data->Guangkeji_YesNo);
  // The level and output labels are filled only once the machine is owned.
  if (!data->Guangkeji_YesNo) return;
  GuangkejiShengjiText->set("升级金额:", grouped(data->Guangkeji_Money));
  GuangkejiLevelText->set("LV:", data->Guangkeji_Level);
  Guagnkejimeirishegnchan->set("一天可生产ROM芯片", data->Guangkeji_MeiriZhizuo, "颗");
}

const Material& Shebeicailiaogoumai::MaterialAt(int index) { return engine::at(kMaterials, index); }

// Uses the same slider and unit price as Goumai_Main, so the text shows what a purchase would
// charge: 20 plastic boards at 50 show 1000.
void Shebeicailiaogoumai::Preview(int material_index) {
  const Material& material = MaterialAt(material_index);
  const float quantity = (this->*material.quantity)->value();
  (this->*material.preview)->set("购买:", quantity, "个 ￥", quantity * to_float(material.price));
}

void Shebeicailiaogoumai::Goumai_Main(int material_index) {
  click();
  const Material& material = MaterialAt(material_index);
  const float quantity = (this->*material.quantity)->value();
  const float price = quantity * to_float(material.price);
  // Without this check a quantity of zero would cost nothing, pass the money check and be reported
  // as a purchase.
  if (quantity <= 0) return toast("→对不起，请选择购买数量←");
  if (data->Player_Money < price) return toast("→对不起，资金不足←");
  data->Player_Money -= price;
  registry().Money_Show_Main();
  toast("→购买成功←");
  (*data).*material.stock += quantity;
}
