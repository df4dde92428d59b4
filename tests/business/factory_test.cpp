/*
 * Takes the factory from an order to money in hand, then checks how deals share the stock and how
 * production lines stop. Publishing an order needs a manager, traffic and the promotions that the
 * order names; machines and parts feed the lines, assembled sets are sold when the day rolls over,
 * and the takings are then withdrawn. The long test follows this chain in order, each step using
 * what the last one left, while the shorter ones set stock and deals directly.
 */
#include "business/factory/factory.h"

#include "support/game_test.h"

namespace {

// The confirm button of the publishing form, pressed again after each missing setting is filled in
// to see which check answers next.
constexpr std::string_view kPublish = "GameGC_XZYuangong.Queren";

class FactoryTest : public GameTest {
 protected:
  // The base set-up must run first, since the rest writes to the data of a running game. One
  // employee is hired so that an order can have a manager.
  void SetUp() override {
    GameTest::SetUp();
    data().Gongsi_YesNo = true;
    data().Player_Money = 6e9;
    data().Player_Fans = 100'000;
    data().Yijingzhaopinyuangong(data().ZhaopinYuangong[10]);
    GameGongChang::Instance().OpenGamegongchang();
  }

  // The screenshot is named after the part of the tab past its dot. Without a dot, npos + 1 wraps
  // to 0 and the whole name is used.
  void buy(std::string_view tab, std::string_view slider, float quantity) {
    tap(tab);
    slide(slider, quantity);
    look_at(cat("factory_", tab.substr(tab.find('.') + 1)));
    tap_text("购买");
  }

