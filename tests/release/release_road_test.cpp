/*
 * Takes a finished game from its evaluation page through publisher, platforms, price and licence
 * to its sale, its score, the talks with an agent and the archive of works. The tests usually
 * write a ready state into the saved record, restart, and go on from there by taps, sliders and
 * game time; one walks through the development wizard instead. The fixture's steps build on each
 * other: finish_game comes first, release leads from the evaluation page into the sale, and
 * sell_out answers whatever stops the clock until the sale is over. Random outcomes are fixed by
 * queuing draws before the action that uses them. Sales come in cycles of kCycle, so several waits
 * are whole cycles and a little over.
 */
#include "core/registry.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kReleaseButton = "GameXiaoLiangZhanShi.FaBu_Open_GamexiaoliangPanel";
constexpr std::string_view kApplyButton = "GameObject_Zong.ShenQingBanHaoButton";
constexpr double kCycle = 2.1;

class ReleaseTest : public GameTest {
 protected:
  /// Stands on the evaluation page of a game of this quality.
  void finish_game(
      int quality, const std::function<void(PlayerData&)>& change = [](PlayerData&) {}) {
    restart_with([&](PlayerData& saved) {
      saved.GamekaifaYesNo = saved.pingfenPanel = true;
      saved.GameXuanze = kSinglePlayer;
      saved.ZhuYaoLeiXing = 1;
      saved.GameLeiXing = saved.LINSHI_MainType = "动作";
      saved.LINSHI_GameName = saved.LINSHI_IPNAME = saved.LINSHI_GAMEIPNAME = "星际探险家";
      saved.LINSHI_SecondType = saved.LINSHI_ZHUTINAME = saved.MyGameZhuTi[0].ZhuTiName;
      saved.LINSHI_Yinqing = saved.AIYinQing[0].AI_YinQingName;
      saved.yinqingshifouzuixinjishu = 1.99;
      // The rest of this record adds 110 to the quality, so 340 is written as 230 and the
      // evaluation page shows 340 again. A change to the engine or theme above would shift that
      // sum.
      saved.zhuyaoleixing_Zhiliang = quality - 110;
      saved.Zhuyaoleixing_Shichang = 0;
      // Applied last, so a test can override any of the values above before the game starts from
      // them.
      change(saved);
    });
  }

  // Makes the ordinary application button tappable; without a company it stays dead. The fee is
  // 30,000, so 100,000 covers three applications.
  static void qualify_for_licence(PlayerData& saved) {
    saved.Gongsi_YesNo = true;
    saved.Player_Dongzuo_Level = 3;
    saved.Player_Money = 100'000;
  }

  // The release button asks for a publisher first and a platform second, and refuses the release
  // while either is missing. Each picker has to be confirmed before the next one is opened.
  void choose_outlets() {
    tap({"GameObject_Zong.Xuanzefaxing", "XuanZeFaXingShang.Faxingshang1_No",
         "XuanZeFaXingShang.FaXingShang_xuanze"});
    tap({"GameObject_Zong.XuanzePingtai", "XuanZeFaXingShang.PingTai1",
         "XuanZeFaXingShang.Fabupingtai_Xuanze"});
  }

  // Must start on the evaluation page of a single-player game without a licence, since a licence
  // replaces the slider used here with the buyout one.
  void release(float ad_charge) {
    tap("GamePingFen.Xiayiye");
    choose_outlets();
    slide("HuanYingDu.Guanggaoshoufei", ad_charge);
    tap(kReleaseButton);
  }

  // The game stops its own clock when the score appears, so a time scale of 0 serves as the
  // signal.
  void wait_for_score() {
    wait_until([] { return engine::time_scale() == 0; });
  }

