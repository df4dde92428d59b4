/*
 * Plays through the places of the city map and the daily reward, and checks what each step does to
 * money, health and stamina. A helper opens the map and taps a place by its visible label; the
 * tests then press buttons by their scene path, let time pass and compare the player's data,
 * labels and toasts. Several tests set the data directly first, so that a limit is reached within
 * a few taps.
 */
#include "life_online/floating_texts.h"
#include "support/game_test.h"

namespace {

class PlacesTest : public GameTest {
 protected:
  void visit(std::string_view place) {
    tap_text("地图");
    tap_text(place);
  }
};

TEST_F(PlacesTest, TrainingRaisesTheStaminaMaximum) {
  visit("体育馆");
  for (int press = 0; press < 200; ++press) tap("Jianshen.OnPress");
  EXPECT_EQ(text("GameObject_Zong.TiLi_Text_Show"), "79/100");
  EXPECT_EQ(text("Tiyuguan.tilineed"), "(还需300次增加1点体力上限)");
  // The number of floating texts is bounded: 200 presses leave 30 of them, and a second later
  // none.
  EXPECT_EQ(TiaoText::Instance().texts->count(), 30);
  wait(1);
  EXPECT_EQ(TiaoText::Instance().texts->count(), 0);
  look_at("gym_dumbbell");

  // The first upgrade goes through and the punch earns 3 strength; the second upgrade is refused,
  // as its price of 80,000 is more than the player has left.
  tap({"Tiyuguan.Quanji", "Tiyuguan.ShengjiQuanji", "Quanji.OnPress", "Tiyuguan.ShengjiQuanji"});
  look_at("gym_boxing");
  EXPECT_TRUE(shows_text("+3 力量值"));
  EXPECT_EQ(toast_text(), "→金钱不足,无法升级←");
  EXPECT_EQ((std::array{data().Player_Liliang, data().QuanjiNeedMoney}), (std::array{3, 80'000}));

  // Without stamina the punch isn't counted, so Quanji_Num stays at the 1 of the punch above,
  // while the advert fills stamina to 100.
  data().Player_TiLi = 0;
  tap({"Quanji.OnPress", "Tiyuguan.Guanggaokuaisuhuifutili"});
  watch_advert();
  EXPECT_EQ((std::array{data().Quanji_Num, data().Player_TiLi}), (std::array{1, 100}));
}

TEST_F(PlacesTest, APaidTreatmentAlwaysHeals) {
  data().Player_Shengbing = false;
  visit("医院");
  tap("Yiyuan.putonghuifu");
  EXPECT_EQ(toast_text(), "→对不起，当前不可以治病，可能是金钱不足←");
  data().Player_Jiankang = -20;
  tap("Yiyuan.putonghuifu");
  wait(5);
  look_at("hospital");
  // The treatment works over time: from -20, health stands at 50 after five seconds and at 100
  // only after the next wait.
  EXPECT_EQ(data().Player_Jiankang, 50);
  wait(5.2);
  EXPECT_EQ(data().Player_Jiankang, 100);
  EXPECT_FALSE(data().Player_Shengbing);
  // One treatment costs 5,000 of the 100,000 at the start; the refused tap above took nothing.
  EXPECT_EQ(data().Player_Money, 95'000);
}

TEST_F(PlacesTest, SideJobsPayAlsoAfterAnAccidentAndLockedOnesCannotBeChosen) {
  data().Player_level = 4;
  visit("打工赚钱");
  look_at("side_jobs");
  EXPECT_FALSE(tappable("ZhuanQian.Jiedanchengxu") || tappable("ZhuanQian.Jiedanmeishu"));
  tap({"ZhuanQian.Songwaimai", "ZhuanQian.KaishiZhixing"});
  EXPECT_FALSE(tappable("ZhuanQian.QuedingAnniu"));
  roll({0, 1});
  wait(2);
  look_at("side_job_done");
  tap("ZhuanQian.GuanggaoZhixing");
  watch_advert();
  EXPECT_EQ(toast_text(), "→赚取金钱7500←");
  EXPECT_EQ(data().Player_Money, 107'500);
  EXPECT_EQ((std::array{data().Player_TiLi, data().Player_Jiankang, data().Player_XinQingZhi}),
            (std::array{79, 0, 95}));
  // Stamina is 79 and mood 95, so it is health at 0 that refuses the next job.
  tap("ZhuanQian.KaishiZhixing");
  EXPECT_EQ(toast_text(), "→体力或健康值或心情值不足←");
}

TEST_F(PlacesTest, TheDailyRewardComesOncePerCalendarDay) {
  const auto claim_on = [&](const char* moment, std::string_view button) {
    options.today = moment;
    start();  // As after a crash: the claim itself must have saved.
    data().Shop[26].Have = true;
    // Read after the restart, so that the difference is what this claim alone pays.
    const double before = data().Player_Money;
    tap("Meirijiangli.MeirijiangliPanel");
    look_at("daily_reward");
    tap(button);
    // A refused claim opens no advert, so there may be none to watch.
    if (shown("advert")) watch_advert();
    return data().Player_Money - before;
  };
  EXPECT_EQ(claim_on("2026-12-26T23:59:00", "Meirijiangli.Putongliangqu"), 350'000);
  EXPECT_EQ(claim_on("2026-12-26T23:59:30", "Meirijiangli.Guanggaolignqu"), 0);
  // Midnight opens the next claim, not a span of 24 hours: the advert pays three times 350,000
  // only 30 seconds after the refusal.
  EXPECT_EQ(claim_on("2026-12-27T00:00:00", "Meirijiangli.Guanggaolignqu"), 1'050'000);
  EXPECT_EQ(claim_on("2026-12-27T12:00:00", "Meirijiangli.Putongliangqu"), 0);
  // A clock set back to an earlier day pays nothing either.
  EXPECT_EQ(claim_on("2026-12-01T12:00:00", "Meirijiangli.Putongliangqu"), 0);
  EXPECT_EQ(data().Player_JiNengDian, 10 + 20 + 60);
}

TEST_F(PlacesTest, CharityShowsThePoolAndTheGameOutlivesItsServer) {
  visit("慈善中心");
  wait_for_cloud();
  look_at("charity");
  EXPECT_EQ(text("Aixinjuanzeng.MoneyNum"), "1,000,000,000");

  // The test account's registration and the query fail, as requests may: warned of, and not counted.
  options.server_url = "http://127.0.0.1:1";
  testing::internal::CaptureStderr();
  restart();
  visit("慈善中心");
  wait(kGameHour);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[warning] "), std::string::npos);
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  tap("OpenClose.Close_Canvas_Panel.Aixinjuanzeng.JuanzenPanel");
  EXPECT_FALSE(shown("Aixinjuanzeng.JuanzenPanel"));
  // Game time went on without the server.
  EXPECT_EQ(data().hour, 1);
}

}  // namespace
