/*
 * Walks through the ways to spend on growth: lessons, theme unlocks, research, outings and the
 * studio's own engine. The tests set money, stamina or tech points in the shared record, often to
 * exactly the price or just below it, then tap and read the outcome from the record, a label or
 * the toast. Timed activities are waited out, some across a restart, while adverts can cut
 * research short or multiply a gain. Scripted draws are queued before the step that takes them.
 */
#include "core/status_panel.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kLesson = "StudyShengji.shengjianniu_putongshengji";
constexpr std::string_view kSetOut = "LingGanHuoQu.KaishiZhixing";
constexpr std::string_view kUnlock = "ZiYanYinQing.JiesuoZiyanyinqing_Button";

class WorkshopTest : public GameTest {
 protected:
  void open_outings() {
    tap_text("地图");
    tap("LingGanHuoQu.LingGan_Panel");
  }
  void open_own_engine() { tap({"AIYinQingJiSuan.OpenYinQing_Panel", "AIYinQingJiSuan.own_tab"}); }
  /// Lets an outing run out, with these draws at its end.
  void finish_outing(const std::vector<int>& draws) {
    // MoneyAndLinggan stays set while the outing runs, so the draws have to be queued before its
    // end is awaited.
    roll(draws);
    wait_until([] { return !data().MoneyAndLinggan; });
  }
  ui::Color colour(std::string_view id) { return game().widget(id).as<ui::Text>().colour(); }
};

TEST_F(WorkshopTest, LessonsCostMoneyAndStaminaAndRaiseOneLevelAtMost) {
  data().Player_Money = 9000;
  data().Player_TiLi = 30;
  data().Gongsi_Study = 90;
  data().Player_Daimashuiping_CurrentXP = 95;
  tap_text("学习");
  look_at("study_genres");
  tap("StudyQieHuan.zhuanyejishu");
  look_at("study_skills");
  tap("StudyShengji.daimashuipinghanshu");
  EXPECT_EQ(text("StudyShengji.NeedMoney"), "扣除3000金钱、15点体力");
  EXPECT_TRUE(shows_text("经验 +95~114"));
  EXPECT_TRUE(shows_text("经验 +115~134"));
  // The draw of 24 and the 90 of Gongsi_Study give 114, the top of the range shown. With the 95
  // held that makes 209; one level takes 100 and leaves 109, although that would pay for another
  // level.
  roll({24});
  tap(kLesson);
  look_at("lesson");
  EXPECT_EQ(text("GameObject_Zong.daimashuipingLevelShow"), "2");
  EXPECT_EQ(data().Player_Daimashuiping_CurrentXP, 109);
  EXPECT_EQ(text("GameObject_Zong.TiLi_Text_Show"), out_of(15, data().Player_TiLiMax));

  // The second lesson costs 6000 and the last 15 stamina, so the third tap must change nothing.
  tap(kLesson);
  EXPECT_EQ(data().Player_Money, 0);
  EXPECT_EQ(data().Player_TiLi, 0);
  tap(kLesson);
  EXPECT_EQ(data().Player_DaiMaShuiPing, 3);
  EXPECT_EQ(colour("StudyShengji.NeedMoney"), ui::kRed);
}