  void sell_out() {
    while (data().LiJiFaBu) {
      // Ends either when the sale is over or when something has stopped the clock, so both have to
      // be told apart afterwards. The wait may be long, hence the limit of its own.
      wait_until([] { return !data().LiJiFaBu || engine::time_scale() == 0; }, 2000);
      // An attack is looked for first, because it also stops the clock. With no attack and the
      // game still on sale, the pause is taken to be the score, and the agent is declined.
      if (data().Heikegongji)
        tap("HeikeGongji.QuedingxuanzeButton");
      else if (data().LiJiFaBu)
        tap({"Faxingshang.Xuanzefaxingshang", "Faxingshang.Decline"});
    }
  }
};

TEST_F(ReleaseTest, AGameGoesFromItsEvaluationToTheWorksListAndThenItsSequel) {
  tap("ZuoPinPanel.GameZuoPing_Panel");
  look_at("works_empty");
  finish_game(340);
  EXPECT_EQ(text("GamePingFen.quality_text"), "340");
  EXPECT_TRUE(shown("GamePingFen.Xinzuhe"));
  EXPECT_TRUE(shown("GamePingFen.company_level"));  // Also before a company is founded.
  look_at("evaluation");
  tap({"GamePingFen.Xiayiye", kReleaseButton});
  EXPECT_EQ(toast_text(), "→未选择发行商←");
  // The choice that needs a licence is refused with a toast, so a publisher for unlicensed games
  // is taken instead.
  tap({"GameObject_Zong.Xuanzefaxing", "XuanZeFaXingShang.BanHao_Yes"});
  EXPECT_EQ(toast_text(), "→当前游戏没有版号←");
  EXPECT_FALSE(tappable("XuanZeFaXingShang.faxingshang4_No"));
  tap("XuanZeFaXingShang.faxingshang3_No");
  look_at("publishers");
  tap({"XuanZeFaXingShang.FaXingShang_xuanze", kReleaseButton});
  EXPECT_EQ(toast_text(), "→未选择发布平台←");
  tap({"GameObject_Zong.XuanzePingtai", "XuanZeFaXingShang.PingTai1", "XuanZeFaXingShang.PingTai3"});
  wait(4);
  look_at("platforms");
  tap("XuanZeFaXingShang.Fabupingtai_Xuanze");
  EXPECT_EQ(text("GameObject_Zong.Pingtai_Text"), "Switch,PC");
  EXPECT_EQ(text("GameObject_Zong.PingTai_Huafei_Text"), "研究费7000元");
  slide("HuanYingDu.Guanggaoshoufei", 4);
  look_at("release");
  // Read once the platforms are confirmed, so their 7,000 stays out of the difference checked
  // after the first cycle.
  const double money = data().Player_Money;
  tap(kReleaseButton);

  // 180,000 × 340/20000 × 0.8 × 0.7 × 0.8 × 0.3, at 4 each less 12 %; a good review.
  roll({35, 0});
  wait(kCycle + 0.1);
  // The product comes to 411.26 and is cut to 411 whole copies. 411 × 4 is 1,644, and 88 % of that
  // is 1,446.72.
  EXPECT_EQ(data().EveryDayXiaoLiang, 411);
  EXPECT_NEAR(data().Player_Money - money, 411 * 4 * 0.88, 1e-6);
  EXPECT_EQ(data().Haoping, 371);
  EXPECT_EQ(data().chaping, 21);
  EXPECT_TRUE(shows_text("浅玩一下吧"));

  wait_for_score();
  look_at("score");
  tap({"Faxingshang.Xuanzefaxingshang", "Faxingshang.Decline"});
  wait(4 * kCycle);
  look_at("sales");
  sell_out();
  look_at("settlement");
  // Stops the test on a wrong size, because element 0 is read further down.
  ASSERT_EQ(data().GameZuoPin.size(), 1);
  EXPECT_FALSE(data().GamekaifaYesNo);
  tap_text("完成");

  const double first_earnings = data().GameZuoPin[0].GetMoney;
  finish_game(430, [](PlayerData& saved) { saved.LINSHI_GameName = "星际探险家2：一个非常非常长的名字"; });
  data().KaiFaFangShi = kSequel;
  // Set after the restart and before the release, so that the sequel's income has a known part
  // from fans: 1,000,000 fans at a price of 2 give the 2,000,000 expected below.
  data().YijingwanguoPeple = 0;
  data().Player_Fans = 1'000'000;
  // The sequel has the same genre and theme as the first game, so the pair no longer counts as
  // new.
  EXPECT_FALSE(shown("GamePingFen.Xinzuhe"));
  release(2);
  wait(0.7);
  // A sequel starts from the heat of its IP, and that is visible before the first cycle has ended.
  EXPECT_EQ(data().redu, data().GameIpName[0].IPRedu);
  wait(1);
  // The fans' 2,000,000 arrives whole, while the other copies lose the 5 % of publisher 1.
  EXPECT_NEAR(data().LINSHI_GetMoney, 2'000'000 + data().EveryDayXiaoLiang * 2 * 0.95, 1e-6);
  sell_out();
  // The sequel joins the IP of the first game instead of adding a second one.
  EXPECT_EQ(data().GameIpName.size(), 1);
  tap_text("完成");
  tap({"ZuoPinPanel.GameZuoPing_Panel", "ZuoPinPanel.Lirunpaixu"});
  // The works are kept in the order of their release, which put the first game at 0. Sorting by
  // profit moves the better-earning sequel in front of it.
  EXPECT_EQ(data().GameZuoPin[1].GetMoney, first_earnings);
  look_at("works");
}

