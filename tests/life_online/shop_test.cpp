/*
 * Buys goods in the shop and at the food stall, places furnishings from the backpack and checks
 * their effects on the player and the room. Two helpers walk through the panels as a player would:
 * one buys and leaves the shop open, the other opens the backpack, uses an item and closes it
 * again. A test therefore closes the shop itself between buying and placing.
 */
#include "core/registry.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kBuy = "ShopGoumaiButton.PutongGoumai";

class ShopTest : public GameTest {
 protected:
  /// With `pictures`, saves those of the purchase.
  void buy(std::string_view tab, std::string_view item, std::string_view button = kBuy,
           bool pictures = false) {
    // The shop stays open after a purchase, so a second one in a row must not press the opening
    // button again.
    if (!shown("ShopingQiehuan.Shop_Panel")) tap("ShopingQiehuan.Open_ShopPanel");
    tap_text(tab);
    tap_text(item);
    look_at(pictures ? "shop_purchase" : "");
    tap(button);
  }

  /// With `pictures`, saves those of the backpack.
  void place(std::string_view tab, std::string_view item, bool pictures = false) {
    tap("BeiBaoQieHuan.Open_DaojuPanel");
    tap_text(tab);
    tap_text(item);
    look_at(pictures ? "backpack_use" : "");
    tap("BeiBaoDaojushiyongButton.Quedingshiyong");
    look_at(pictures ? "backpack" : "");
    tap("close");
  }

  // The picture now shown in a slot of the room, which tells which furnishing is placed there.
  static std::string in_room(std::string_view slot) {
    return registry().FangjianPhoto->child_image(slot).picture();
  }
};

TEST_F(ShopTest, AFurnishingIsBoughtPlacedAndFeltAfterARestart) {
  data().Player_Money = 25'000;
  buy("家具", "普通地毯", kBuy, true);
  EXPECT_FALSE(tappable("ShopGoumaiButton.Goumai[4]"));
  look_at("shop");
  buy("家具", "云朵地毯");
  EXPECT_EQ(toast_text(), "→金钱不足←");
  // An advert buys the rug that the money didn't reach.
  tap("ShopGoumaiButton.GuanggaoGoumai");
  watch_advert();
  EXPECT_EQ(data().Player_Money, 0);
  tap("close");

  place("家具", "普通地毯", true);
  place("家具", "云朵地毯");
  // Both rugs belong to one slot: the one placed last shows, and the first is no longer in use.
  EXPECT_EQ(in_room("地毯"), "FangjianNew/地毯");
  EXPECT_FALSE(data().Beibao[0].use);
  // The changed save is loaded afresh, so the mood can only rise from 50 to 52 if the placed rug
  // still works after loading.
  restart_with([](PlayerData& saved) { saved.Player_XinQingZhi = 50; });
  EXPECT_EQ(in_room("地毯"), "FangjianNew/地毯");
  wait(3 * kGameHour);
  EXPECT_EQ(data().Player_XinQingZhi, 52);
}

TEST_F(ShopTest, EveryFurnishingHasItsSlotAndItsEffect) {
  // Enough for the whole table, so that no purchase fails for want of money.
  data().Player_Money = 1e12;
  for (int row = 3; row < data().Shop.size(); ++row) {
    // A copy, so the checks below don't depend on what buying and placing do to the row.
    const PlayerData::Shopping item = data().Shop[row];
    buy(item.Fenlei, item.Name);
    tap("close");
    place(item.Fenlei, item.Name);
    EXPECT_EQ(in_room(item.Fenlei_Name), item.Beijing_Photo.str());
    if (row == 16 || row == 26 || row == 39) look_at(cat("home_furnished_", row));
  }
  // One item per slot stays in use, however many were bought for it.
  EXPECT_EQ(std::ranges::count(data().Beibao, true, &PlayerData::Beibaoing::use), 14);
  EXPECT_EQ((std::array{data().Ditan_Xinqing, data().Baozhen_Xinqing, data().Xiangkuang_Xinqing,
                        data().Dianshi_Kejidian, data().Naozhong_Linggan, data().Shizhong_Linggan,
                        data().Penzai_Jiankang, data().Chuang_Tili}),
            (std::array{10, 3, 5, 8, 1, 5, 8, 20}));
  // Compared apart from the others because std::array deduces a single element type, and these are
  // fractions.
  EXPECT_EQ((std::array{data().Diannao_Yanfasudu, data().Diannaozhuo_Yanfasudu, data().Yizi_Yanfasudu}),
            (std::array{0.25, 0.1, 0.1}));
  EXPECT_FALSE(data().Shifouxuyaofangzu);
}

TEST_F(ShopTest, TakeoutFillsUpAndCostsHealth) {
  data().Player_Baofu = 95;
  data().Player_Jiankang = 1;
  buy("外卖", "牛肉面");
  // Fullness stops at 100, though 95 and the meal would exceed it, while health has no floor at
  // zero and goes from 1 to -1.
  EXPECT_EQ((std::array{data().Player_Baofu, data().Player_Jiankang}), (std::array{100, -1}));
  buy("外卖", "奶茶", "ShopGoumaiButton.GuanggaoGoumai");
  EXPECT_EQ(toast_text(), "→饱腹感已满←");
  // Only the noodles were paid for, with 80; a full player is refused before any advert.
  EXPECT_EQ(data().Player_Money, 99'920);
}

TEST_F(ShopTest, ASelectionBeyondTheTableChangesNothing) {
  tap({"ShopingQiehuan.Open_ShopPanel", "ShopGoumaiButton.Goumai[0]"});
  // Set behind the button's back, since tapping an item can only select a row that exists.
  data().Dangqianxuanzededaoju = 40;
  tap("ShopGoumaiButton.PutongGoumai");
  EXPECT_EQ(data().Player_Money, 100'000);
  // The refused purchase is reported as an error, which the fixture has to be told to expect.
  expected_errors = 1;
}

TEST_F(ShopTest, TheFoodStallSellsStaminaOnlyToTheTired) {
  data().Player_TiLi = 95;
  tap_text("地图");
  look_at("city_map");
  tap_text("小吃摊");
  look_at("food_stall");
  tap({"ShopingGoumai.HaixianmianHanshu", "ShopingGoumai.shengjianniu_putongshengji",
       "ShopingGoumai.shengjianniu_putongshengji"});
  look_at("food");
  // The taps cost 70 together and lift stamina from 95 to 99.
  EXPECT_EQ(data().Player_Money, 99'930);
  EXPECT_EQ((std::array{data().Player_TiLi, data().Player_Jiankang}), (std::array{99, 100}));
}

}  // namespace
