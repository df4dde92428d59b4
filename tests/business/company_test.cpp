/*
 * Founds a company through its form and then works its panels: strategy, public relations, staff
 * and shares. found() is the way in for most tests, and open_staff_with() builds on it to fill the
 * hired list. Staff are known by two different indexes, a fixed number in ZhaopinYuangong and a
 * position in the hired list that shifts when someone is fired, and several tests are there to
 * keep the two apart. Where chance decides, roll() sets the draws in advance.
 */
#include "support/game_test.h"

namespace {

class CompanyTest : public GameTest {
 protected:
  // Founding costs 150,000, so the default leaves a round 1,000,000, which later sums start from.
  void found(std::string_view name = "一间工作室", double money = 1'150'000) {
    data().Player_Money = money;
    data().Player_Fans = 1500;
    tap("GongsiOpen.panduangongsi");
    type("GameObject_Zong.GongsiName", name);
    tap_text("创建公司");
  }

  // Raises the staff limit first, or hiring would stop early. The numbers are set as the selection
  // directly, so a candidate can be hired without being among the three on show.
  void open_staff_with(std::initializer_list<int> hired) {
    found();
    data().Gongsi_Yuangongshagnxian = 30;
    tap_text("员工");
    for (const int number : hired) {
      data().yuangongzhaopin_dangqianxuanze = number;
      tap("YuanGongXinXi.Zhaopin");
    }
  }

  // Takes a position in the hired list, not a candidate's number: after hiring {0, 11, 2, 20},
  // position 1 is number 11.
  void select_employee(int position) {
    tap("YuanGongXinXi.yuangongguanli_Button");
    tap(cat("Yuangongguanli_Button.Yuangongguanli_Click[", position, "]"));
  }