TEST_F(ReleaseTest, ThePageStaysStillWhileAPriceIsSlid) {
  struct PriceCase {
    const char* name;
    std::function<void(PlayerData&)> change;
    const char* slider;
    std::vector<float> values;
  };
  // Licence and kind of game decide which slider the page has: no licence gives adverts, a licence
  // gives the buyout price, and a licensed online game gives in-game purchases. Each list of
  // values runs through the range and returns to its start.
  const PriceCase cases[] = {
      {"adverts", [](PlayerData&) {}, "HuanYingDu.Guanggaoshoufei", {0, 1, 3, 5, 7, 9, 10, 0}},
      {"buyout",
       [](PlayerData& saved) { saved.Player_BanHao = true; },
       "HuanYingDu.MaiDuanshoufei",
       {0, 1, 9, 10, 33, 66, 99, 0}},
      {"in-game purchases",
       [](PlayerData& saved) {
         saved.GameXuanze = kOnline;
         saved.Player_BanHao = true;
       },
       "GameNeiGou.Shichang",
       {1, 2, 5, 9, 10, 1}},
  };
  for (const PriceCase& each : cases) {
    SCOPED_TRACE(each.name);
    finish_game(340, each.change);
    tap("GamePingFen.Xiayiye");
    const auto first = controls_in("GameObject_Zong.Game_Faxing_Panel");
    // Makes sure the case has reached the slider it is meant for.
    EXPECT_TRUE(first.contains(each.slider));
    for (const float value : each.values) {
      slide(each.slider, value);
      // Compares the names and rectangles of all controls on the panel, so one that moves,
      // resizes, appears or vanishes fails the test.
      EXPECT_EQ(controls_in("GameObject_Zong.Game_Faxing_Panel"), first) << "at " << value;
    }
  }
}