TEST_F(WorkshopTest, AnAdvertLessonReachesTheTopLevelWhereStudyEnds) {
  data().Player_Money = 27'000;
  data().Player_Sheji_Level = 9;
  data().Player_Sheji_CurrentXP = 95;
  // This fraction is exact in binary, so the 38% below is 37.5 rounded up.
  data().Sheji_Shichang = 0.375;
  tap_text("学习");
  tap({"StudyShengji.ShejiHanshu", "StudyShengji.Guanggaoshengji"});
  // The advert does not replace the price: at level 9 it is 27'000, taken once the advert has been
  // watched and not at the tap.
  EXPECT_EQ(data().Player_Money, 27'000);
  watch_advert();
  EXPECT_EQ(data().Player_Money, 0);
  EXPECT_GE(data().Player_Sheji_CurrentXP, 20);
  EXPECT_EQ(colour("StudyShengji.NeedMoney"), ui::kRed);
  // At the top level the lesson is refused, and the experience left over is cleared.
  tap(kLesson);
  EXPECT_EQ(toast_text(), "→等级已满←");
  EXPECT_EQ(data().Player_Sheji_CurrentXP, 0);

  tap({"OpenClose.Close_Canvas_Panel.StudyShengji.Shengjijiemian", "Zhuyaoleixing.Zhuyaoleixingshow"});
  look_at("genre_market");
  EXPECT_TRUE(shows_text("等级：10"));
  EXPECT_TRUE(shows_text("市场饱和度：38%"));
}

TEST_F(WorkshopTest, UnlocksAThemeForMoneyAndTechPoints) {
  data().Player_Money = 10'000;
  data().Player_JiNengDian = 2;
  tap_text("学习");
  tap("StudyQieHuan.jiesuofenlei");
  look_at("study_themes");
  tap_text("魔法学院");
  look_at("theme_unlock");
  tap("Jiesuofenlei.Quedinganniu");
  EXPECT_EQ(toast_text(), "→金钱或科技点不足←");
  data().Player_JiNengDian = 3;
  tap("Jiesuofenlei.Quedinganniu");
  EXPECT_TRUE(data().MyGameZhuTi[16].Shifoujiesuo);
  EXPECT_FALSE(shows_text("魔法学院"));
  EXPECT_EQ(data().Player_Money, 0);
  EXPECT_EQ(data().Player_JiNengDian, 0);
}

TEST_F(WorkshopTest, ResearchGoesIntoDebtAndCarriesOnAfterARestart) {
  data().Player_Money = data().Player_JiNengDian = 0;
  tap({"Kejidian.OpenPanel", "Kejidian.Huoqu2", "Kejidian.Kaishizhixing"});
  // Research may start without money; the price of 50'000 is simply owed.
  EXPECT_EQ(data().Player_Money, -50'000);
  wait(20);
  restart();
  tap("Kejidian.OpenPanel");
  look_at("research");
  EXPECT_FALSE(tappable("Kejidian.Kaishizhixing"));
  wait(23);
  EXPECT_EQ(data().Player_JiNengDian, 20);
  EXPECT_EQ(data().Kejidianyanfa_num, 0);
  EXPECT_FALSE(tappable("Kejidian.GuanggaoZhixing"));
}

TEST_F(WorkshopTest, AnAdvertFinishesResearchButNeverPaysTwice) {
  data().Player_JiNengDian = 0;
  tap({"Kejidian.OpenPanel", "Kejidian.Kaishizhixing", "Kejidian.GuanggaoZhixing"});
  watch_advert();
  wait(1);
  EXPECT_EQ(data().Player_JiNengDian, 3);
  EXPECT_EQ(data().Kejidianyanfa_num, 1);

  tap("Kejidian.Kaishizhixing");
  // With the count this far on, the advert and the run itself could each pay 3 points. One payment
  // makes 6, two would make 9.
  data().Kejidianyanfa_num = 1490;
  tap("Kejidian.GuanggaoZhixing");
  watch_advert();
  wait(1);
  EXPECT_EQ(data().Player_JiNengDian, 6);
}

TEST_F(WorkshopTest, ARunStartedAgainInAPauseStillTakesATickAFrame) {
  tap({"Kejidian.OpenPanel", "Kejidian.Kaishizhixing", "close", "OpenClose.Timezhanting",
       "Kejidian.OpenPanel", "Kejidian.GuanggaoZhixing"});
  watch_advert();
  // Starts and ends two more runs while the game is paused. If a run left its ticking behind, the
  // count at the end would grow by more than one a frame and pass 601.
  for (int run = 0; run < 2; ++run) {
    tap({"Kejidian.Kaishizhixing", "Kejidian.GuanggaoZhixing"});
    watch_advert();
  }
  tap({"Kejidian.Kaishizhixing", "OpenClose.kazhubudong.over_dialogs"});
  wait(10);
  EXPECT_EQ(data().Kejidianyanfa_num, 601);  // 600 frames, and the one that the tap ran.
}

TEST_F(WorkshopTest, AWalkNeedsItsStaminaAndCanBeLucky) {
  data().Player_level = 4;
  data().Player_Money = 50;
  data().Player_TiLi = 29;
  // Both start at 95 and gain from the walk, but Player_Jiankang may go on to 105 while
  // Player_XinQingZhi stops at kFullVital.
  data().Player_Jiankang = data().Player_XinQingZhi = 95;
  data().Player_LingGan = data().Player_LingGan_Max - 10;
  open_outings();
  look_at("outings");
  EXPECT_FALSE(tappable("LingGanHuoQu.Dianwancheng"));
  tap({"LingGanHuoQu.Sanbu", kSetOut});
  EXPECT_EQ(toast_text(), "→金钱或者体力不足←");
  data().Player_TiLi = 30;
  tap(kSetOut);
  EXPECT_EQ(data().Player_Jiankang, 105);
  EXPECT_EQ(data().Player_XinQingZhi, kFullVital);
  EXPECT_FALSE(tappable("LingGanHuoQu.QuedingAnniu"));
  finish_outing({3, 1});
  look_at("outing_done");
  EXPECT_EQ(text("LingGanHuoQu.Shouyi"), "获得灵感35");
  EXPECT_EQ(data().Player_Money, 3000);
  tap("LingGanHuoQu.QuedingAnniu");
  // The outing brings 35 where there is room for 10, so the value stops at its maximum.
  EXPECT_EQ(data().Player_LingGan, data().Player_LingGan_Max);
}

TEST_F(WorkshopTest, AnAdvertTriplesAnOutingsInspiration) {
  data().Player_Money = 1e16;
  data().Player_level = data().Player_MeishuShuiPing = 8;
  open_outings();
  look_at("outings_unlocked");
  tap(kSetOut);
  finish_outing({3});
  // Emptied first, so that the maximum does not cut off the tripled gain; 75 is three times 25.
  data().Player_LingGan = 0;
  tap("LingGanHuoQu.GuanggaoZhixing");
  watch_advert();
  EXPECT_GE(data().Player_LingGan, 75);
  EXPECT_FALSE(shown("LingGanHuoQu.ShowPanel"));
}

TEST_F(WorkshopTest, TheOwnEngineNeedsANameMoneyAndAServer) {
  // One short of the price. The unlock checks the name, then the money, then the server, and the
  // test cures one refusal at a time.
  data().Player_Money = 299'999;
  open_own_engine();
  look_at("own_engine_locked");
  tap(kUnlock);
  EXPECT_EQ(toast_text(), "→请输入引擎名称←");
  type("ZiYanYinQing.ZiyanyinqingName", "一间工作室的超级引擎");
  tap(kUnlock);
  EXPECT_EQ(toast_text(), "→金钱不足←");
  data().Player_Money = 300'000;
  tap(kUnlock);
  EXPECT_EQ(toast_text(), "→请搭建网络服务器←");
  data().Gongsi_Wangluofuwuqi_YESNO = true;
  tap(kUnlock);
  EXPECT_EQ(data().Player_Money, 0);
  EXPECT_EQ(data().Ziyanyinqing_shezhijiage, 10);
  EXPECT_EQ(text("ZiYanYinQing.Zuyonggailv"), "概率很低");

  data().AIYinQing[kOwnEngine].AI_YinQing_DanJi_LEVEL = 12;
  slide("ZiYanYinQing.JiageShezhi", 9);
  EXPECT_EQ(text("ZiYanYinQing.Zuyonggailv"), "被租用概率50%");
  slide("ZiYanYinQing.JiageShezhi", 8);
  // The label rounds to one decimal, but the withdrawal must pay the exact amount.
  data().ZiyanYinqing_Meiyueshouyi = 123'456'789'012.25;
  restart();
  open_own_engine();
  look_at("own_engine");
  EXPECT_EQ(text("ZiYanYinQing.Zuyonggailv"), "被租用概率53%");
  EXPECT_EQ(text("ZiYanYinQing.MeiyueShouyou"), "总收益：123456789012.3");
  // The second tap finds nothing left to withdraw and must not pay again.
  tap({"ZiYanYinQing.Tiqushouyi", "ZiYanYinQing.Tiqushouyi"});
  EXPECT_EQ(data().Player_Money, 123'456'789'012.25);
}

TEST_F(WorkshopTest, AModuleIsResearchedOnceAtATimeAndAcrossARestart) {
  data().ZiyanYinqing_YesNo = true;
  data().Player_Money = 1e16;
  data().Player_JiNengDian = 4;
  data().Player_TiLi = data().Player_TiLiMax = 120;
  open_own_engine();
  // The second press comes while the research runs and must charge nothing: 100'000 and 2 points
  // are gone once.
  for (int press = 0; press < 2; ++press)
    tap({"ZiYanYinQing.Tuxingyinxiao_Panel", "ZiYanYinQing.Button_Level"});
  EXPECT_EQ(data().Player_Money, 1e16 - 100'000);
  EXPECT_EQ(data().Player_JiNengDian, 2);
  wait(10);
  restart();
  // Ten seconds on either side of the restart are not quite enough. That 0.7 more finishes the
  // module shows that the time before the restart counts.
  wait(10);
  const auto& own = data().AIYinQing[kOwnEngine];
  EXPECT_EQ(own.AI_YinQing_Study_TuXingYinXiao, 1);
  wait(0.7);
  EXPECT_EQ(own.AI_YinQing_Study_TuXingYinXiao, 2);
  EXPECT_EQ(own.AI_YinQing_DanJi_LEVEL, 4);
  EXPECT_EQ(own.AI_yinqingMoeny, 11);

  open_own_engine();
  tap({"ZiYanYinQing.Tuxingyinxiao_Panel", "ZiYanYinQing.Button_Level"});
  look_at("own_engine_research");
  // The price has doubled with the level, and the 2 points left are too few, so the press starts
  // nothing.
  EXPECT_EQ(text("ZiYanYinQing.XiaohaoMoney"), "￥：200000");
  EXPECT_EQ(colour("ZiYanYinQing.Xiaohaokejidian"), ui::kRed);
  EXPECT_FALSE(data().Tuxingyinxiao_Level_Jindutiao);
}

}  // namespace
