/*
 * Checks the ranking lists of games and companies, which are sorted from the player's data, and
 * the online boards, which are filled by answers from the backend. The online tests first change
 * the save and restart, then wait until the cloud has settled, because a board can only show what
 * has been uploaded. The last test writes to the backend's database directly to get figures that
 * play doesn't produce.
 */
#include "life_online/rankings.h"

#include <gmock/gmock.h>

#include <limits>

#include "backend/database.h"
#include "life_online/leaderboards.h"
#include "support/game_test.h"

namespace {

using RankingsTest = GameTest;

TEST_F(RankingsTest, ShowThirtyGamesAndSortTheStoredListsStably) {
  tap("PaiHangBang_Button.Open_Paihangbang");
  EXPECT_TRUE(shows_text("还没有游戏上市"));
  // Ratings repeat as 90, 91, 92, so many games tie, while income grows with i up to 1e16 for game
  // 44.
  for (int i = 0; i < 45; ++i)
    data().AI_Zuopin_Main({.savenum = i,
                           .AIzuopinName = "奇幻世界机器人大战",
                           .AIGongsiname = "暴学娱乐",
                           .AIzuopinPingFen = 90.0 + i % 3,
                           .AIzuopinGetMoney = 1e16 / (45 - i)});
  data().AIgongsi[7].AIGongSiShizhi = 1e16;

  tap({"close", "PaiHangBang_Button.Open_Paihangbang"});
  look_at("rankings_games");
  // The screen shows 30 rows, but the stored list keeps all 45. Games 2, 5, 8 and so on share the
  // top rating of 92; a stable sort leaves 2 before 5.
  EXPECT_EQ(PaiHangBang_Button::Instance().GamePaihang_Pingfen_WeiZhi->count(), 30);
  EXPECT_EQ((std::array{data().AIzupin.size(), data().AIzupin[0].savenum, data().AIzupin[1].savenum}),
            (std::array{45, 2, 5}));
  tap("PaiHangBang_Button.GamePaihang_shouyi");
  EXPECT_EQ(data().AIzupin[0].savenum, 44);
  tap("PaiHangBang_Button.GongsiPaihang");
  look_at("rankings_companies");
  // The company given the value of 1e16 at index 7 has moved to the front of the stored list.
  EXPECT_EQ(data().AIgongsi[0].AIGongSiName.str(), "育壁");
}

TEST_F(RankingsTest, BoardsShowTheUploadAndDropLateAnswers) {
  restart_with([](PlayerData& saved) { saved.Player_Money = 1'234'567.8; });
  wait_for_cloud();
  tap({"PaiHangBang_Button.Open_Paihangbang", "players_tab"});
  auto& boards = YunPaihang::Instance();
  // Three requests go out before an answer is awaited. Only the board asked for last may be
  // filled, and only once: one row here, not two, and none in the other list.
  boards.YunPaihangbang_Rongyu();
  boards.YunPaihangbang();
  boards.YunPaihangbang();
  wait_for_cloud();
  look_at("leaderboard");
  EXPECT_EQ(boards.YunPaihang_Weizhi->count(), 1);
  EXPECT_EQ(boards.YunPaihang_Rongyu_Weizhi->count(), 0);
  // The amount is rounded to whole units, 1,234,567.8 to 1,234,568.
  EXPECT_EQ(text("YunPaihang.Player_Money"), "￥1,234,568");
  EXPECT_EQ(text("YunPaihang.Player_Num"), "1");

  tap("YunPaihang.YunPaihangbang_Laolai");
  wait_for_cloud();
  EXPECT_TRUE(shows_text("榜上还没有人"));
}

TEST_F(RankingsTest, AFigureBeyondAnyGameStillFitsItsRow) {
  restart_with([](PlayerData& saved) { saved.Player_Money = 1; });
  wait_for_cloud();
  {
    // As a backend that took any figure may have stored.
    backend::Database cloud(folder.path() + "/online.sqlite");
    // The block ends before the screens are opened, so the figures are committed and the
    // connection is closed by then. The statements have no WHERE and so change every row.
    backend::Transaction transaction(cloud, backend::Transaction::kWrite);
    transaction.run("UPDATE statistics SET value = ?", std::numeric_limits<double>::max());
    // lowest() is the most negative double; min() would be the smallest positive one.
    transaction.run("UPDATE bank SET Money2 = ?", std::numeric_limits<double>::lowest());
    transaction.commit();
  }
  tap({"PaiHangBang_Button.Open_Paihangbang", "players_tab"});
  wait_for_cloud();
  EXPECT_THAT(text("YunPaihang.Player_Money"), testing::StartsWith("￥179,769,313,486,231,570,814,527,423,"));
  look_at("leaderboard_huge");

  tap("close");
  tap_text("地图");
  tap_text("慈善中心");
  wait_for_cloud();
  look_at("charity_huge");
}

}  // namespace
