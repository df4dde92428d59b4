// The steps into a new game that the registry and the panel switch take.

#include "core/genres.h"
#include "core/hooks.h"
#include "core/panel_switch.h"
#include "core/registry.h"

namespace {

// The index is a row of the save's engine list, so that row must have been seeded first.
bool can_use(int engine_index) { return record().AIYinQing[engine_index].AI_YinQing_zuyong; }

}  // namespace

// There are three outcomes, tested in this order. A game already in development refuses with a
// toast. With no project waiting, the first panel of a new one opens. Otherwise the player returns
// to the allocation page that Shejidapeiyemian opened, and the start costs are announced again as
// OpenNenglifenpei does.
void OpenClose::KaifaGame() {
  if (data->GamekaifaYesNo) return toast("→对不起当前已有游戏←");
  if (!registry().project_awaits_start) return Game_Panel->show();
  registry().ShejiDapei_Panel->show();
  hooks().start_costs_due();
}

void GameObject_Zong::KaiFaFangShi_XuanZhongAnNiu() {
  click();
  const bool sequel = IPYanXu->is_on();
  if (!sequel && !YuanChuang->is_on()) {
    // With ChaoXi on, the next button and the stored way both stay as they were.
    if (!ChaoXi->is_on()) XiayiBu_KaiFaYouXi_One->set_interactable(false);
    return;
  }
  data->KaiFaFangShi = KaiFaFangShi_Num = sequel ? kSequel : kNewIp;
  // Changing the way drops the main genre, so ZhuYaoLeiXing_HanShu does nothing until a genre is
  // picked again.
  data->ZhuYaoLeiXing = kNone;
  XiayiBu_KaiFaYouXi_One->set_interactable(true);
  if (sequel) Ipyanxuxiayibu->set_interactable(true);
  Yuanchuangkaifa->set_visible(!sequel);
  Yuanchuang_Panel->set_visible(!sequel);
  IPyanxu->set_visible(sequel);
  Ipyanxu_Panel->set_visible(sequel);
  Chaoxi->hide();
}

// The refusals all come before the first panel changes, so a refused click leaves the player on
// the same page.
void GameObject_Zong::Kaifafangshi_Xiayibu() {
  click();
  if (!can_use(kSinglePlayerEngine) && !can_use(kOnlineEngine) && !can_use(kOwnEngine))
    return toast("→未拥有引擎，请前往租用或自研←");
  const bool sequel = data->KaiFaFangShi == kSequel;
  if (sequel && data->GameIpName.empty()) return toast("→当前没有IP作品←");
  if (!sequel && data->KaiFaFangShi != kNewIp) return;
  Kaifafangshi->hide();
  KaiFaYouXi_One->show();
  KaiFaYouXi_One->set_scale(1);
  (sequel ? Yuanchuangkaifa : IPyanxu)->hide();
  Chaoxi->hide();
  Yuanchuang_Panel->set_visible(!sequel);
  Ipyanxu_Panel->set_visible(sequel);
  // A new IP opens the rows at once. A sequel keeps them covered until an IP has been picked.
  OpenWizardRows(!sequel || data->shifouxuanzhongip);
  hooks().page_one_opened();
}

// The covers work in reverse: they are visible while the rows are closed.
void GameObject_Zong::OpenWizardRows(bool open) {
  suijianniu->set_interactable(open);
  for (ui::Widget* cover : {youxileixing, youxizhuti, youxiname, danjiyouxi, wangluoyoxui, yinqing})
    cover->set_visible(!open);
}

void GameObject_Zong::ShowGameKind() {
  DanJiGame->set_on_quietly(data->GameXuanze == kSinglePlayer);
  WangLuoGame->set_on_quietly(data->GameXuanze == kOnline);
}

// The figures are read through the genre's member pointers and copied, so a later change to the
// genre's own fields shows here only after another call.
void GameObject_Zong::ZhuYaoLeiXing_HanShu() {
  if (data->ZhuYaoLeiXing == kNone) return;
  const Genre& genre = engine::at(kGenres, data->ZhuYaoLeiXing);
  data->Zhuyaoleixing_Shichang = (*data).*genre.saturation;
  data->zhuYaoLeiXing_Level = (*data).*genre.level;
  data->LINSHI_MainType = genre.name;
}

// The kind must be known first, because it decides which rented engine counts. The player's own
// engine serves both kinds.
void OpenClose::GmaeYinqingXuanze_Button() {
  click();
  if (data->GameXuanze == kNone) return toast("→选择要开发的是单机游戏还是网络游戏←");
  const bool online = data->GameXuanze == kOnline;
  if (!can_use(online ? kOnlineEngine : kSinglePlayerEngine) && !can_use(kOwnEngine))
    return toast(online ? "→需要使用网络引擎，请前往租用或自研←" : "→需要使用单机引擎，请前往租用或自研←");
  GameYanfaYinqing_Panel->show();
  hooks().engine_list_opened();
}

// A sequel takes its IP name from the list at LINSHI_IPnum, which must be a valid row. A new IP is
// named after the game itself.
void GameObject_Zong::GameName_chuandi() {
  data->LINSHI_GameName = GameName->text();
  // Page one has been confirmed on the IP that its label shows and whose heat the sale starts from.
  if (data->KaiFaFangShi == kSequel)
    data->LINSHI_GAMEIPNAME = data->GameIpName[data->LINSHI_IPnum].IPname;
  else
    data->LINSHI_GAMEIPNAME = data->LINSHI_IPNAME = GameName->text();
}

void GameObject_Zong::Shejidapeiyemian() {
  ShejiDapei_Panel->show();
  // KaifaGame reads this flag to bring the player back to this page.
  project_awaits_start = true;
  ShowStudiedCaps();
  hooks().allocation_opened();
}

// The caps are the studied levels of the engine chosen for this project, so the choice has to be
// stored before the page opens.
void GameObject_Zong::ShowStudiedCaps() {
  const auto& chosen = data->AIYinQing[data->DangqianxuanzhonglinshiAIyinqing];
  ShowModuleCaps(chosen.AI_YinQing_Study_TuXingYinXiao, chosen.AI_YinQing_Study_WuLiPengZhuang,
                 chosen.AI_YinQing_Study_WangLuo);
}

void OpenClose::OpenNenglifenpei() {
  click();
  Open_YincangPanel->show();
  hooks().start_costs_due();
}

// Resets the inner pages to the staff choice before opening; OpenNenglifenpei alone leaves them as
// they were last seen.
void OpenClose::OpenYincangPanel() {
  Xuanzeyuangong->show();
  shejizhongdian->hide();
  yinqingsheji->hide();
  OpenNenglifenpei();
}
