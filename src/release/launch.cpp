/*
 * Takes a game from the release page to its sale and restores either stage after a restart. The
 * release button checks licence, publisher and platform, fixes the price, starts the sale once and
 * locks the choices. The sales card is filled by one shared helper whether the game is released,
 * put away or resumed. The routes that pass the checks or put the page away set the time scale
 * back to 1.
 */
#include "release/launch.h"

#include "core/item_kinds.h"
#include "core/project.h"
#include "core/staff.h"
#include "release/agent.h"
#include "release/comments.h"
#include "release/pricing.h"
#include "release/publishers.h"
#include "release/sales_cycle.h"

void GameXiaoLiangZhanShi::FaBu_Open_GamexiaoliangPanel() {
  auto& shared = registry();
  click();
  engine::set_time_scale(1);
  if (data->GameXuanze != kSinglePlayer && !data->Player_BanHao) return toast("→网络游戏必须申请版号！←");
  if (data->GameXuanze == kNone) return;
  // Whether a publisher or platform was chosen is judged by the text on its label, so these labels
  // must show exactly the constants while nothing is picked.
  if (shared.Faxingshang_Text->text() == kNoPublisher) return toast("→未选择发行商←");
  if (shared.Pingtai_Text->text() == kNoPlatform) return toast("→未选择发布平台←");

  FixPrice();
  // A later press during the same sale goes through the rest but does not start the sale again;
  // archiving the game clears the flag.
  if (!data->LiJiFaBu) {
    data->LiJiFaBu = true;
    MoneyJiSuan::Instance().StartSale();
  }
  ShowSalesCard();
  for (const ItemKind& kind : kItemKinds) kind.show_offer();
  OpenChoices(false);
  HuanYingDu::Instance().Tuodongjindutiao();
  shared.Banben->set(data->GameDangqianGengxinBanen);
  shared.Yunyingshijian->set(data->GameYunyingDay);
  WanjiaPingjia::Instance().WanjiapingjiaKuang->show();
  data->Gameyanfa_Yuangong_Yijingshuaxin = refresh_allowance(*data);
}

// A licensed online game adds its time fee to the amount already in ShouMai_Money and shows the
// fee alone: 10 held and a fee of 5 give 15 stored and 5 shown. Every other game has its price
// replaced by a slider's value, and the licence decides which slider.
void GameXiaoLiangZhanShi::FixPrice() {
  if (data->Player_BanHao && data->GameXuanze == kOnline) {
    const float time_fee = GameNeiGou::Instance().Shichang->value();
    increase(data->ShouMai_Money, to_int(time_fee));
    return registry().Shoujia->set(time_fee);
  }
  const auto& prices = HuanYingDu::Instance();
  data->ShouMai_Money =
      to_int((data->Player_BanHao ? prices.MaiDuanshoufei : prices.Guanggaoshoufei)->value());
  registry().Shoujia->set(data->ShouMai_Money);
}

// The flags in the data and the widgets change together, so the stored state matches what can be
// clicked.
void GameXiaoLiangZhanShi::OpenChoices(bool open) {
  data->faxingshagnbutton = data->pigntaibutton = open;
  registry().Xuanzefaxing->set_interactable(open);
  registry().XuanzePingtai->set_interactable(open);
  for (ui::Toggle* item : GameNeiGou::Instance().toggles()) item->set_interactable(open);
}

void GameXiaoLiangZhanShi::ShowSalesCard() {
  auto& shared = registry();
  shared.Game_Faxing_Panel->hide();
  shared.Game_Xiaoliang_Panel->show();
  shared.GameNameShow->set(data->LINSHI_GameName);
  shared.GamePingfenShow->set(round_even(data->LINSHI_GamePingFen));
  shared.GameZhiliangfen->set(data->gamezhiliang);
  shared.meMainType->set(data->GameLeiXing);
  shared.GameScendType->set(theme_name(*data));
  shared.GameZhonglei->set(kind_name(*data));
  shared.TishiShifougengxin->set_colour(data->GmaeGengxin_YesNo ? kDueRed : kUpToDateBrown);
  // Server information concerns online games only.
  MoneyJiSuan::Instance().Fuwuqixinxi_Button->set_visible(data->GameXuanze == kOnline);
}

void GameXiaoLiangZhanShi::ShaoHouOpen_GamexiaoliangPanel() {
  ShowSalesCard();
  registry().ShowGameToRelease();
  engine::set_time_scale(1);
}

// The licence button is set from the saved licence, so a game that already has one can't apply
// again.
void GameXiaoLiangZhanShi::ResumeReleasePage() {
  ShaoHouOpen_GamexiaoliangPanel();
  GameNeiGou::Instance().RestoreItems();
  registry().ShenQingBanHaoButton->set_interactable(!data->Player_BanHao);
}

void GameXiaoLiangZhanShi::ResumeSale() {
  // A deal adds a review to those that brought the offer: without it, a company was only being looked at.
  if (data->LINSHI_Youjigepingjia == kReviewsForAScore) Faxingshang::Instance().ForgetCompany();
  WanjiaPingjia::Instance().WanjiapingjiaKuang->show();
  // Starts the sale without looking at LiJiFaBu, unlike the release button.
  MoneyJiSuan::Instance().StartSale();
  ShaoHouOpen_GamexiaoliangPanel();
}