  void start_line(std::string_view tab) {
    tap_text(tab);
    tap_text("开始制作");
    look_at(cat("factory_line_", tab));
  }
};

TEST_F(FactoryTest, AnOrderBecomesCartridgesAndThenMoney) {
  for (int copy = 0; copy < 2; ++copy)
    data().GameGC_DingDan({0, 240, "热血的探险家", "暴学娱乐", 0.12, "少量广告、平台推广", "Sucai6/B级"});
  look_at("factory_empty");
  tap("GameGongChang.OpenXuanzeyouxiPanel");
  look_at("factory_self_publishing");
  tap("DingDan.GameDingdanButton");
  look_at("factory_orders");
  // Takes the second of two identical orders, so the one left over shows that the list closes up
  // and its num is 0.
  tap({"GameGC_XZYuangong.CanshushezhiPanel[1]", kPublish});
  EXPECT_EQ(toast_text(), "→请选择负责人←");
  tap("GongChangYuangongXuanZe.OpenYuangongPanel");
  look_at("factory_staff");
  tap({"GameGC_XZYuangong.XuanzeYuangong[0]", kPublish});
  EXPECT_EQ(toast_text(), "→没有分配流量←");
  slide("GameGC_XZYuangong.Fenpeiliuliang", 100'000);
  // The order names two kinds of promotion, so one alone is turned down; the tap on
  // pingtaituiguang adds the other.
  tap({"GameGC_XZYuangong.Shaoliangguanggao", kPublish});
  EXPECT_EQ(toast_text(), "→没有满足相应需求←");
  tap("GameGC_XZYuangong.pingtaituiguang");
  wait(5);
  look_at("factory_settings");
  tap(kPublish);
  ASSERT_EQ(data().GameGCDingDan.size(), 1);
  EXPECT_EQ(data().GameGCDingDan[0].num, 0);
  EXPECT_TRUE(data().Guangliyuangong[0].yuangong_Gongzuo_Yesno);

  tap({"GameGongChang.OpenShebeicailiaoPanel", "Shebeicailiaogoumai.GuangkejiGoumai"});
  look_at("factory_machine");
  buy("Shebeicailiao_Toggle.suliaobanButton", "Shebeicailiaogoumai.SuliaobanShuliang", 1000);
  buy("Shebeicailiao_Toggle.ChazuoButton", "Shebeicailiaogoumai.Chazuobiaozhunban", 1000);
  buy("Shebeicailiao_Toggle.DianrongdianzuButton", "Shebeicailiaogoumai.Dianrongdianzu_Biaozhunban_Slider",
      3000);
  buy("Shebeicailiao_Toggle.WupinButton", "Shebeicailiaogoumai.Jidianhuizhang_Slider", 10);
  // The parts are 1000 + 1000 + 3000 at 50 each, and the ten from the last tab cost 500 each,
  // leaving 997,745,000.
  const double money = 6e9 - 2e6 - 5e9 - 5000 * 50 - 10 * 500;
  EXPECT_EQ(data().Player_Money, money);

  tap("GameGongChang.OpenGamejiagongPanel");
  for (const char* tab : {"芯片", "编程器", "卡带"}) start_line(tab);
  roll_over_day();
  tap({"Gamejiagong_Toggle.diancangbanButton", "GameHecheng.DiancangHechengButton"});
  EXPECT_EQ(toast_text(), "→对不起，没有要合成的材料←");
  look_at("factory_synthesis");
  tap({"Gamejiagong_Toggle.biaozhunbanButton", "GameHecheng.BiaozhunbanHechengButton",
       "GameGongChang.OpenGameshoumaiPanel"});
  roll_over_day();
  EXPECT_EQ(toast_text(), "EPROM编程器制作材料不足");
  EXPECT_TRUE(shows_text("标准版($99):200套"));
  EXPECT_EQ(data().PlayerFaxingGame[0].ShengyuLliuliang, 100'000 - 1396);
  wait(5);
  look_at("factory_sales");

  tap({"GameGongChang.Tixian", "GameXiajia.Zengjiaredu[0]"});
  watch_advert();
  EXPECT_TRUE(shows_text("79.60"));
  // Two hundred sets at 99 with a share of 0.12 bring 2,376.
  EXPECT_DOUBLE_EQ(data().Player_Money, money + 200 * 99 * 0.12);
  tap("GameXiajia.Gamexiajia[0]");
  // Taking the game off sale frees the whole 100,000 of traffic, including the 1,396 already used,
  // and releases the manager.
  EXPECT_EQ(data().KeyongLiuliang, 100'000);
  EXPECT_FALSE(data().Guangliyuangong[0].yuangong_Gongzuo_Yesno);
}

TEST_F(FactoryTest, EarlierDealsSellFirstAndHalvesRoundToEven) {
  const PlayerData::Faxing deal{
      .GameRedu = 0.5, .Biaozhunban_Bili = 0.5, .ShengyuLliuliang = 100, .Fencheng = 1, .FuzerenNengli = 5};
  for (int copy = 0; copy < 3; ++copy) data().FaxingGame(deal);
  data().Biaozhunban_Kadai = 20;
  roll_over_day();
  const auto& deals = data().PlayerFaxingGame;
  // Each deal that sells uses 25 of its 100 traffic, and half of 25 is 12.5, which rounds to the
  // even 12; rounding up would give 13 and 7. The second deal gets the 8 left of the stock of 20,
  // and the third gets none.
  EXPECT_EQ((std::array{deals[0].Biaozhunban_xiaoliang, deals[1].Biaozhunban_xiaoliang,
                        deals[2].Biaozhunban_xiaoliang}),
            (std::array{12.0, 8.0, 0.0}));
  // The second deal uses its full 25 although stock ran out on it. The third sold nothing and
  // keeps all 100.
  EXPECT_EQ((std::array{deals[1].ShengyuLliuliang, deals[2].ShengyuLliuliang}), (std::array{75.0, 100.0}));
  EXPECT_EQ(data().Player_USAMoney, 20 * 99);
}

TEST_F(FactoryTest, LinesWorkADayAtStartUpAndStopWhenTheyRunShort) {
  restart_with([](PlayerData& saved) {
    saved.Kadai_Gongzuo = true;
    saved.SuliaobanNum = 400;
  });
  EXPECT_EQ(data().KaDai_Num, 200);
  data().Guangkeji_Gongzuo = true;
  data().Guangkeji_Naijiu = 1;
  // The day's wear. It takes the durability from 1 to -2: the value is not held at zero, and the
  // line stops.
  roll({3});
  roll_over_day();
  EXPECT_FALSE(data().Kadai_Gongzuo || data().Guangkeji_Gongzuo);
  EXPECT_EQ(data().SuliaobanNum, 200);
  EXPECT_EQ(data().Guangkeji_Naijiu, -2);
}

}  // namespace
