/*
 * Fires the hook for a due rival release with scripted draws, then compares the company, the
 * ranked game and the recorded draws with worked results. Licensing is also tested apart from a
 * release, by calling its roll directly.
 */
#include "production/rivals.h"

#include "core/hooks.h"
#include "production/licensing.h"
#include "support/game_test.h"

namespace {

using engine::random::Draw;

class RivalsTest : public GameTest {
 protected:
  /// Releases a game with these first draws, and returns all its draws.
  static std::vector<Draw> release(const std::vector<int>& draws) {
    // Draws recorded earlier are taken and dropped first, so that the returned list holds those of
    // this release alone.
    engine::random::record_draws();
    engine::random::take_draws();
    roll(draws);
    hooks().rival_release_due();
    return engine::random::take_draws();
  }
};

TEST_F(RivalsTest, AReleaseSellsOnTheMarketAsItWasAndLeavesItsRecords) {
  data().Gongsi_YesNo = true;
  data().AIgongsi[0].Shougou_Bili = 0.5;
  // An entry holds the low bound, the high bound and the value drawn; the third numbers are the
  // scripted ones in order.
  const std::vector<Draw> expected{{0, 8, 0}, {0, 101, 90},    {1, 9, 2},  {0, 38, 9}, {0, 8, 0},
                                   {0, 2, 0}, {130, 160, 150}, {0, 26, 2}, {0, 16, 9}};
  EXPECT_EQ(release({0, 90, 2, 9, 0, 0, 150, 2, 9}), expected);

  EXPECT_EQ(toast_text(), "→微朊集团研发了新游戏赛博钓鱼,真是令人期待啊！←");
  const auto& ranked = data().AIzupin.back();
  EXPECT_EQ(ranked.AIzuopinSecondType, "太空");
  EXPECT_EQ(ranked.AIzuopinZhiliang, 356);
  EXPECT_EQ(ranked.AIzuopinMaiChuFenShu, 75'668);
  EXPECT_EQ(ranked.AIzuopinGetMoney, 9'781'690);
  // Half of the 9'781'690 earned, as Shougou_Bili is 0.5.
  EXPECT_EQ(data().AIgongsi[0].Fenhong, 4'890'845);
  EXPECT_EQ(data().AIgongsi[0].AIGongSiShizhi, 30e9 + 9'781'690);
  EXPECT_EQ(data().Dongzuo_Shichang, 1);
  EXPECT_EQ(data().Sheji_Shichang, 0);
  EXPECT_EQ(data().GameGCDingDan.back().image, "Sucai6/A级");
}

TEST_F(RivalsTest, TheScoreSetsThePriceBandAndMovesTheMarketValue) {
  constexpr int kLoss = -1'001'000;  // Of a game that is given away.
  data().Player_Gongsi_Name = "微朊";
  // A first draw of 0 picks company 0 in the test above; with the player named like it, the
  // release lands on company 1.
  auto& stand_in = data().AIgongsi[1];
  stand_in.Shougou_Bili = 1;
  struct Case {
    int score, lowest_price, incomes;
  };
  // Scores 30 and 31 sit on either side of a price border, 59 and 60 on either side of the change
  // of sign.
  for (const Case& each :
       {Case{19, 0, -3}, {30, 0, -2}, {31, 30, -2}, {59, 80, -1}, {60, 80, 1}, {91, 160, 2}}) {
    stand_in.AIGongSiShizhi = stand_in.Fenhong = 0;
    EXPECT_EQ(release({0, each.score, 1, 0, 0, 0, 0}).at(6).low, each.lowest_price) << each.score;
    EXPECT_EQ(stand_in.AIGongSiShizhi, each.incomes * kLoss) << each.score;
    EXPECT_EQ(stand_in.Fenhong, -kLoss);
  }
}

TEST_F(RivalsTest, LicensingFollowsTheLeadOverTheOnlineEngine) {
  data().Ziyanyinqing_shezhijiage = 9;
  struct Case {
    int level, draw;
    bool licensed;
    std::size_t draws;
  };
  // At price 9, draws 40 and 41 straddle the limit for level 11, and 23 and 24 that for level 1;
  // level 3 fails even at 0.
  for (const Case& each : {Case{11, 40, true, 10},
                           {11, 41, false, 11},
                           {1, 23, true, 10},
                           {1, 24, false, 11},
                           {3, 0, false, 11},
                           {30, 100, true, 19}}) {
    data().AIYinQing[kOwnEngine].AI_YinQing_DanJi_LEVEL = each.level;
    engine::random::seed(1);
    engine::random::record_draws();
    // Twenty equal draws cover the longest case, which takes 19.
    roll(std::vector<int>(20, each.draw));
    EXPECT_EQ(roll_licensed_engine(data()) == kOwnEngine, each.licensed) << each.level << " " << each.draw;
    EXPECT_EQ(engine::random::take_draws().size(), each.draws) << each.level << " " << each.draw;
  }
}

TEST_F(RivalsTest, ALicensedGamePaysItsRoyalty) {
  data().ZiyanYinqing_YesNo = true;
  data().ZiyanYinqing_Ticheng = 10;
  data().AIYinQing[kOwnEngine].AI_YinQing_DanJi_LEVEL = 9;
  release({0, 60, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
  EXPECT_EQ(data().ZiyanYinqing_Shiyongliang, 1);
  EXPECT_NEAR(data().ZiyanYinqing_Meiyueshouyi, data().AIzupin.back().AIzuopinMaiChuFenShu * 10, 0.1);
}

TEST_F(RivalsTest, CountersThatCancelLeaveTheSaturations) {
  data().Dongzuo_Shichangxuanzecishu = 1;
  data().Sheji_Shichangxuanzecishu = -1;
  hooks().genre_picks_changed();
  EXPECT_EQ(data().Dongzuo_Shichang, 0.01);
}

}  // namespace