TEST_F(ReleaseTest, TheButtonsOfThePageStayPutWhileItsOutletsAndLicenceAreChosen) {
  const auto online = [](PlayerData& saved) {
    saved.GameXuanze = kOnline;
    saved.Player_BanHao = true;
  };
  const struct {
    const char* game;
    std::function<void(PlayerData&)> change;
    // Each inner list is tapped through before the buttons are compared, because a picker may be
    // open halfway. The last online step taps the first offer again, to cover switching it back.
    std::vector<std::vector<std::string_view>> steps;
  } kGames[]{
      {"single-player",
       qualify_for_licence,
       {{"GameObject_Zong.Xuanzefaxing", "XuanZeFaXingShang.Faxingshang1_No",
         "XuanZeFaXingShang.FaXingShang_xuanze"},
        {"GameObject_Zong.XuanzePingtai", "XuanZeFaXingShang.PingTai1",
         "XuanZeFaXingShang.Fabupingtai_Xuanze"},
        {kApplyButton, "GameFaXing.ShenqingBanHao"}}},
      {"online",
       online,
       {{"GameNeiGou.Jinengzhuangbei"},
        {"GameNeiGou.chongwujiayuan"},
        {"GameNeiGou.pifuchenghao"},
        {"GameNeiGou.Jinengzhuangbei"}}},
  };
  const auto buttons = [this] {
    std::map<std::string, ui::Rect> rects = controls_in("GameObject_Zong.Game_Faxing_Panel");
    // The price sliders are left out, since obtaining a licence exchanges one for another. The
    // remaining buttons must keep their places.
    std::erase_if(rects, [](const auto& each) { return each.first.starts_with("HuanYingDu."); });
    return rects;
  };
  for (const auto& [game, change, steps] : kGames) {
    SCOPED_TRACE(game);
    finish_game(130, change);
    tap("GamePingFen.Xiayiye");
    const auto first = buttons();
    EXPECT_TRUE(first.contains(std::string(kReleaseButton)));
    for (const auto& taps : steps) {
      for (const std::string_view id : taps) tap(id);
      EXPECT_EQ(buttons(), first) << "after " << taps.front();
    }
    // Time passes while the application from the last step is pending, so its progress must not
    // move the buttons either.
    wait(14.1);
    EXPECT_EQ(buttons(), first) << "a while later";
  }
}

TEST_F(ReleaseTest, TheArchiveLeavesTheWizardReadyForASequel) {
  tap({"AIYinQingJiSuan.OpenYinQing_Panel", "AIYinQingJiSuan.DanjiYinqing_ZuYong_Button", "close"});
  // The first pass makes a new game, the second a sequel to it, so the second depends on what the
  // archive left behind.
  for (const bool sequel : {false, true}) {
    data().Player_TiLi = data().Player_LingGan = 99;
    tap({"OpenClose.KaifaGame", sequel ? "GameObject_Zong.IPYanXu" : "GameObject_Zong.YuanChuang",
         "GameObject_Zong.Kaifafangshi_Xiayibu"});
    if (sequel)
      tap({"Zijianzhuti.lishizuopin_Panel", "LiShiZhuTiButton.Click[0]", "LiShiZhuTiButton.Queren_Zuopin"});
    tap({"OpenClose.Open_Canvas_Panel.genres", "QueRen.Dongzuo_Queren", "Zijianzhuti.lishizhuti_Panel",
         "LiShiZhuTiButton.Queren", "LingGan.SuiJiXingGamename", "GameObject_Zong.DanJiGame",
         "OpenClose.GmaeYinqingXuanze_Button", "AIYinQingShowButton.querenxuanze", "tianjia.tianjiazhuti",
         "SheJiDaPei.SheJiDaPei_Go", "Yanfajindu.KaifaGameGo"});
    // Development asks questions on the way. Every second the buttons that can be tapped are
    // tapped, until the evaluation page comes up or 600 seconds have gone by.
    for (int second = 0; second < 600 && !data().pingfenPanel; ++second) {
      wait(1);
      for (const auto* button : {"Yanfajindu.Xuanxiang_1", "Yanfajindu.XiufuBugMain"})
        if (shown(button) && tappable(button)) tap(button);
    }
    release(3);
    sell_out();
    tap_text("完成");
  }
  ASSERT_EQ(data().GameZuoPin.size(), 2);
  EXPECT_EQ(data().GameZuoPin[1].GameIpName, data().GameZuoPin[0].GameName);
}

