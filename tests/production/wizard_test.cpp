/*
 * Plays the making of a game through taps, slides and waits, from renting an engine over page one
 * and the allocation to the development run and the fixing of its bugs. The helpers build on one
 * another: an engine has to be rented before page one can be filled in, and page one has to be
 * confirmed before the allocation opens. Results are read from the shared player record, the
 * widget texts and the toast. Several tests restart the game midway or put damaged or stale values
 * into the save, to pin what survives and what is refused.
 */
#include "core/registry.h"
#include "core/save_text.h"
#include "scenes/kit/theme.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kConfirm = "tianjia.tianjiazhuti";
constexpr std::string_view kOriginal = "GameObject_Zong.YuanChuang";
constexpr std::string_view kGenres = "OpenClose.Open_Canvas_Panel.genres";
constexpr std::string_view kStart = "SheJiDaPei.SheJiDaPei_Go";
// Genre, theme, name, game kind and engine, in the order in which page one asks for them when
// something is missing.
constexpr std::array<std::string_view, 9> kFillingPageOne{kGenres,
                                                          "QueRen.Dongzuo_Queren",
                                                          "Zijianzhuti.lishizhuti_Panel",
                                                          "LiShiZhuTiButton.Clicka[1]",
                                                          "LiShiZhuTiButton.Queren",
                                                          "LingGan.SuiJiXingGamename",
                                                          "GameObject_Zong.DanJiGame",
                                                          "OpenClose.GmaeYinqingXuanze_Button",
                                                          "AIYinQingShowButton.querenxuanze"};

class WizardTest : public GameTest {
 protected:
  /// With `picture`, saves that of the engines.
  void rent_an_engine(bool picture = false) {
    tap({"AIYinQingJiSuan.OpenYinQing_Panel", "AIYinQingJiSuan.DanjiYinqing_ZuYong_Button"});
    look_at(picture ? "engines" : "");
    tap("close");
  }

  /// With `picture`, saves that of the modes.
  void open_page_one(std::string_view mode = kOriginal, bool picture = false) {
    tap({"OpenClose.KaifaGame", mode});
    look_at(picture ? "wizard_mode" : "");
    tap("GameObject_Zong.Kaifafangshi_Xiayibu");
  }

  void fill_page_one() {
    for (const std::string_view step : kFillingPageOne) tap(step);
  }

  // The rental comes first because opening page one without an engine is refused with a toast.
  void reach_allocation() {
    rent_an_engine();
    open_page_one();
    fill_page_one();
    tap(kConfirm);
  }

  /// Confirms page one of a sequel to the first IP.
  void confirm_sequel() {
    open_page_one("GameObject_Zong.IPYanXu");
    // The IP is picked before the rest, since the genre button of a sequel cannot be tapped until
    // then.
    tap({"Zijianzhuti.lishizuopin_Panel", "LiShiZhuTiButton.Click[0]", "LiShiZhuTiButton.Queren_Zuopin"});
    fill_page_one();
    tap(kConfirm);
  }

  /// The development card: its progress, its bugs and the caption of the button that it shows.
  void expect_card(float progress, std::string_view bugs, std::string_view button) {
    EXPECT_FLOAT_EQ(game().widget("Yanfajindu.Jindutiao").as<ui::Image>().fill(), progress);
    EXPECT_EQ(text("Yanfajindu.Bug_Num"), bugs);
    EXPECT_TRUE(shows_text(button)) << button;
    // At most one of the two buttons takes taps; while the caption says 开发中… both checks expect
    // neither to.
    EXPECT_EQ(tappable("Yanfajindu.KaifaGameGo"), button == "开始开发");
    EXPECT_EQ(tappable("Yanfajindu.XiufuBugMain"), button == "修复BUG");
  }

  /// Runs until the bug-fix run has ended, taking the first option of every event.
  void fix_every_bug() {
    // An open event stops the world's time, so the run would not move on, and this loop not end,
    // unless the event is answered.
    while (data().GameYanfaYesNo) {
      wait(1);
      if (shown("Yanfajindu.ShijianPanel")) tap("Yanfajindu.Xuanxiang_1");
    }
  }
};

