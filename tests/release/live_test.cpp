// Updates, marketing, servers and hacker attacks.

#include "core/hooks.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kOpenUpdate = "GameGengXin.GameGengxinButton";
constexpr std::string_view kRefresh = "GameGengXin.DianjishuaxinButton";
constexpr std::string_view kPay = "GameGengXin.QuedingGengxin";
constexpr std::string_view kDefend = "HeikeGongji.QuedingxuanzeButton";

class LiveTest : public GameTest {
 protected:
  /// A company that has hired one employee of each of these grades.
  void found_company(std::string_view grades) {
    // Each letter takes the first candidate not yet hired whose grade ends in it, so "SABB" hires
    // two different B candidates. The result of the search is dereferenced at once, so a free
    // candidate of that grade must still be on the list.
    data().Gongsi_YesNo = true;
    data().Player_Gongsi_Name = data().Gongsi_Name = "一间工作室";
    for (const char grade : grades) {
      auto& candidate = *std::ranges::find_if(data().ZhaopinYuangong, [&](const auto& each) {
        return !each.yuangong_Yesno && each.yuangong_jibie.str().back() == grade;
      });
      // Set before the next letter is looked up; without it a repeated letter would find the same
      // candidate again.
      candidate.yuangong_Yesno = true;
      data().Yijingzhaopinyuangong(candidate);
    }
    // Written after the hiring, so the tests count from exactly 10,000,000.
    data().Player_Money = 10'000'000;
  }

  /// Restarts with a licensed online game on sale.
  void put_on_sale() {
    restart_with([](PlayerData& game) {
      game.GamekaifaYesNo = game.LiJiFaBu = game.Player_BanHao = game.JINENGZHUANGBEI = true;
      game.GameXuanze = kOnline;
      game.LINSHI_GameName = "星际探险家";
      game.gamezhiliang = 300;
      game.Faxingshang_Xuanze = 1;
      game.Player_Money = 10'000'000;
      // Gives level 4 and four refreshes to spend; the "(1/4)" expected in the first test starts
      // from this 4.
      game.Player_level = game.Gameyanfa_Yuangong_Yijingshuaxin = 4;
    });
  }

  // Queues two draws and then taps: the first decides the grade of the entry, the second picks its
  // row. They must be queued before the tap that uses them.
  void refresh(int chance, int row) {
    roll({chance, row});
    tap(kRefresh);
  }

  void enter(std::string_view department) { tap({"GongsiOpen.panduangongsi", department}); }

  /// With `picture`, saves that of the picker.
  void switch_marketers(std::initializer_list<int> rows, bool picture = false) {
    tap("Chanpinyingxiaoxinxi.Open_Panel.slot1");
    // A tap on a row already chosen releases it, so the same call adds and removes people. An
    // empty list just opens the picker and confirms what it holds.
    for (const int row : rows) tap(cat("ChanpinxiaoliangButton.Chanpinyingxiao_Click[", row, "]"));
    look_at(picture ? "marketing_picker" : "");
    tap("Chanpinyingxiaoxinxi.Chanpinyingxiao_Queren");
  }

  void switch_server_staff(std::initializer_list<int> rows) {
    tap("WangluofuwuqiXinxi.Open_YuangongPanel.slot1");
    // These rows toggle too: giving {0, 1, 2} a second time takes the three people off again.
    for (const int row : rows) tap(cat("WangluofuwuqiButton.New_Wangluofuwuqi_Click[", row, "]"));
    tap("WangluofuwuqiXinxi.Wangluofuwuqi_Queren");
  }
};