TEST_F(ReleaseTest, ARestartAtEachStepLeavesAWayToTheArchive) {
  finish_game(300);
  // Restarts once on the evaluation page and once on the release page, before anything has been
  // chosen there.
  restart();
  tap("GamePingFen.Xiayiye");
  restart();
  look_at("unreleased");
  tap("OpenClose.Open_XuanzefaxingshangPanel");
  EXPECT_EQ(text("GameObject_Zong.Game_Name"), "星际探险家");
  tap({"GameXiaoLiangZhanShi.ShaoHouOpen_GamexiaoliangPanel", "OpenClose.Open_XuanzefaxingshangPanel"});
  choose_outlets();
  slide("HuanYingDu.Guanggaoshoufei", 10);
  tap(kReleaseButton);
  EXPECT_EQ(data().Jiagedengji, 5);
  wait(3 * kCycle + 0.1);
  const std::string earned = text("GameObject_Zong.Money_Text");
  // Restarts in the middle of the sale; the money shown must be the same afterwards.
  restart();
  EXPECT_EQ(text("GameObject_Zong.Money_Text"), earned);
  wait(kCycle + 0.1);
  // Three cycles from before the restart and one from after it.
  EXPECT_EQ(data().XiaoLiangShow.size(), 4);
  sell_out();
  // Started again after the sale without tapping the closing button: the game must be archived
  // once and the sales panel must be gone.
  start();
  EXPECT_EQ(data().GameZuoPin.size(), 1);
  EXPECT_FALSE(shown("GameObject_Zong.Game_Xiaoliang_Panel"));
}

TEST_F(ReleaseTest, ASequelWhoseIpIsPastTheListStartsAtThePlainHeat) {
  // A damaged save: a sequel on sale, with the row pressed or the IP confirmed past the one IP.
  const struct {
    int pressed, confirmed;
    double heat;
  } kCases[]{{0, 1, 0.8}, {1, 0, 0.8}, {1, 1, 0.8}, {0, 0, 2.0}};
  // The record holds one IP, so 0 is the sole valid index. If either number is 1 the heat falls
  // back to 0.8; with both at 0 it is the 2.0 of the IP.
  for (const auto& [pressed, confirmed, heat] : kCases) {
    restart_with([&](PlayerData& saved) {
      // Added in the first round alone, since the later rounds restart from the same record and a
      // second IP would make index 1 valid.
      if (saved.GameIpName.empty()) saved.iphanshu({0, "星际探险家", 2.0});
      saved.GamekaifaYesNo = saved.LiJiFaBu = saved.NewGame_YesNo = true;
      saved.KaiFaFangShi = kSequel;
      saved.GameXuanze = kSinglePlayer;
      saved.gamezhiliang = 300;
      saved.DangqianxuanzhongIP = pressed;
      saved.LINSHI_IPnum = confirmed;
    });
    wait(0.7);
    EXPECT_EQ(data().redu, heat) << pressed << ", " << confirmed;
    EXPECT_FALSE(data().NewGame_YesNo);
  }
  wait(3 * kCycle);  // and no error in the cycles that follow
}

TEST_F(ReleaseTest, ANegativeAudienceSellsNothingAndTheArchiveLeavesJobsAlone) {
  // The company has one employee, so developer 0 is in the list and developer 5 lies past its end.
  // Both must be archived without touching that employee's job.
  for (const int developer : {0, 5}) {
    finish_game(300, [=](PlayerData& saved) {
      // Far more haters than the audience of this game, which turns the number of buyers negative.
      // The sale must end with the money unchanged rather than reduced.
      saved.Player_Heifen = 1e7;
      saved.GameYanfa_Yuangong_Num = developer;
      saved.Guangliyuangong = {saved.ZhaopinYuangong[0]};
      saved.Guangliyuangong[0].yuangong_Gongzuo_Yesno = true;
    });
    const double money = data().Player_Money;
    release(5);
    wait(3 * kCycle + 0.1);
    EXPECT_FALSE(data().GamekaifaYesNo);
    EXPECT_EQ(data().Player_Money, money);
    EXPECT_EQ(data().GameYanfa_Yuangong_Num, kNone);
    EXPECT_TRUE(data().Guangliyuangong[0].yuangong_Gongzuo_Yesno);
  }
  // A score of 30, doubled only the first time.
  EXPECT_EQ(data().Player_CurrentXP, 60 + 30);
}

