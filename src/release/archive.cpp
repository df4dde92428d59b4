// The end of a game: its records are filed, and the current project starts over.

#include "core/game_clock.h"
#include "core/project.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "release/agent.h"
#include "release/evaluation.h"
#include "release/launch.h"
#include "release/live_update.h"
#include "release/pricing.h"
#include "release/publishers.h"
#include "release/sales_cycle.h"

namespace {

// Copies the finished game into the form of the ranking list. It must run before the resets:
// Game_Zhiliang_Moneyjisuan, filed here as the quality, is zeroed by reset_development, and the
// score and earnings are cleared by reset_sale. A developer without a company is listed under the
// fixed text "无公司", and the prize field starts as "未中奖".
PlayerData::AIZUOPIN ranking_record(const PlayerData& data) {
  return {.savenum = data.AI_Zuopin_Num,
          .Player_ZuoPin_Num = data.GamesaveNum,
          .AIORPlayer = 1,
          .AIzuopinName = data.LINSHI_GameName,
          .AIGongsiname = data.Gongsi_YesNo ? data.Player_Gongsi_Name : "无公司",
          .AIzuopinPingFen = data.LINSHI_GamePingFen,
          .AIzuopinIpName = data.LINSHI_IPNAME,
          .AIzuopinIPRedu = data.LINSHI_IPREDU,
          .AIzuopinMainType = data.LINSHI_MainType,
          .AIzuopinSecondType = data.LINSHI_SecondType,
          .AIzuopinFaxingshang = data.LINSHI_Faxingshang,
          .AIzuopinYinqing = data.LINSHI_Yinqing,
          .AIzuopinPingTai = data.LINSHI_PingTai_Zong_Name,
          .AIzuopinMaiChuFenShu = data.LINSHI_MaiChuFenShu,
          .AIzuopinGetMoney = data.LINSHI_GetMoney,
          .AIzuopinZhiliang = data.Game_Zhiliang_Moneyjisuan,
          .AIzuopinFabuDay = data.GameBianhao_Day,
          .AIzuopinGetJiangXiang = "未中奖"};
}

// The entry for the player's own works. Unlike the ranking record it also keeps the cost, the fans
// gained and the kind of game, and it too reads fields that the resets wipe.
PlayerData::Info works_record(const PlayerData& data) {
  return {.GameName = data.LINSHI_GameName,
          .GamePingFen = data.LINSHI_GamePingFen,
          .GameIpName = data.LINSHI_GAMEIPNAME,
          .MainType = data.LINSHI_MainType,
          .SecondType = data.LINSHI_SecondType,
          .Faxingshang = data.LINSHI_Faxingshang,
          .Yinqing = data.LINSHI_Yinqing,
          .PingTai = data.LINSHI_PingTai_Zong_Name,
          .MaiChuFenShu = data.LINSHI_MaiChuFenShu,
          .ChengBen = data.LINSHI_SetMoney,
          .GetMoney = data.LINSHI_GetMoney,
          .GetFans = data.LINSHI_GetFans_Zong,
          .DanjiOrWangluo = kind_name(data)};
}

/// Developing never marks an employee as working, so there is no flag to clear: one that is set belongs to a
/// job taken on since.
void reset_development(PlayerData& data) {
  data.GameYanfa_Yuangong_Name = "";
  data.GameYanfa_Yuangong_Num = kNone;
  data.GameYanfa_Yuangong_Nengli = data.Gameyanfa_Yuangong_Shuaxinnum =
      data.Gameyanfa_Yuangong_Yijingshuaxin = 0;
  data.CurrentTime = data.BugxiufuYesORNo = data.Dapei_Num = 0;
  data.Cehuashuiping_JiaFen = data.Daimashuiping_BUG = data.Yinqingshuiping_Jiafen = 0;
  // Only Game_Zhiliang_Moneyjisuan among these has been filed by now, through ranking_record.
  data.Fans_Zengjia = data.Xiaoliang_Zengjia = data.Game_Zhiliang_Moneyjisuan = 0;
  data.gamezhiliang = data.haopingliang = data.DangqianGamezuopinZengjiaJingyan = 0;
}

void reset_updates(PlayerData& data) {
  GameGengXin::Instance().ClearSlots();
  GameGengXin::Instance().ShuaxincishuMain();
  data.GamegengxinZonggonghuafei = data.DangqianGengxinxuyaoMoney = 0;
  // GameBanenGengxin_Liuliang also carries the players won or lost in DDoS attacks, so clearing it
  // keeps them from counting for the next game.
  data.XiaciGengxinGameJishu = data.GameBanenGengxin_Liuliang = 0;
  // Versions count from 1, not 0; the release shows this number and the comment feed compares it
  // with its last version.
  data.GameDangqianGengxinBanen = 1;
  data.GameBanenGengxin_Num = 0;
}

// Puts score, reviews, income and running figures back to their starting values. Several of these
// are not zero, so a blanket clear would not do the same.
void reset_sale(PlayerData& data) {
  // A score of 30 still falls in the lowest band of the comment feed, which reaches up to and
  // including 30.
  data.LINSHI_GamePingFen = 30;
  data.LINSHI_PingFenZongHe = 50;
  // ResumeSale compares LINSHI_Youjigepingjia with kReviewsForAScore, so the count has to start
  // again with each game.
  data.LINSHI_GuanggaoPingfen = data.LINSHI_Youjigepingjia = 0;
  data.Haoping = data.chaping = 0;
  data.LINSHI_GetFans = 0;
  data.LINSHI_GetFans_Zong = data.LINSHI_GetMoney = data.LINSHI_SetMoney = 0;
  data.LINSHI_MaiChuFenShu = data.Dangqian_FuwuqiPeople = 0;
  data.EveryDayXiaoLiang = data.xiaoliangling = data.GameYunyingDay = data.XiaoLiangZhanShi_Max = 0;
  data.kouchuredu = 0.01;
  data.redu = kStartingHeat;
  data.FansBuy_YesNo = data.NewGame_YesNo = true;
  // With LiJiFaBu left true, the release button would skip StartSale for the next game.
  data.LiJiFaBu = data.youxifaxingyemian = false;
  data.List_qingkong();
}

void reset_terms(PlayerData& data) {
  data.ShouMai_Money = 0;
  data.Jiagedengji = 0;
  data.BiaoQing = kBestGrade;
  // The licence belongs to one game: FixPrice and the release check both read this flag, and the
  // next game has to apply again.
  data.Player_BanHao = false;
  // A pending application is stopped together with its game; the tick routine keeps looping for as
  // long as this flag is set.
  if (data.BanHao_shenqing_yesno) GlobalController::Instance().EndLicenceCountdown();
}

void reset_wizard(PlayerData& data) {
  data.GameXuanze = data.ZhuYaoLeiXing = kNone;
  // A placeholder label, not a genre; the evaluation page and the sales card print this field as
  // it is.
  data.GameLeiXing = "游戏类型";
  data.LiShiZhuTi_TiMu = data.YesNoGameYinqing = data.shifouxuanzhongip = data.shifouxuanzhongipButton =
      false;
  data.Kaifayouxibutton = true;
}

}  // namespace