  // Searches by name because a rival's place in the list may change. The name must exist, since
  // the result is dereferenced unchecked.
  static PlayerData::AIGongSi& rival(std::string_view name) {
    return *std::ranges::find_if(data().AIgongsi,
                                 [name](const auto& each) { return each.AIGongSiName == name; });
  }
};

TEST_F(CompanyTest, FoundingNeedsMoneyFansAndANewName) {
  tap("GongsiOpen.panduangongsi");
  look_at("company_founding");
  tap_text("创建公司");
  EXPECT_EQ(toast_text(), "→金钱或者粉丝未达到条件←");
  data().Player_Money = 150'000;
  data().Player_Fans = 1500;
  // Money and fans suffice by now, so the name alone is at fault. The second name belongs to a
  // rival.
  for (const auto& [name, answer] : {std::pair{"", "→未填写公司名称←"}, {"育壁", "→公司名称已存在←"}}) {
    type("GameObject_Zong.GongsiName", name);
    tap_text("创建公司");
    EXPECT_EQ(toast_text(), answer);
  }
  type("GameObject_Zong.GongsiName", "星火");
  tap_text("创建公司");
  EXPECT_EQ(data().Player_Money, 0);
  // The player's company joins the eight rivals in the same list, with a value of 0.
  ASSERT_EQ(data().AIgongsi.size(), 9);
  EXPECT_EQ(rival("星火").AIGongSiShizhi, 0);
  EXPECT_EQ(text("GongSiXinXi.Koufei_day"), "(29天后扣费)");
}

TEST_F(CompanyTest, TheFiguresAreRefreshedEveryEighteenSeconds) {
  found("一二三四五六七八九十一二三四五六", 1e16);
  data().Gongsi_Level = 4;
  data().Yuangong_Yijingzhaopin = 3;
  data().Gongsi_YUangonggongzi = 30'001;
  data().BenyueZonglieun = 100'000'000;
  // Stops short of the 18-second refresh to show that nothing is worked out earlier; the 1.1
  // seconds after it step past.
  wait(17);
  EXPECT_EQ(data().Gongsi_Xiaohao, 0);
  wait(1.1);
  EXPECT_EQ(data().Gongsi_Xiaohao, 24'150'001);
  // The text lacks the last yuan of 24,150,001. That fits a 32-bit float, which above 16,777,216
  // holds only even whole numbers.
  EXPECT_EQ(text("GongSiXinXi.Gongsi_Meiyueweihufei"), "24,150,000");
  look_at("company");
}

TEST_F(CompanyTest, StrategyTakesASkillPointOrAnAdvert) {
  found();
  tap_text("战略方针");
  // Nothing has been chosen yet, so the press must not use up the point.
  tap("GongsiPanel.putongshengji");
  EXPECT_EQ(data().Gongsi_Keyongjinengdian, 1);
  tap({"GongsiPanel.FansButton", "GongsiPanel.putongshengji"});
  // The point spent on fans raises the stamina limit from 99 to 104 and leaves the stamina itself
  // alone.
  EXPECT_EQ(text("GameObject_Zong.TiLi_Text_Show"), "99/104");
  look_at("strategy");
  tap({"GongsiPanel.YuangongButton", "GongsiPanel.putongshengji"});
  EXPECT_EQ(toast_text(), "可用技能点不足，公司升级可获取");
  // The advert stands in for the missing point: the staff limit rises while the points stay at 0.
  tap("GongsiPanel.GongsiGuanggaoshengji");
  watch_advert();
  EXPECT_EQ(text("GongsiPanel.yuangongnum"), "上限2人");
  EXPECT_EQ(data().Gongsi_Keyongjinengdian, 0);
}

TEST_F(CompanyTest, PublicRelationsRemoveHaters) {
  found();
  data().Player_Heifen = 2000;
  tap_text("公关");
  slide("Gongguan.Tuodongtiao", 1500);
  look_at("public_relations");
  tap("Gongguan.PutongGongguan");
  EXPECT_EQ(toast_text(), "→公关成功，黑粉减少1500←");
  EXPECT_EQ(text("Gongguan.NeedMoney"), "0");
  slide("Gongguan.Tuodongtiao", 500);
  tap("Gongguan.GuanggaoGongguan");
  watch_advert();
  EXPECT_EQ(data().Player_Heifen, 0);
  // Removing 1,500 haters cost 15,000 of the 1,000,000, ten yuan each; the 500 removed by advert
  // were free.
  EXPECT_EQ(data().Player_Money, 985'000);
}

TEST_F(CompanyTest, ACandidateIsDrawnHiredRaisedAndFired) {
  EXPECT_EQ(data().Player_Money, 100'000) << "the first candidates are free";
  found();
  tap_text("员工");
  // An ordinary refresh uses two draws a try, the second being the candidate. 0, 3 gives 3; the
  // next 0, 3 is a repeat and is drawn again; 1, 12 and 5, 7 fill the other slots.
  roll({0, 3, 0, 3, 1, 12, 5, 7});
  tap("YuanGongXinXi.Shuaxin_Button");
  EXPECT_EQ(data().Yuangongzhaopin_chushi, (List<int>{3, 12, 7}));
  EXPECT_EQ(data().Player_Money, 990'000);
  // The advert's refresh uses one draw a slot and takes it as the candidate's number.
  roll({10, 18, 25});
  tap("YuanGongXinXi.GuanggaoShuaxinZhaopin");
  watch_advert();
  tap_text("顾星禾");
  tap("YuanGongXinXi.Zhaopin");
  look_at("staff_recruitment");
  tap("YuanGongXinXi.Zhaopin");
  EXPECT_EQ(toast_text(), "→当前已达到招聘上限，请从战略方针提高←");

  select_employee(0);
  for (int raise = 0; raise < 5; ++raise) tap("YuanGongXinXi.Yuangong_Jiaxin");
  EXPECT_EQ(toast_text(), "→员工已经达到满级←");
  tap("YuanGongXinXi.Yuangong_Jianxin");
  EXPECT_EQ(data().Guangliyuangong[0].yuangong_jaicheng, 32);
  EXPECT_EQ(data().Gongsi_YUangonggongzi, 16'000'000);
  tap("YuanGongXinXi.kaichu");
  // Wages must go down by what the employee earned after the raises and the cut, or the total
  // would not return to 0.
  EXPECT_EQ(data().Gongsi_YUangonggongzi, 0);
  EXPECT_FALSE(data().ZhaopinYuangong[18].yuangong_Yesno);
  tap("YuanGongXinXi.kaichu");
  EXPECT_EQ(toast_text(), "→请选择要开除的员工←");
}

TEST_F(CompanyTest, ARefreshShowsNoCandidateWhoIsHiredAlready) {
  open_staff_with({});
  const int first = data().Yuangongzhaopin_chushi[0];
  const std::string name = data().ZhaopinYuangong[first].name.str();
  const std::string selected = cat("姓名：", name);
  tap_text(name);
  // Refreshing replaces the candidates on show but keeps the selection, as that person has not
  // been hired.
  tap("YuanGongXinXi.Shuaxin_Button");
  EXPECT_EQ(text("YuanGongXinXi.Name"), selected) << "the one selected can still be hired";
  tap("YuanGongXinXi.Zhaopin");
  ASSERT_TRUE(data().ZhaopinYuangong[first].yuangong_Yesno);
  tap("YuanGongXinXi.Shuaxin_Button");
  EXPECT_FALSE(shows_text(selected));
  EXPECT_FALSE(shown("Yuangong_Button.salary_slider"));
  look_at("staff_refreshed");
}

TEST_F(CompanyTest, ARefreshEndsWhenTheLowerGradesHaveRunOut) {
  open_staff_with({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  tap("YuanGongXinXi.Shuaxin_Button");
  const auto& slots = data().Yuangongzhaopin_chushi;
  // With 0 to 14 hired, 15 is left for the first slot. No draws are set here, so the other two are
  // checked only for being higher and different.
  EXPECT_EQ(slots[0], 15);
  EXPECT_GT(std::min(slots[1], slots[2]), 15);
  EXPECT_NE(slots[1], slots[2]);
}

TEST_F(CompanyTest, NobodyWhoHoldsAJobIsFiredAndARaiseCountsAtOnce) {
  open_staff_with({0, 11, 2, 20});
  tap("OpenClose.Close_Canvas_Panel.staff");
  tap_text("产品营销");
  tap_text("安排员工");
  tap_text("玉清");
  restart();
  tap("GongsiOpen.panduangongsi");
  tap_text("员工");
  data().ZhaopinYuangong[11].yuangong_Gongzuo_Yesno = false;  // As before the picker is confirmed.
  // Position 1 is number 11, whose working flag was just cleared. Firing must still be refused, so
  // it cannot rest on that flag alone.
  select_employee(1);
  look_at("staff_management");
  tap("YuanGongXinXi.kaichu");
  EXPECT_EQ(toast_text(), "→此员工当前工作中，需解除工作←");
  tap("YuanGongXinXi.Yuangong_Jiaxin");
  // The marketing job keeps its own copy of the employee's effect, which a raise has to renew at
  // once.
  EXPECT_DOUBLE_EQ(data().Chanpinyingxiao_Yuangong_Zhuanhualiang, 0.6);
}

TEST_F(CompanyTest, FiringCorrectsEveryPositionInTheHiredList) {
  open_staff_with({0, 11, 2, 20, 4});
  data().GamekaifaYesNo = true;
  // These four jobs hold positions 1 to 4 in the hired list. Firing position 0 moves everyone up
  // by one, so each must drop by one, while kNone stays as it is.
  data().GameYanfa_Yuangong_Num = 1;
  data().Chanpinxinxixuanzeyuangong = {2, kNone, kNone};
  data().WangluoXuanzeguanliyuangong = {3, kNone, kNone};
  data().FaxingGame({.FuzerenNum = 4});
  select_employee(0);
  tap("YuanGongXinXi.kaichu");
  EXPECT_EQ(data().GameYanfa_Yuangong_Num, 0);
  EXPECT_EQ(data().Chanpinxinxixuanzeyuangong, (List<int>{1, kNone, kNone}));
  EXPECT_EQ(data().WangluoXuanzeguanliyuangong[0], 2);
  EXPECT_EQ(data().PlayerFaxingGame[0].FuzerenNum, 3);
  EXPECT_EQ(data().yuangongguanli_dangqianxuanze, kNone);
  select_employee(0);
  tap("YuanGongXinXi.kaichu");
  // The one fired now is the developer at position 0, so the job becomes vacant instead of
  // pointing at whoever moves up.
  EXPECT_EQ(data().GameYanfa_Yuangong_Num, kNone);
}

TEST_F(CompanyTest, SharesAreTradedByThePercent) {
  found("星火", 1e12);
  const double before = data().Player_Money;
  // Turns the list round so that a trade that took a rival by a fixed index would reach the wrong
  // one.
  std::ranges::reverse(data().AIgongsi);
  tap_text("股份");
  for (int bought = 0; bought < 11; ++bought) tap_text("买入1%");
  EXPECT_EQ(text("Gongsishougou.Gongsi_Gufen_Num"), "11%");
  look_at("shares");
  // Ninety more presses make 101. The last is refused, so 100 percent cost 200,000,000, or
  // 2,000,000 each.
  for (int bought = 11; bought < 101; ++bought) tap_text("买入1%");
  EXPECT_EQ(toast_text(), "→已经持有全部股份←");
  EXPECT_EQ(before - data().Player_Money, 200e6);
  EXPECT_TRUE(rival("育壁").Shougou_YesNo);
  tap_text("卖出1%");
  EXPECT_FALSE(rival("育壁").Shougou_YesNo);

  tap_text("网抑");
  tap_text("卖出1%");
  EXPECT_EQ(toast_text(), "→当前已无股份售出←");
  rival("网抑").Fenhong = 700;
  tap_text("领取分红");
  EXPECT_EQ(toast_text(), "→结算700←");
  // One percent of 5e11 is 5e9. A negative value gives a price of 0, as otherwise buying would pay
  // the player.
  for (const auto& [value, price] : {std::pair{-5e8, 0.0}, {5e11, 5e9}}) {
    rival("网抑").AIGongSiShizhi = value;
    const double money = data().Player_Money;
    tap_text("买入1%");
    EXPECT_EQ(money - data().Player_Money, price);
  }
}

}  // namespace
