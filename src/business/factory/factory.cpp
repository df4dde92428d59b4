/*
 * Drives the factory panel: it switches tabs, shows the stocks and deals, sells cartridges once a
 * day and pays out the dollars earned. Sales draw on two supplies, the player's stock of each
 * edition, which the deals share, and the traffic left to each deal. The list of deals is built in
 * the order of data->PlayerFaxingGame, and later refreshes find a deal's row by its position.
 */
#include "business/factory/factory.h"

#include "business/factory/editions.h"
#include "business/factory/materials.h"
#include "business/factory/orders.h"
#include "business/factory/processing.h"
#include "business/factory/tab_pages.h"
#include "core/registry.h"

namespace {

constexpr double kDailyCooling = 0.002;

double rounded(double value) { return round_even(to_float(value)); }

/// The ability turns the traffic that an edition uses up into sales.
void sell(PlayerData& data, PlayerData::Faxing& deal, const Edition& edition) {
  // A reference to the shared stock, so deals earlier in the list are served first.
  double& stock = data.*edition.stock;
  // An empty stock uses up no traffic. Returning here also keeps the upper bound of the clamp
  // below above zero.
  if (stock <= 0) return;
  // For example, 10000 traffic left, a ratio of 0.05 and a heat of 0.8 reach 400.
  const double reached = deal.ShengyuLliuliang * deal.*edition.ratio * deal.GameRedu;
  // An ability of 10 sells one unit for each one reached, and an ability of 50 sells five. A reach
  // of 400 then asks for 2000 units, but a stock of 300 limits the sale to 300.
  const double units = std::clamp(rounded(reached * (to_float(deal.FuzerenNengli) / 10)), 0.0, stock);
  deal.*edition.sold += units;
  stock -= units;
  data.Player_USAMoney += units * edition.dollars * deal.Fencheng;
  // Traffic falls by the reach, not by the units sold. The next edition of the same deal works
  // with what is left.
  deal.ShengyuLliuliang -= rounded(reached);
}

}  // namespace

void GameGongChang::OpenGamegongchang() {
  GameGongChang_Panel->show();
  Gameshoumai->set_on_quietly(true);
  OpenGameshoumaiPanel();
}

void GameGongChang::ShowTab(const ui::Widget* page) {
  click();
  show_only(page, {Gameshoumai_Panel, Xuanzeyouxi_Panel, Gamejiagong_Panel, Shebeicailiao_Panel});
}

void GameGongChang::OpenGameshoumaiPanel() {
  ShowTab(Gameshoumai_Panel);
  XinxixiShow();
  GameZuopinShow();
}

void GameGongChang::OpenXuanzeyouxiPanel() {
  ShowTab(Xuanzeyouxi_Panel);
  DingDan::Instance().ZiZhuFaxingButton();
  DingDan::Instance().Zizhufaxing->set_on(true);
}

void GameGongChang::OpenGamejiagongPanel() {
  ShowTab(Gamejiagong_Panel);
  Gamejiagong_Toggle::Instance().OpenGamejianggong();
}

void GameGongChang::OpenShebeicailiaoPanel() {
  ShowTab(Shebeicailiao_Panel);
  Shebeicailiao_Toggle::Instance().Openshebeicailiao();
  Shebeicailiaogoumai::Instance().PanduanGuangkeji();
}

void GameGongChang::XinxixiShow() {
  // Stores the free traffic in the player's data as well as showing it, so this is more than a
  // display update.
  data->KeyongLiuliang = data->Player_Fans - data->YiyongLiuliang;
  Money->set("资金:", grouped(data->Player_USAMoney));
  // The texts must stand in the order of kEditions, because the index pairs them.
  for (int index = 0; ui::Text * text : {Biaozhunkadai, Huangjinkadai, Diancangkadai}) {
    const Edition& edition = engine::at(kEditions, index++);
    text->set(edition.name, "卡带库存:", grouped((*data).*edition.stock), "套");
  }
  Yinyueji->set("音乐集库存:", grouped(data->YinyuejiNum), "个");
  Huizhang->set("纪念徽章库存:", grouped(data->HuizhangNum), "个");
  Shengyuliuliang->set("剩余流量:", grouped(data->KeyongLiuliang));
  DangqianshangjiaGame->set("当前上架游戏", data->DangqianshangjiaGame, "款");
}

void GameGongChang::GameZuopinShow() {
  SlotLista->clear();
  for (const PlayerData::Faxing& deal : data->PlayerFaxingGame) {
    ui::Widget& row = SlotLista->add_row(SlotLista->count());
    row.child_image("员工贴图").set_picture(deal.YuangongPhoto);
    row.child_text("开发商").set("开发:", deal.Kaifashang);
    row.child_text("游戏名字").set("游戏名:", deal.GameName);
    row.child_text("分配流量").set("分配流量:", deal.Liuliang);
  }
  shuaxinyixia();
}

void GameGongChang::shuaxinyixia() {
  // Checks both the rows and the deals, since this doesn't rebuild the list and their counts may
  // differ.
  for (int position = 0; position < SlotLista->count() && data->PlayerFaxingGame.has(position); ++position) {
    const PlayerData::Faxing& deal = data->PlayerFaxingGame[position];
    ui::Widget& row = SlotLista->row(position);
    for (const Edition& edition : kEditions)
      row.child_text(cat(edition.name, "卖出"))
          .set(edition.name, "($", edition.dollars, "):", grouped(deal.*edition.sold), "套");
    row.child_text("热度NUM").set(engine::two_decimals(deal.GameRedu * 100));
  }
}

void GameGongChang::FaxingSuanfa() {
  if (data->DangqianshangjiaGame < 0) return;
  for (PlayerData::Faxing& deal : data->PlayerFaxingGame) {
    for (const Edition& edition : kEditions) sell(*data, deal, edition);
    // Cooling comes after the day's sales, so a new deal sells its first day at full heat. A heat
    // of 0.5 lasts 250 days if nothing raises it.
    deal.GameRedu = std::max(0.0, deal.GameRedu - kDailyCooling);
    XinxixiShow();
  }
  shuaxinyixia();
}

void GameGongChang::Tixian() {
  click();
  if (data->Player_USAMoney <= 0) return toast("→暂无资金←");
  // Reads and empties the account in one step, so the same dollars can't be withdrawn twice.
  const double dollars = std::exchange(data->Player_USAMoney, 0);
  data->Player_Money += dollars;
  data->BenyueZonglieun += dollars;
  registry().Money_Show_Main();
  XinxixiShow();
  toast("→提现成功←");
}
