/*
 * Closes the books on a game whose sale has ended. Gamejiesuana completes the cost, shows the
 * summary that reads it, hides the panels of the sale, awards the experience and calls GameXiaJia
 * last. The figures pass between these steps through the save record, not as arguments.
 */
#include "release/settlement.h"

#include "core/hooks.h"
#include "core/project.h"
#include "core/registry.h"
#include "release/comments.h"
#include "release/evaluation.h"
#include "release/launch.h"
#include "release/live_update.h"
#include "release/sales_cycle.h"

void GameJieSuan::Gamejiesuana() {
  data->LiJiFaBu = false;
  data->LINSHI_IPREDU = good_review_share(*data);
  const double earned = data->LINSHI_GetMoney;
  // This adds to the costs so far, so a second run for the same sale would charge the shares
  // twice. With 1,000,000 earned, a cut of 0.3 and a ZuizhongFencheng of 0.1, it adds 300,000 +
  // 100,000 = 400,000.
  data->LINSHI_SetMoney += to_float(round_even(to_float(earned * publisher_cut(*data)))) +
                           to_float(earned * data->ZuizhongFencheng);
  data->LINSHI_SetMoney += data->LINSHI_Pingtai_Zong_Setmoney;
  // Nothing that goes wrong on the way may keep the game from its archive.
  guarded([&] { ShowSummary(); });
  hooks().genre_picks_changed();
  registry().Game_Xiaoliang_Panel->hide();
  GameGengXin::Instance().GameGengxin_Panel->hide();
  MoneyJiSuan::Instance().FuwuqixinxiPanel->hide();
  WanjiaPingjia::Instance().SlotList_Bianli();
  WanjiaPingjia::Instance().WanjiapingjiaKuang->hide();
  guarded([&] { ZengjiaJingyan(); });
  GameXiaoLiangZhanShi::Instance().GameXiaJia();
}

void GameJieSuan::ShowSummary() {
  const auto whole = [](float value) { return grouped(round_even(value)); };
  GamejiesuanPanel->show();
  Pingfen->set(round_even(data->LINSHI_GamePingFen));
  Gamename->set(data->LINSHI_GameName);
  zhuyaoleixing->set(data->LINSHI_MainType);
  zhuti->set(data->LINSHI_ZHUTINAME);
  IP->set(data->LINSHI_GAMEIPNAME);
  faxingshang->set(data->Faxingshangname);
  danjiwangluo->set(kind_name(*data));
  GetFans->set(data->LINSHI_GetFans_Zong);
  GetMoney->set(whole(to_float(data->LINSHI_MaiChuFenShu)));
  Gamechengben->set(whole(to_float(data->LINSHI_SetMoney) + to_float(data->GamegengxinZonggonghuafei)));
  Shijishouyi->set(whole(to_float(data->LINSHI_GetMoney - data->LINSHI_SetMoney)));
  pingtai->set(data->LINSHI_PingTai_Zong_Name);
  // The names cross here: LINSHI_Faxingshang goes to `fuwushang`, while `faxingshang` shows
  // Faxingshangname.
  fuwushang->set(data->LINSHI_Faxingshang);
  yinqing->set(data->AIYinQing[data->DangqianxuanzhonglinshiAIyinqing].AI_YinQingName);
}

void GameJieSuan::ZengjiaJingyan() {
  GamePingFen::Instance().jingyansuanfa();
  bool* first_use = first_use_flag(*data);
  // Without a flag to consult, the award ends after jingyansuanfa.
  if (!first_use) return;
  // The flag is cleared only after this call, which needs its old value. The next game that gets
  // the same flag finds false and takes the other branch.
  HandleGameType(*first_use);
  *first_use = false;
}

void GameJieSuan::HandleGameType(bool isFirst) {
  auto& evaluation = GamePingFen::Instance();
  isFirst ? evaluation.jingyantiaozengjia_hanshu() : evaluation.jingyantiaozengjia_hanshu2();
  evaluation.jingyan->set_visible(isFirst);
}
