/*
 * Runs the game's clock and checks what falls due by the hour, by the day and at the year's end,
 * then what start-up does to new and old saves. Tests set a counter or date just short of its
 * limit and let time pass, using wait() for exact spans and roll_over_day() where only the change
 * of day matters. Effects of chance are fixed by roll() before the day turns.
 */
#include "core/game_clock.h"

#include "core/registry.h"
#include "support/game_test.h"

namespace {

using ClockTest = GameTest;

TEST_F(ClockTest, ADayTakes42SecondsAndThePauseButtonStopsIt) {
  wait_until([] { return data().Day == 1; });
  wait(kGameDay - 0.1);
  // Only a tenth of a second of the day is left, so the ten seconds that follow would change the
  // day at once if the pause let time through.
  tap("OpenClose.Timezhanting");
  wait(10);
  EXPECT_EQ(data().Day, 1);
  tap("OpenClose.kazhubudong");
  wait(0.1);
  EXPECT_EQ(data().Day, 2);
}

TEST_F(ClockTest, HungerCostsStaminaEveryHour) {
  // The values lie on both sides of the steps: 61 costs nothing, 60 and 31 cost 1, 30 costs 2 and
  // 0 costs 4. Stamina is set back to 50 each time, so that losses do not add up.
  for (const auto& [satiety, lost] : {std::pair{61, 0}, {60, 1}, {31, 1}, {30, 2}, {0, 4}}) {
    data().Player_Baofu = satiety;
    data().Player_TiLi = 50;
    wait(kGameHour);
    EXPECT_EQ(data().Player_TiLi, 50 - lost) << satiety;
  }
  EXPECT_EQ(text("GlobalController.Xuyaochifan"), "整个人都虚脱了谢谢");
}

TEST_F(ClockTest, CountersSavedAtTheirLimitStillFire) {
  // A save may hold counters that have already reached their limits. They must fire at the next
  // rollover and start again, not count on past the limit.
  restart_with([](PlayerData& saved) {
    saved.Kejidian_Day = 5;
    saved.JisuanHour = 3;
    saved.BaofuzhiDay = 8;
    saved.Dianshi_Kejidian = saved.Ditan_Xinqing = 2;
    saved.Player_XinQingZhi = 50;
  });
  roll_over_day();
  EXPECT_EQ(data().Player_JiNengDian, 12);
  EXPECT_EQ(data().Kejidian_Day, 0);
  EXPECT_EQ(data().Player_XinQingZhi, 52);
  EXPECT_EQ(data().Player_Baofu, 99);
}

TEST_F(ClockTest, TheYearsLastDayChargesRentAndEasesAGenre) {
  // Months have 30 days, so one rollover changes day, month and year together. Rent of 2,500 is
  // taken from 1,000 and leaves a debt of 1,500.
  data().Day = 30;
  data().Yue = 12;
  data().Player_Money = 1000;
  roll({6});
  roll_over_day();
  wait(1);
  EXPECT_EQ((std::array{data().Nian, data().Yue, data().Day}), (std::array{1, 1, 1}));
  EXPECT_EQ(data().Player_Money, -1500);
  EXPECT_EQ(text("GameObject_Zong.Money_Text_Show"), "-1,500");
  // The count goes below zero for a genre not yet chosen, so it is not held at 0.
  EXPECT_EQ(data().MOBA_Shichangxuanzecishu, -1);
  EXPECT_EQ(toast_text(), "→《MOBA》的市场饱和度降低了←");
  EXPECT_TRUE(shows_text("→本月房租费用2500←")) << "beside it";
}

TEST_F(ClockTest, EnginesEvolveAndRentalsRunOut) {
  data().yinqinggengxin_Time = 25;
  data().Gongsi_Wangluofuwuqi_YESNO = true;
  data().AIYinQing[kSinglePlayerEngine].AI_YinQing_zuyong = true;
  data().DanjiYinqingzuyong_Time = 1;
  // One hour from midnight, a single hour's wait brings on the daily steps without running a whole
  // day.
  data().hour = 23;
  roll({1, 2});
  wait(kGameHour);
  EXPECT_EQ(data().AIYinQing[kOnlineEngine].AI_YinQing_WangLuo, 4);
  EXPECT_EQ(data().AIYinQing[kOnlineEngine].AI_YinQing_DanJi_LEVEL, 10);
  EXPECT_TRUE(shown("GlobalController.Keyanfa"));
  EXPECT_FALSE(data().AIYinQing[kSinglePlayerEngine].AI_YinQing_zuyong);
  // When the rental ends, its counter is set back to 15 for the next one, not left at 0.
  EXPECT_EQ(data().DanjiYinqingzuyong_Time, 15);
}

TEST_F(ClockTest, AStepThatFailsDoesNotStopTheClock) {
  // With no engines in the list, a step that needs them fails. The date must still move on, with
  // the failure reported once.
  data().AIYinQing.clear();
  wait(kGameDay + kGameHour);
  EXPECT_EQ(data().Day, 1);
  expected_errors = 1;
}

TEST_F(ClockTest, NightFallsAndLifts) {
  const ui::Widget& night = *GlobalController::Instance().background_jianbian;
  wait(20 * kGameHour);
  EXPECT_NEAR(night.alpha(), 0.45, 0.02);
  look_at("home_night");
  // The 33rd hour is nine in the morning of the next day, when the shade has lifted again.
  wait(13 * kGameHour);
  EXPECT_NEAR(night.alpha(), 0.05, 0.02);
}

using StartUpTest = GameTest;

TEST_F(StartUpTest, SeedsAndMigratesOnce) {
  restart();
  // This is the second start on the same save. Seeding again would double the lists, giving 52
  // candidates for 26.
  EXPECT_EQ((std::array{data().MyGameZhuTi.size(), data().AIYinQing.size(), data().AIgongsi.size(),
                        data().AIFaxingshang.size(), data().AIPingtai.size(), data().ZhaopinYuangong.size(),
                        data().Shop.size(), data().Gengxin_Citiao_Jinse.size()}),
            (std::array{38, 3, 8, 8, 3, 26, 40, 10}));
  EXPECT_EQ(data().AIYinQing[kOnlineEngine].AI_YinQing_WangLuo_NeedMoney, 15'000);
  EXPECT_EQ(data().Gengxin_Citiao_Jinse[0].Danji_Shuoming.str(), "涨价一波 收费+10元");
  EXPECT_EQ(data().Gengxin_Citiao_Zise[3].Wangluo_Shuoming.str(), "海外营销 每天多卖份数+40%");
  EXPECT_EQ(data().Gengxin_Citiao_Zise[6].Guanggao_Jiacheng, 13);
}

TEST_F(StartUpTest, KeepsASequelInProgressAndItsEngine) {
  // Start-up also sets defaults, which must not overwrite a game in development: its kind, its
  // engine and the switch on screen have to agree with the save.
  restart_with([](PlayerData& saved) {
    saved.GamekaifaYesNo = true;
    saved.KaiFaFangShi = kSequel;
    saved.GameXuanze = kOnline;
    saved.LINSHI_Yinqing = "网络引擎";
  });
  EXPECT_EQ(data().KaiFaFangShi, kSequel);
  EXPECT_EQ(data().LINSHI_Yinqing.str(), "网络引擎");
  EXPECT_TRUE(registry().WangLuoGame->is_on());
}

}  // namespace