TEST_F(WizardTest, PlaysFromRentingAnEngineToTheLastBugAcrossARestart) {
  look_at("home_first_steps");
  reach_allocation();
  slide("SheJiDaPei.Meishu", 2);
  slide("SheJiDaPei.Jiqiao", 4);
  look_at("allocation_design");
  tap("abilities_tab");
  slide("SheJiDaPei.Cehuashuiping", 3);
  slide("SheJiDaPei.Daimashuiping", 1);
  // A start without slides leaves 10 points, as the test of stale choices shows, so the slides
  // here cost 2 in all.
  EXPECT_EQ(text("SheJiDaPei.KeYongJiNengDian_Num"), "8");
  look_at("allocation_abilities");
  // Leaving the allocation and opening development again leads back to it with the choices kept,
  // so the start can be tapped at once.
  tap({"close", "OpenClose.KaifaGame", kStart});

  EXPECT_EQ(data().Player_Money, 99'000);
  EXPECT_EQ((std::array{data().Player_LingGan, data().Player_TiLi, data().Player_JiNengDian}),
            (std::array{74, 74, 8}));
  EXPECT_EQ((std::array{data().Dapei_Num, data().DANGQIAN_Jiqiao_dapei, data().DANGQIAN_Yinyue_dapei}),
            (std::array{3, 10, 2}));
  EXPECT_EQ(data().yinqingshifouzuixinjishu, 1);
  // The stored value is 0.03 rounded to float; a plain double 0.03 differs from it, and the exact
  // comparison would fail.
  EXPECT_EQ(data().Xiaoliang_Zengjia, double{0.03F});
  EXPECT_EQ(data().LINSHI_ZHUTINAME.str(), "赛博朋克");

  tap("Yanfajindu.KaifaGameGo");
  // Ten seconds give 101 ticks: one at the tap and then ten a second.
  wait(10);
  look_at("development");
  restart();
  // 101 of the 501 ticks had passed, at 7 bugs each: the run goes on from there by itself.
  expect_card(101 / 500.F, "707", "开发中…");
  look_at("development_resumed");
  tap("OpenClose.KaifaGame");
  EXPECT_EQ(toast_text(), "→对不起当前已有游戏←");
  wait_until([this] { return shown("Yanfajindu.XiufuBugMain"); });
  // All 501 ticks at 7 bugs each make 3507.
  EXPECT_EQ(data().Daimashuiping_BUG, 3507);

  tap("Yanfajindu.XiufuBugMain");
  // Fixing ticks once a second and once at the tap, so five seconds remove 6 times 10 bugs and
  // leave 3447.
  wait(5);
  look_at("bug_fixing");
  restart();
  expect_card(1, "3447", "修复BUG");
  look_at("bug_fixing_resumed");
  EXPECT_TRUE(tappable("Yanfajindu.GuagngaoXiufu"));
  tap("Yanfajindu.XiufuBugMain");
  // The press itself runs a tick, which takes 10 off the 3447 at once, without any wait.
  EXPECT_EQ(data().Daimashuiping_BUG, 3437);
  fix_every_bug();
  EXPECT_EQ(data().BugxiufuYesORNo, 100);
  EXPECT_TRUE(shown("GameObject_Zong.Game_PingFen_Panel"));
}

TEST_F(WizardTest, SaysWhatIsMissingStepByStep) {
  open_page_one();
  EXPECT_EQ(toast_text(), "→未拥有引擎，请前往租用或自研←");
  tap("close");
  rent_an_engine(true);
  open_page_one(kOriginal, true);
  wait(5);
  look_at("wizard_empty");

  // Pairs a refusal with the taps that cure it. Confirming before the taps must show that refusal,
  // so the order of the rows is the order of the checks on page one.
  const std::pair<const char*, std::vector<std::string_view>> steps[] = {
      {"→请选择游戏类型←", {kGenres, "QueRen.Sheji_Queren"}},
      {"→请选择主题←", {"Zijianzhuti.lishizhuti_Panel", "LiShiZhuTiButton.Queren"}},
      {"→未填写游戏名称←", {"LingGan.SuiJiXingGamename"}},
      {"→未选择单机或者网络游戏←", {"GameObject_Zong.DanJiGame"}},
      {"→未选择引擎←", {"OpenClose.GmaeYinqingXuanze_Button", "AIYinQingShowButton.querenxuanze"}}};
  for (int step = 0; const auto& [refusal, taps] : steps) {
    tap(kConfirm);
    EXPECT_EQ(toast_text(), refusal);
    wait(5);
    for (const std::string_view id : taps) {
      tap(id);
      look_at(cat("wizard_step_", step++));
    }
  }
  // The engine rented and confirmed so far is the single-player one. Changing the kind to a
  // network game has to drop it, or the game would go on with an engine of the wrong kind.
  tap({"GameObject_Zong.WangLuoGame", "OpenClose.GmaeYinqingXuanze_Button"});
  EXPECT_EQ(toast_text(), "→需要使用网络引擎，请前往租用或自研←");
  EXPECT_FALSE(data().YesNoGameYinqing);
}

TEST_F(WizardTest, TheButtonsOfPageOneStayPutWhileItIsFilledIn) {
  data().iphanshu({0, "星际探险家", 2.0});
  rent_an_engine();
  // Keyed by name, so that a failed comparison prints which button moved.
  const auto buttons = [this] {
    return std::map<std::string, ui::Rect>{{"next", game().widget(kConfirm).rect()},
                                           {"back", game().widget("OpenClose.OC_Two_Chuangkou").rect()}};
  };
  const std::vector<std::string_view> sequel{"Zijianzhuti.lishizuopin_Panel", "LiShiZhuTiButton.Click[0]",
                                             "LiShiZhuTiButton.Queren_Zuopin"};
  for (const std::string_view mode : {"GameObject_Zong.YuanChuang", "GameObject_Zong.IPYanXu"}) {
    SCOPED_TRACE(mode);
    restart();
    open_page_one(mode);
    // The places right after opening, with nothing filled in yet, are what later steps are
    // measured against.
    const auto first = buttons();
    std::vector<std::string_view> steps =
        mode == "GameObject_Zong.IPYanXu" ? sequel : std::vector<std::string_view>{};
    steps.insert(steps.end(), kFillingPageOne.begin(), kFillingPageOne.end());
    for (const std::string_view step : steps) {
      tap(step);
      // Some steps open a list in place of page one; the buttons are compared only while the page
      // itself is up.
      if (shown("GameObject_Zong.KaiFaYouXi_One")) {
        EXPECT_EQ(buttons(), first) << "after " << step;
      }
    }
    // Shows that the taps did fill in the page, as otherwise buttons that stay put would prove
    // nothing.
    EXPECT_TRUE(shown("AIYinQingShowButton.YinQingShow"));
  }
}

TEST_F(WizardTest, ASequelListsNewIpsAndShortensDevelopmentOnlyWhenAccepted) {
  data().iphanshu({0, "冷门", 0.5});
  data().iphanshu({1, "星际探险家", 2.0});
  data().MyGameZhuTi[37].Shifoujiesuo = true;
  rent_an_engine();
  open_page_one("GameObject_Zong.IPYanXu");
  look_at("wizard_sequel");
  EXPECT_FALSE(tappable(kGenres));
  // The game kind is marked as still to choose only once it can be chosen.
  const auto kind_marked = [this] {
    return game().widget("GameObject_Zong.DanJiGame").parent()->look().border == kit::kOrange;
  };
  EXPECT_FALSE(kind_marked());
  // No IP is picked yet, so this confirmation is refused and must leave the development time at
  // 600; the accepted sequel below brings it to 400.
  tap(kConfirm);
  EXPECT_EQ(data().BUGzengjia_MaxTime, 600);

  tap({"Zijianzhuti.lishizuopin_Panel", "LiShiZhuTiButton.Click[1]"});
  look_at("wizard_ips");
  EXPECT_TRUE(shown("Zijianzhuti.SlotList.星星3[1]"));
  EXPECT_FALSE(shown("Zijianzhuti.SlotList.星星4[1]"));
  tap("LiShiZhuTiButton.Queren_Zuopin");
  EXPECT_TRUE(kind_marked());
  fill_page_one();
  // Row 5 replaces the theme of row 1 that fill_page_one picked, and the start must record the
  // later choice.
  tap({"Zijianzhuti.lishizhuti_Panel", "LiShiZhuTiButton.Clicka[5]", "LiShiZhuTiButton.Queren", kConfirm,
       kStart});
  EXPECT_EQ(data().BUGzengjia_MaxTime, 400);
  EXPECT_EQ(data().LINSHI_GAMEIPNAME.str(), "星际探险家");
  EXPECT_EQ(data().LINSHI_SecondType.str(), "骑士");
  EXPECT_EQ(data().Player_LingGan, 89);
}

TEST_F(WizardTest, ASequelIsShortenedOnceThoughARestartHasPageOneConfirmedAgain) {
  data().iphanshu({0, "星际探险家", 2.0});
  rent_an_engine();
  confirm_sequel();
  restart();
  // The restart falls between confirming and starting, so page one is confirmed twice for one
  // game. The time must go from 600 to 400 once; a second cut would leave it lower.
  confirm_sequel();
  tap(kStart);
  EXPECT_EQ(data().BUGzengjia_MaxTime, 400);
}

TEST_F(WizardTest, AnIpPastTheListInEitherPickIsRefusedAndChangesNothing) {
  rent_an_engine();
  // A damaged save: two IPs, and the row pressed or the IP confirmed past them, or the two apart.
  const struct {
    int pressed, confirmed;
    const char* continued;  ///< The IP that the label shows and the game continues; none where refused.
  } kCases[]{{0, 2, nullptr}, {2, 0, nullptr}, {2, 2, nullptr}, {0, 0, "星际探险家"}, {0, 1, "冷门"}};
  // With two IPs the valid indexes are 0 and 1. Either index at 2 refuses the pick, and where both
  // are valid the confirmed one decides: pressed 0 with confirmed 1 continues 冷门.
  for (const auto& [pressed, confirmed, continued] : kCases) {
    const std::string picks = cat("pressed ", pressed, ", confirmed ", confirmed);
    const bool refused = continued == nullptr;
    restart_with([&](PlayerData& saved) {
      // The save carries over from case to case, so the two IPs are added in the first one alone;
      // adding them again would make index 2 valid.
      if (saved.GameIpName.empty()) saved.iphanshu({0, "星际探险家", 2.0}), saved.iphanshu({1, "冷门", 0.5});
      saved.shifouxuanzhongip = saved.shifouxuanzhongipButton = true;
      saved.DangqianxuanzhongIP = pressed;
      saved.LINSHI_IPnum = confirmed;
    });
    open_page_one("GameObject_Zong.IPYanXu");
    EXPECT_EQ(text("LiShiZhuTiButton.IP_lishizhuti_Name"), refused ? "IP作品" : continued) << picks;
    EXPECT_EQ(text("Zijianzhuti.lishizuopin_Panel.text#2"), refused ? "请选择" : "更改") << picks;
    fill_page_one();
    // With time stopped, the clock cannot change the record between the two save texts, so a
    // difference can come only from the tap.
    engine::set_time_scale(0);
    const std::string before = to_save_text(data());
    tap(kConfirm);
    EXPECT_EQ(toast_text(), refused ? "→请选择游戏类型←" : "") << picks;
    EXPECT_EQ(shown("GameObject_Zong.KaiFaYouXi_One"), refused) << picks;
    if (refused) {
      // Compared inside EXPECT_TRUE, so that a failure does not print two whole saves.
      EXPECT_TRUE(to_save_text(data()) == before) << picks;
    } else {
      EXPECT_EQ(data().LINSHI_GAMEIPNAME.str(), continued) << picks;
    }
    // The scale is shared by the whole game and outlives the case, so it is put back before the
    // next one.
    engine::set_time_scale(1);
  }
}

TEST_F(WizardTest, AThemePastTheListIsRefusedAndChangesNothing) {
  rent_an_engine();
  open_page_one();
  fill_page_one();
  // A damaged save: the confirmed theme points past the themes that the record holds.
  data().Dangqianxuanzhonglishizhuti = data().MyGameZhuTi.size();
  // The index just set equals the size of the list, the smallest one out of range, so a bound that
  // is off by one would show here. Time stops for the same reason as in the test above.
  engine::set_time_scale(0);
  const std::string before = to_save_text(data());
  tap(kConfirm);
  EXPECT_EQ(toast_text(), "→请选择主题←");
  EXPECT_TRUE(shown("GameObject_Zong.KaiFaYouXi_One"));
  EXPECT_TRUE(to_save_text(data()) == before);
  engine::set_time_scale(1);
}

TEST_F(WizardTest, AnEngineThatEvolvesLeavesTheStudiedLevelsAsTheCaps) {
  reach_allocation();
  tap("abilities_tab");
  data().yinqinggengxin_Time = 25;
  // Queued before the wait, because the evolution takes its draw while the hour passes.
  roll({0});  // Its graphics.
  wait(kGameHour);
  const auto& engine = data().AIYinQing[kSinglePlayerEngine];
  // Unless the evolution has set the two levels apart, the caption below could not tell which of
  // them is the cap.
  ASSERT_NE(engine.AI_YinQing_TuXingYinXiao, engine.AI_YinQing_Study_TuXingYinXiao);
  EXPECT_EQ(text("GameObject_Zong.tuxingyinxiaoLevelUp"),
            cat("最多可分配", engine.AI_YinQing_Study_TuXingYinXiao, "点"));
  EXPECT_EQ(text("GameObject_Zong.wangluoyinqingLevelUp"), "未选择网络开发不可分配");
  look_at("allocation_after_evolution");
}

TEST_F(WizardTest, StaleChoicesFromBeforeARestartAreNotUsed) {
  // Stands for choices of an earlier wizard run that the save still holds. Page one picks the
  // single-player engine and the allocation begins anew, so the start must show neither the online
  // engine nor the 7.
  restart_with([](PlayerData& saved) {
    saved.DangqianxuanzhonglinshiAIyinqing = kOnlineEngine;
    saved.DANGQIAN_yinqingzonghe = 7;
  });
  reach_allocation();
  tap(kStart);
  EXPECT_EQ(data().LINSHI_Yinqing.str(), "单机引擎");
  EXPECT_EQ(data().Player_JiNengDian, 10);
  EXPECT_EQ(data().yinqingshifouzuixinjishu, 0);
}

TEST_F(WizardTest, ARentalThatRunsOutDropsItsEngineFromPageOne) {
  rent_an_engine();
  open_page_one();
  fill_page_one();
  // One unit of the rental is left and the clock stands at 23, so midnight falls within the two
  // hours waited and ends it, after the engine was already chosen on page one.
  data().DanjiYinqingzuyong_Time = 1;
  data().hour = 23;
  wait(2 * kGameHour);
  tap(kConfirm);
  EXPECT_EQ(toast_text(), "→未选择引擎←");
}

TEST_F(WizardTest, TheStartWaitsForStaminaAndCountsThePickedEmployee) {
  data().Player_TiLi = 27;
  data().Yijingzhaopinyuangong(data().ZhaopinYuangong[0]);
  data().Yijingzhaopinyuangong(data().ZhaopinYuangong[16]);
  data().Guangliyuangong[0].yuangong_Gongzuo_Yesno = true;
  reach_allocation();
  tap({"OpenClose.OpenYincangPanel", "XuanzeYuanGong.YuangongPanel"});
  look_at("allocation_staff_list");
  tap("XuanzeyuangongButton.XuanzhongYuangong[0]");
  look_at("allocation_developer");
  EXPECT_FALSE(tappable(kStart));
  // Sleeping raises the stamina that blocked the start, and the allocation is then resumed rather
  // than filled in again.
  tap({"close", "PlayerXinXi.Shuijiao", "OpenClose.OpenNenglifenpei.resume"});
  wait(1.5);
  tap(kStart);
  EXPECT_EQ(data().GameYanfa_Yuangong_Num, 1);
  EXPECT_EQ(data().GameYanfa_Yuangong_Nengli, 8);
}

TEST_F(WizardTest, EventsPauseTheWorldAndAnAdvertEndsTheRunOnce) {
  reach_allocation();
  tap({kStart, "Yanfajindu.KaifaGameGo"});
  // The 501 development ticks take 50 seconds, so a second later the fix button is up.
  wait(51);
  data().Player_Jiankang = 30;
  tap("Yanfajindu.XiufuBugMain");
  for (const int draw : {3, 7}) {  // A 7 shows the last event again.
    roll({draw});
    wait_until([] { return engine::time_scale() == 0; });
    look_at("development_event");
    tap_text("不理，继续写代码");
  }
  // Two events, each after ten ticks of 10 bugs, account for the 200; the two answers take off the
  // other 600.
  EXPECT_EQ(data().Daimashuiping_BUG, 3507 - 200 - 600);
  EXPECT_EQ(data().Player_Jiankang, 0);

  tap("Yanfajindu.GuagngaoXiufu");
  watch_advert();
  // Reading the flag also clears it, so that the check two seconds later would catch a run that
  // ends a second time.
  EXPECT_TRUE(std::exchange(data().pingfenPanel, false));
  wait(2);
  EXPECT_FALSE(data().pingfenPanel);
}

TEST_F(WizardTest, AnEventOpenAtTheQuitGivesWayToTheFixButtonWithTheBugsLeft) {
  reach_allocation();
  tap({kStart, "Yanfajindu.KaifaGameGo"});
  wait(51);
  tap("Yanfajindu.XiufuBugMain");
  roll({2});
  wait_until([] { return engine::time_scale() == 0; });
  // Ten ticks of 10 bugs each had gone when the event opened; its answer was not given.
  ASSERT_EQ(data().Daimashuiping_BUG, 3407);
  // The values that an answer to the event could change, taken together so that one comparison
  // covers them.
  const auto vitals = [] {
    return std::array{data().Player_XinQingZhi, data().Player_TiLi, data().Player_LingGan};
  };
  const auto before = vitals();
  const double money = data().Player_Money;
  // Repeated, since a loss at every restart could be missed after a single one.
  for (int restarts = 0; restarts < 3; ++restarts) {
    restart();
    expect_card(1, "3407", "修复BUG");
    EXPECT_FALSE(shown("Yanfajindu.ShijianPanel"));
    EXPECT_EQ(engine::time_scale(), 1);
    wait(3);  // Nothing is fixed until the player presses the button.
    EXPECT_EQ(data().Daimashuiping_BUG, 3407);
    EXPECT_EQ(vitals(), before);
    EXPECT_EQ(data().Player_Money, money);
  }
  look_at("bug_fixing_after_event");

  // The fix run goes on from the bugs left, and its events come every tenth tick as before.
  tap("Yanfajindu.XiufuBugMain");
  roll({4});
  wait_until([] { return engine::time_scale() == 0; });
  // Ten more ticks from 3407. The answer then takes 500 bugs for 1000 money, and two seconds of
  // fixing another 20, which gives 2787.
  EXPECT_EQ(data().Daimashuiping_BUG, 3307);
  EXPECT_EQ(text("Yanfajindu.ShijianMiaoshu"), "游戏需要一张美术图和UI设计");
  tap_text("某鱼找画师");
  EXPECT_EQ(data().Daimashuiping_BUG, 2807);
  EXPECT_EQ(data().Player_Money, money - 1000);
  wait(2);
  EXPECT_EQ(data().Daimashuiping_BUG, 2787);
}

TEST_F(WizardTest, StudyingAModuleRaisesItsPriceAndTheFee) {
  auto& online = data().AIYinQing[kOnlineEngine];
  // The engine's own level is the ceiling of study: once the studied level reaches this 4, the
  // label says that it is the latest.
  online.AI_YinQing_TuXingYinXiao = 4;
  data().Player_Money = 15'000;
  data().Player_JiNengDian = 2;
  // Renting the online engine is refused without a server, yet its modules can still be studied.
  tap({"AIYinQingJiSuan.OpenYinQing_Panel", "AIYinQingJiSuan.WangluoYinQing_ZuYong_Button"});
  EXPECT_EQ(toast_text(), "→请先在公司租用服务器←");
  tap({"AIYinQingJiSuan.WangluoYinQing_Tuxingyinxiao_Panel", "AIYinQingJiSuan.YinQing_Shengji"});
  EXPECT_EQ(toast_text(), "→金钱或者科技点不足←");
  look_at("engine_study");
  // The money sufficed before; the third point alone turns the refusal into a study that spends
  // all 15'000.
  data().Player_JiNengDian = 3;
  tap("AIYinQingJiSuan.YinQing_Shengji");
  EXPECT_EQ((std::array{online.AI_YinQing_Study_TuXingYinXiao, online.AI_yinqingMoeny,
                        online.AI_YinQing_Tuxingyinxiao_NeedMoney}),
            (std::array{4, 40'000, 25'000}));
  EXPECT_EQ(data().Player_Money, 0);
  EXPECT_TRUE(shows_text("已经是最新等级"));
}

}  // namespace