// Files the game, clears the project, redraws and saves, in that order. Both records are built
// from the live fields, so moving a reset above them would file blanks. Saving last puts the new
// records and the emptied project into the same save.
void GameXiaoLiangZhanShi::GameXiaJia() {
  data->GamekaifaYesNo = false;
  data->AI_Zuopin_Main(ranking_record(*data));
  data->StoreInformation(works_record(*data));
  for (const auto reset : {reset_development, reset_updates, reset_sale, reset_terms, reset_wizard})
    reset(*data);
  Faxingshang::Instance().ForgetCompany();
  GameNeiGou::Instance().Reset();
  XuanZeFaXingShang::Instance().ClearChoices();
  // Undoes the lock that the release put on publisher, platform and items.
  OpenChoices(true);
  ResetScreens();
  // Runs after the resets because none of the five assigns these IP fields. The IP is filed under
  // the current IP_Cunchu, which then moves on: with 3 stored, this one gets number 3 and the next
  // gets 4.
  if (data->KaiFaFangShi == kNewIp) {
    data->iphanshu({data->IP_Cunchu, data->LINSHI_IPNAME, data->LINSHI_IPREDU});
    increase(data->IP_Cunchu);
  }
  save_game();
}

// Brings the widgets in line with the cleared data, so it has to follow the resets.
void GameXiaoLiangZhanShi::ResetScreens() {
  auto& shared = registry();
  shared.GameName->set_text("");
  shared.ShowGameKind();
  // StartCountdown and ResumeReleasePage can leave this button off.
  shared.ShenQingBanHaoButton->set_interactable(true);
  shared.Fuwuqirenshushangxiantishi->hide();
  // GamePingFenJiSuan shows this badge but never hides it, so without this line it would stay on
  // for the next game.
  GamePingFen::Instance().Xinzuhe->hide();
  HuanYingDu::Instance().ResetAdCharge();
  HuanYingDu::Instance().biaoqingbianhua();
  auto& sales = MoneyJiSuan::Instance();
  sales.SlotList_Bianli();
  sales.Fuwuqixinxi_Button->hide();
  sales.ShowTotals();
}