TEST_F(LiveTest, AnUpdateAppliesItsSlotsAndMakesTheNextDearer) {
  put_on_sale();
  tap(kOpenUpdate);
  look_at("update_empty");
  tap(kPay);
  EXPECT_EQ(data().GameDangqianGengxinBanen, 1);

  refresh(90, 4);
  tap("GameGengXin.Suoding1");
  refresh(91, 7);
  tap({"GameGengXin.Suoding2", "GameGengXin.Guanggao_Gengxin"});
  // The clock is stopped by hand, so the reroll earned by the advert has to arrive while game time
  // stands still.
  engine::set_time_scale(0);
  roll({91, 3});
  watch_advert();
  EXPECT_EQ(text("GameGengXin.Citiao3"), "海外营销 每天多卖份数+100%");
  tap({"GameGengXin.Suoding3", kRefresh});
  EXPECT_EQ(text("GameGengXin.ShuaxinCishu"), "(1/4)");
  look_at("update");
  tap({"close", kOpenUpdate});
  EXPECT_EQ(text("GameGengXin.GengxinNeedMoney"), "3000");

  // Tries both sides of the price of 3,000: 2,999 is refused, and exactly 3,000 is accepted and
  // leaves 0.
  data().Player_Money = 2'999;
  tap(kPay);
  EXPECT_EQ(toast_text(), "→抱歉，金钱不足←");
  data().Player_Money = 3'000;
  // Read before paying, because the update is checked by the 0.03 it adds to whatever heat the
  // game had.
  const double heat = data().redu;
  tap(kPay);
  EXPECT_EQ(data().Player_Money, 0);
  EXPECT_EQ(data().JINENGZHUANGBEI_MONEY, 15);
  EXPECT_EQ(data().gamezhiliang, 310);
  EXPECT_EQ(data().GameBanenGengxin_Num, 1);
  EXPECT_EQ(data().redu, heat + 0.03);

  // One update below the limit: the next one makes 20, and opening the page after that is refused
  // with a toast.
  data().GameDangqianGengxinBanen = 19;
  data().Player_BanHao = false;
  tap(kOpenUpdate);
  refresh(100, 5);
  EXPECT_EQ(text("GameGengXin.Citiao1"), "涨价一波 收费+3元");
  EXPECT_EQ(text("GameGengXin.GengxinNeedMoney"), "4000");
  tap("GameGengXin.GuanggaoQuerengengxin");
  watch_advert();
  EXPECT_EQ(data().ShouMai_Money, 3);
  EXPECT_EQ(data().XiaciGengxinGameJishu, 3'000);
  // Still the 0.03 of the earlier update, so the price entry raised ShouMai_Money by 3 and left
  // the heat alone.
  EXPECT_EQ(data().redu, heat + 0.03);
  tap(kOpenUpdate);
  EXPECT_EQ(toast_text(), "→对不起，最高只能更新20次版本←");
}

TEST_F(LiveTest, UpdatesFollowTheDeveloperThroughFirings) {
  found_company("BSA");
  // The S employee stands at position 1 and is noted by position and by name. Once the first
  // person is removed, position 1 belongs to the A employee, so the position alone would lead to
  // the wrong developer.
  data().GameYanfa_Yuangong_Num = 1;
  data().GameYanfa_Yuangong_Name = data().Guangliyuangong[1].name;
  data().Gameyanfa_Yuangong_Shuaxinnum = 8;
  put_on_sale();

  data().Guangliyuangong.remove_at(0);
  tap(kOpenUpdate);
  refresh(51, 0);
  EXPECT_EQ(data().Gengxin_shenmjibie, "金色");
  EXPECT_EQ(text("GameGengXin.Gailvshuoming2"), "刷新紫色词条概率为30%");

  data().Guangliyuangong.remove_at(0);
  tap({"close", kOpenUpdate});
  refresh(90, 0);
  EXPECT_EQ(data().Gengxin_shenmjibie, "蓝色");
  EXPECT_EQ(text("GameGengXin.Gailvshuoming2"), "刷新紫色词条概率为10%");
  data().GameBanben = 1;
  roll_over_day();
  // With the developer gone, the new day grants Player_level refreshes, which is 4, and not the 8
  // noted for the developer.
  EXPECT_EQ(data().Gameyanfa_Yuangong_Yijingshuaxin, data().Player_level);
}

TEST_F(LiveTest, APickerKeepsItsThreeAndSharesNobody) {
  found_company("SABB");
  const auto number = [](int position) { return data().Guangliyuangong[position].Num; };
  enter("open_marketing");
  tap("Chanpinyingxiao.Chanpinyingxiao_Panle");
  EXPECT_EQ(toast_text(), "→并未设置员工←");
  // The fourth tap finds all three places taken and changes nothing. The restart then shows that
  // the three choices were saved.
  switch_marketers({0, 1, 2, 3}, true);
  restart();
  enter("open_marketing");
  switch_marketers({});
  EXPECT_EQ(data().selectedToggles, (List<int>{number(0), number(1), number(2)}));
  EXPECT_EQ(text("Chanpinyingxiaoxinxi.Chanpinyingxiao_zhuanhuanliang"), "转换量：160%");

  switch_marketers({0});
  // Releasing the first person closes the gap: the other two move up and kNone fills the end. This
  // list holds employee numbers, the next one positions within the company.
  EXPECT_EQ(data().selectedToggles, (List<int>{number(1), number(2), kNone}));
  EXPECT_EQ(data().Chanpinxinxixuanzeyuangong, (List<int>{1, 2, kNone}));
  EXPECT_FALSE(data().ZhaopinYuangong[number(0)].yuangong_Gongzuo_Yesno);
  look_at("marketing_team");

  tap({"OpenClose.Close_Canvas_Panel.marketing_team", "open_servers"});
  // Row 1 counts among the free people. Positions 1 and 2 work in marketing, which leaves
  // positions 0 and 3, so row 1 is position 3.
  switch_server_staff({1});
  EXPECT_EQ(data().selectedToggles_Wangluo, (List<int>{number(3), kNone, kNone}));
}

TEST_F(LiveTest, AChannelFillsUpAndLapsesAtOnce) {
  found_company("A");
  enter("open_marketing");
  switch_marketers({0});
  tap("Chanpinyingxiao.Chanpinyingxiao_Panle");
  for (int purchase = 0; purchase < 11; ++purchase) tap("Chanpinyingxiao.Touru_Button");
  EXPECT_EQ(toast_text(), "已达上限，请换广告商");
  EXPECT_EQ(data().Gongsi_Yingxiaofei, 10'000);
  roll_over_day();
  // Enough for one purchase of TGA but not for the second, which brings the toast.
  data().Player_Money = 1'999'999;
  tap({"Chanpinyingxiao.TGA", "Chanpinyingxiao.Touru_Button", "Chanpinyingxiao.Touru_Button"});
  EXPECT_EQ(toast_text(), "金钱不足");
  EXPECT_EQ(data().TigongLiuliang, 27'500);
  data().Player_Money = 1e16;
  look_at("channels");

  // The first channel has now seen fifteen day changes and its 2,500 of traffic is gone; TGA has
  // seen fourteen and has one day left.
  for (int day = 0; day < 14; ++day) roll_over_day();
  EXPECT_EQ(data().TigongLiuliang, 25'000);
  EXPECT_EQ(text("Chanpinyingxiao.TGA_Time"), "剩余:1天");
}

TEST_F(LiveTest, ServerLevelsStayAsAMonthlyFee) {
  found_company("SSS");
  enter("open_servers");
  look_at("server_team");
  switch_server_staff({0, 1, 2});
  EXPECT_TRUE(data().Gongsi_Wangluofuwuqi_YESNO);
  const double bill = data().Gongsi_Xiaohao;
  data().Player_JiNengDian = 2;
  tap({"WangLuoFuwuqi.Wangluofuwuqi_Panle", "WangLuoFuwuqi.Touru_Button"});
  EXPECT_EQ(toast_text(), "→金钱或科技点不够←");
  data().Player_JiNengDian = 18;
  // The sixth tap meets the top level, 5, and so brings a different toast from the one for missing
  // points.
  for (int purchase = 0; purchase < 6; ++purchase) tap("WangLuoFuwuqi.Touru_Button");
  EXPECT_EQ(toast_text(), "→防火墙已满级←");
  for (int level = 5; level > 1; --level) tap("WangLuoFuwuqi.Jianshaotouru_Button");
  // Read after four steps down to level 1, yet the monthly bill still carries the 550,000 added by
  // the levels.
  EXPECT_EQ(data().Player_Money, 5'000'000);
  EXPECT_EQ(data().Gongsi_Xiaohao, bill + 550'000);
  EXPECT_EQ(text("WangLuoFuwuqi.Fanghuoqiang_Xiaoguo"), "抵挡黑客64%");

  tap({"WangLuoFuwuqi.FuwuqiPeople", "WangLuoFuwuqi.GuanggaoTouru"});
  watch_advert();
  tap("WangLuoFuwuqi.Jianshaotouru_Button");
  EXPECT_EQ(toast_text(), "→已经为最低等级←");
  EXPECT_EQ(text("WangLuoFuwuqi.FuwuqiPeople_Xiaoguo"), "200500.0");
  look_at("servers");

  tap("OpenClose.Close_Canvas_Panel.WangLuoFuwuqi.Wangluofuwuqi_Panel");
  switch_server_staff({0, 1, 2});
  EXPECT_FALSE(data().Gongsi_Wangluofuwuqi_YESNO);
  EXPECT_EQ(data().Gongsi_WangluofuwuFei, 1'000'000);
}

TEST_F(LiveTest, TheFirewallBlocksOrTheDefenceDecides) {
  data().Fanghuoqiang_Level = 5;
  put_on_sale();
  const auto check = [](const std::vector<int>& rolls) {
    roll(rolls);
    hooks().hacker_check_due();
  };
  // At firewall level 5 a draw of 21 is blocked, while the 20 used below gets through.
  check({21});
  EXPECT_EQ(toast_text(), "→防火墙抵御成功！黑客攻击失败！←");

  // A fifth of the audience of publisher 1, the one put_on_sale chose.
  const int players = data().AIFaxingshang[1].AI_Faxingshang_people / 5;
  struct Case {
    int attack, defence, money, earnings, fans, haters, traffic;
  };
  // Defence d wins against attack d - 1 and loses to the attack that follows d, counted round from
  // 2 to 0. Defence 1 moves money by +20 % or -10 % of the 100,000 earned, defence 2 moves fans or
  // haters, defence 3 moves traffic.
  for (const Case& each : {Case{0, 1, 20'000, 120'000, 15, 0, 0}, Case{2, 1, -10'000, 90'000, 15, 0, 0},
                           Case{1, 2, 0, 100'000, 17, 0, 0}, Case{0, 2, 0, 100'000, 15, 1, 0},
                           Case{2, 3, 0, 100'000, 15, 0, players}, Case{1, 3, 0, 100'000, 15, 0, -players}}) {
    SCOPED_TRACE(cat("attack ", each.attack, ", defence ", each.defence));
    check({20, each.attack});
    // Reset after the attack has begun and before the defence is confirmed, so the expected
    // figures are the effect of the defence alone.
    data().Player_Money = data().Player_Heifen = data().GameBanenGengxin_Liuliang = 0;
    data().LINSHI_GetMoney = 100'000;
    data().Player_Fans = 15;
    tap({cat("HeikeGongji.Fangyu", each.defence), kDefend});
    EXPECT_EQ(data().Player_Money, each.money);
    EXPECT_EQ(data().LINSHI_GetMoney, each.earnings);
    EXPECT_EQ(data().Player_Fans, each.fans);
    EXPECT_EQ(data().Player_Heifen, each.haters);
    EXPECT_EQ(data().GameBanenGengxin_Liuliang, each.traffic);
  }
}

}  // namespace