TEST_F(ReleaseTest, TheEvaluationShowsBothLevelsAndTheCompanysExperience) {
  finish_game(130, [](PlayerData& saved) {
    saved.Gongsi_YesNo = true;
    saved.Gongsi_Level = 2;
    saved.Gongsi_dangqianjingyan = 40;
  });
  look_at("evaluation_of_a_company");
  EXPECT_TRUE(shows_text("玩家LV1:"));
  EXPECT_TRUE(shows_text("公司LV2:"));
  // 40 points of experience against the 100 that level 2 asks for.
  EXPECT_FLOAT_EQ(game().widget("GamePingFen.company_bar").as<ui::Image>().fill(), 0.4F);
}

TEST_F(ReleaseTest, APaidApplicationOutlivesARestartAndAnAdvertHasBetterOdds) {
  finish_game(130, qualify_for_licence);
  tap({"GamePingFen.Xiayiye", kApplyButton, "GameFaXing.ShenqingBanHao"});
  wait(14.1);
  restart();
  tap("OpenClose.Open_XuanzefaxingshangPanel");
  EXPECT_FALSE(tappable(kApplyButton));
  EXPECT_EQ(text("GlobalController.Shengyushijian_Num"), "20");
  look_at("licence_pending");
  // Waits for the last step of the application and queues the draw just before it ends, so that
  // nothing earlier can use it up.
  wait_until([] { return data().banhaotime_max == 1; });
  wait(1.3);
  roll({51});
  wait(0.2);
  EXPECT_EQ(toast_text(), "版号申请失败，请重试");

  tap({kApplyButton, "BanHaoShenQing.Guanggaoshenqing"});
  // A draw of 80 wins through the advert, where 51 lost the ordinary application.
  roll({80});
  watch_advert();
  // Both applications were charged: 100,000 - 2 × 30,000.
  EXPECT_EQ(data().Player_Money, 40'000);
  EXPECT_FALSE(shown("HuanYingDu.Guanggaoshoufei"));
  slide("HuanYingDu.MaiDuanshoufei", 12);
  EXPECT_EQ(data().Jiagedengji, 7);
  slide("HuanYingDu.MaiDuanshoufei", 61);
  EXPECT_EQ(data().Jiagedengji, 2);
  choose_outlets();
  tap(kReleaseButton);
  EXPECT_EQ(data().ShouMai_Money, 61);
}

TEST_F(ReleaseTest, AnAdvertApplicationAsksOnlyForTheFee) {
  // One short of the fee, and no company. The ordinary button stays dead, while the advert can be
  // tapped and is stopped by the money alone; with exactly 30,000 it goes through and leaves 0.
  finish_game(130, [](PlayerData& saved) { saved.Player_Money = 29'999; });
  tap({"GamePingFen.Xiayiye", kApplyButton});
  EXPECT_FALSE(tappable("GameFaXing.ShenqingBanHao"));
  tap("BanHaoShenQing.Guanggaoshenqing");
  EXPECT_EQ(toast_text(), "→金钱不足！←");
  data().Player_Money = 30'000;
  tap({kApplyButton, "BanHaoShenQing.Guanggaoshenqing"});
  roll({80});
  watch_advert();
  EXPECT_TRUE(data().Player_BanHao);
  EXPECT_EQ(data().Player_Money, 0);
}

TEST_F(ReleaseTest, AnOnlineGameNeedsALicenceAndEarnsNothingOnFullServers) {
  finish_game(400, [](PlayerData& saved) { saved.GameXuanze = kOnline; });
  tap({"GamePingFen.Xiayiye", kApplyButton});
  EXPECT_FALSE(tappable("GameFaXing.ShenqingBanHao"));
  look_at("licence");
  tap({"OpenClose.OpenxuanzefaxingPanel", kReleaseButton});
  EXPECT_EQ(toast_text(), "→网络游戏必须申请版号！←");

  restart_with([](PlayerData& saved) { saved.Player_BanHao = true; });
  tap({"OpenClose.Open_XuanzefaxingshangPanel", "GameNeiGou.Jinengzhuangbei"});
  // Falls between the two in-game offers, so the first has to come back from the record.
  restart();
  tap({"OpenClose.Open_XuanzefaxingshangPanel", "GameNeiGou.pifuchenghao"});
  EXPECT_FALSE(tappable(kApplyButton));
  choose_outlets();
  look_at("release_online");
  tap(kReleaseButton);
  EXPECT_EQ(data().ShouMai_Money, 21);
  EXPECT_EQ(data().Jiagedengji, 2);
  wait(kCycle + 0.1);
  // A copy brings in 51 here, more than the 21 in ShouMai_Money, less the 5 % of publisher 1.
  EXPECT_NEAR(data().LINSHI_GetMoney, data().EveryDayXiaoLiang * 51 * 0.95, 1e-6);

  // Room for one player means the servers are full at once, so a whole cycle must add nothing to
  // the earnings.
  data().FuwuqiPeopleMax = 1;
  data().GmaeGengxin_YesNo = true;
  data().LINSHI_GetMoney = 1e16;
  // Each number fits a 32-bit int, whose limit is 2,147,483,647, but their sum of 4,000,000,000
  // does not.
  data().Haoping = data().chaping = 2'000'000'000;
  restart();
  wait(kCycle);
  EXPECT_EQ(data().LINSHI_GetMoney, 1e16);
  EXPECT_TRUE(shown("GameObject_Zong.Fuwuqirenshushangxiantishi"));
  look_at("sales_online");
  tap("MoneyJiSuan.Fuwuqixinxi_Button");
  look_at("server_load");
}

TEST_F(ReleaseTest, AnOnlineGameIsUpdatedOutgrowsItsServersAndSurvivesAnAttack) {
  finish_game(400, [](PlayerData& saved) {
    qualify_for_licence(saved);
    saved.GameXuanze = kOnline;
    saved.Player_BanHao = true;
    saved.Player_Money = 1'000'000;
    saved.Player_JiNengDian = 3;
    // The servers start out full, and the 3 points above pay for the one extension bought later.
    saved.FuwuqiPeopleMax = 1;
    saved.Yijingzhaopinyuangong(saved.ZhaopinYuangong[0]);
  });
  tap({"GamePingFen.Xiayiye", "GameNeiGou.Jinengzhuangbei"});
  choose_outlets();
  tap(kReleaseButton);
  wait(2 * kCycle + 0.1);
  EXPECT_TRUE(shown("GameObject_Zong.Fuwuqirenshushangxiantishi"));
  tap({"MoneyJiSuan.Fuwuqixinxi_Button", "open_servers", "WangluofuwuqiXinxi.Open_YuangongPanel.slot1",
       "WangluofuwuqiButton.New_Wangluofuwuqi_Click[0]", "close_picker", "WangLuoFuwuqi.Wangluofuwuqi_Panle",
       "WangLuoFuwuqi.FuwuqiPeople", "WangLuoFuwuqi.Touru_Button"});
  EXPECT_EQ(data().Gongsi_WangluofuwuFei, 492'500);
  tap({"OpenClose.Close_Canvas_Panel.WangLuoFuwuqi.Wangluofuwuqi_Panel",
       "OpenClose.Close_Canvas_Panel.server_team"});
  // Earnings were held back by the full servers; growth over the next cycle shows that the
  // extension has taken effect.
  const double earned = data().LINSHI_GetMoney;
  wait(kCycle);
  EXPECT_GT(data().LINSHI_GetMoney, earned);

  data().HeikegongjiDay = data().GameBanben = 1;
  // Ten zeros cover the draws of the day change. A low draw gets past the firewall, so the attack
  // takes place.
  roll(std::vector<int>(10, 0));
  roll_over_day();
  // The attack must survive the restart and still hold the clock at 0.
  restart();
  EXPECT_EQ(engine::time_scale(), 0);
  look_at("attack");
  tap("HeikeGongji.ChakanHeikeGongji");
  watch_advert();
  EXPECT_FALSE(shown("HeikeGongji.Heike_GongjiYincang_Panel"));
  look_at("attack_revealed");
  tap("HeikeGongji.QuedingxuanzeButton");
  EXPECT_EQ(text("GameObject_Zong.Money_Text"), grouped(data().LINSHI_GetMoney));

  EXPECT_TRUE(data().GmaeGengxin_YesNo);
  tap({"GameGengXin.GameGengxinButton", "GameGengXin.DianjishuaxinButton", "GameGengXin.QuedingGengxin"});
  EXPECT_FALSE(data().GmaeGengxin_YesNo);
  EXPECT_EQ(text("GameObject_Zong.Banben"), "2");

  tap({"GameGengXin.GameGengxinButton", "GameGengXin.DianjishuaxinButton"});
  // The haters end the sale while the update page is open with a refreshed entry. The page has to
  // close and its price return to 0.
  data().Player_Heifen = 1e9;
  sell_out();
  EXPECT_FALSE(shown("GameGengXin.GameGengxin_Panel"));
  EXPECT_EQ(data().DangqianNeedMoney1, 0);
}

TEST_F(ReleaseTest, ARestartDuringTheTalksHiresNoAgent) {
  finish_game(250);
  release(1);
  wait_for_score();
  tap("Faxingshang.Xuanzefaxingshang");
  tap_text("育壁");
  // An agent was tapped but not confirmed, so nothing of that choice may remain after the restart.
  restart();
  EXPECT_EQ(data().Faxingshangname.str(), "");
  EXPECT_EQ(data().FaxingshangxuanzeNum, kNone);
}

TEST_F(ReleaseTest, AnAgentDealsOnlyOncePickedAndInterested) {
  finish_game(250, [](PlayerData& saved) {
    saved.Player_Koucai = 5;
    // The score will be 67. An agent whose limit is 67 stays uninterested and one whose limit is
    // 66 deals, so the score has to be above the limit, not equal to it.
    saved.AIgongsi[0].Xianzhifenshu = 67;
    saved.AIgongsi[1].Xianzhifenshu = 66;
    saved.AIgongsi[1].AIGongSiFaxingMoney = 0.2;
  });
  tap("GameObject_Zong.GuanggaoJiaPingfen");
  watch_advert();
  release(1);
  // Queued before the score appears, so that the draws of the talks come out as 0 and the haggling
  // succeeds.
  roll(std::vector<int>(20, 0));
  wait_for_score();
  EXPECT_EQ(text("PingfenPanel.Pingfen"), "67");
  tap("Faxingshang.Xuanzefaxingshang");
  look_at("agent_empty");
  for (const auto* button : {"Faxingshang.Queren", "Faxingshang.jiangjia", "Faxingshang.Guanggaodaili"})
    EXPECT_FALSE(tappable(button));
  tap_text(data().AIgongsi[0].AIGongSiName);
  EXPECT_FALSE(tappable("Faxingshang.Queren"));
  tap_text(data().AIgongsi[1].AIGongSiName);
  tap("Faxingshang.jiangjia");
  // Haggling has brought the agent's share from 20 % to 5 %; the advert then brings it to 0.
  EXPECT_TRUE(shows_text(cat(data().Faxingshangname, ":好的当然没问题！收取:5.0%")));
  look_at("agent");
  tap("Faxingshang.Guanggaodaili");
  watch_advert();
  tap("Faxingshang.Queren");
  EXPECT_EQ(data().ZuizhongFencheng, 0);
  EXPECT_EQ(data().FaxingshangLiuliang, data().AIgongsi[1].Tigongliuliang);
  EXPECT_EQ(data().LINSHI_Youjigepingjia, 11);
  EXPECT_EQ(engine::time_scale(), 1);
}

}  // namespace
