/*
 * Plays the bank, the monthly bill and the loan collector through the game's buttons and checks
 * both sides of a transfer: the player's save in data() and the shared pool that pool() reads from
 * the cloud. The fixture's helpers bring the game to a starting state, such as an open bank, a
 * bill due or a loan overdue, and the tests go on from there. press() waits for the cloud after
 * its tap; tests of double presses and interrupted payments call the handlers directly instead, so
 * that a second call or a restart comes while the first is under way. A change to options is
 * followed by a restart, which brings it into use.
 */
#include "business/bank.h"

#include <httplib.h>

#include <thread>

#include "../backend/server_process.h"
#include "backend/database.h"
#include "backend/refusal.h"
#include "business/monthly_bill.h"
#include "platform/online/cloud.h"
#include "support/game_test.h"

namespace {

// The pool of a fresh bank. Expected pools are written as differences from it, so a test shows at
// once how much the bank gained or lost.
constexpr double kOpeningPool = 1e9;

/// A server that shows the bank but turns every change to it away, as a server that is stopping does.
class StoppingServer {
 public:
  StoppingServer() {
    http_.Post("/v1/bank/query", [](const httplib::Request&, httplib::Response& answer) {
      answer.set_content(
          R"({"records": [{"Money2": 1e9, "Lixi": 0.001, "Zixun1": "", "Zixun2": "", "Zixun3": ""}]})",
          "application/json");
    });
    http_.Post("/v1/bank/increment", [](const httplib::Request&, httplib::Response& answer) {
      const backend::Response refusal = backend::Refusal(backend::kStopping, "nothing was done").response();
      answer.status = refusal.status;
      answer.set_content(refusal.body, "application/json");
    });
    // The port is bound before the thread starts, so url() is complete once the constructor
    // returns. Binding on the thread would leave port_ at 0 for a caller that asks early.
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { http_.listen_after_bind(); });
  }
  // Makes listen_after_bind() return. The jthread's destructor joins right after this body and
  // would wait forever on a server still listening.
  ~StoppingServer() { http_.stop(); }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server http_;
  int port_ = 0;
  // Declared after http_ and so destroyed before it: the thread has ended by the time the server
  // that it runs goes.
  std::jthread thread_;
};

class BankTest : public GameTest {
 protected:
  // Reads the answer by hand instead of awaiting it, so the cloud must be idle before
  // await_resume() has a result to give.
  static double pool() {
    const auto answer = online::cloud().query_bank();
    online::cloud().wait_until_idle();
    return answer.await_resume().at(0).Money2;
  }

  void open_bank() {
    tap_text("地图");
    press("银行");
  }

  void press(std::string_view button) {
    tap_text(button);
    wait_for_cloud();
  }

  // Leaves a bill of 300,000: 60,000 in wages and 240,000 in tax on the month's 1,000,000. The
  // wait of 18.1 seconds lets the company's 18-second refresh take in these figures before the day
  // ends and the bill is drawn up.
  void bring_bill() {
    data().Gongsi_YesNo = true;
    data().Gongsi_YUangonggongzi = 60'000;
    data().BenyueZonglieun = 1'000'000;
    data().Gongsi_FukuanDay = 29;
    wait(18.1);
    roll_over_day();
  }

  // Ends with 5,100,000 in hand, the pool 5,000,000 down and the collection begun. With one day
  // left, the first rollover uses up that day and the second starts the collection. A failed
  // ASSERT here leaves only this helper; the calling test runs on.
  void let_a_loan_run_out() {
    data().Gongsi_Level = 5;
    open_bank();
    press("贷款窗口");
    press("借款500万");
    data().Wangdai_shengyuhuankuanDay = 1;
    roll_over_day();
    ASSERT_FALSE(data().Kaishicuizhai);
    roll_over_day();
  }
};

TEST_F(BankTest, ADepositEarnsInterestOnceADay) {
  data().Player_Money = 60e6;
  open_bank();
  press("存入5000万");
  press("存入1000万");
  EXPECT_EQ(text("Yinhang.Yinhang_Money"), "1,060,000,000");
  look_at("bank_lobby");
  press("存入1000万");
  EXPECT_EQ(toast_text(), "→您没有足够的金钱←");
  press("领取利息");
  EXPECT_EQ(toast_text(), "→明日再来领取←");

  options.today = "2026-12-27T08:00:00";
  restart();
  open_bank();
  // Called directly, since press() would wait for the first claim to finish. Only one claim may
  // pay: 0.001 of the 60,000,000 on deposit is 60,000.
  Yinhang::Instance().LingquLixi();  // A second press comes while this one waits.
  Yinhang::Instance().LingquLixi();
  wait_for_cloud();
  EXPECT_EQ(data().Player_Money, 60'000);
  press("取出1000万");
  EXPECT_EQ(text("Yinhang.MeirilixiMoney"), "50,000");
  press("全部取出");
  press("取出1000万");
  EXPECT_EQ(toast_text(), "→余额不足←");
  EXPECT_EQ(data().Player_Money, 60'060'000);
  // The deposits went in and came out again, so the pool is down by just the interest that it
  // paid.
  EXPECT_EQ(pool(), kOpeningPool - 60'000);
}

TEST_F(BankTest, AClaimThatTheServerTurnedAwayPaysNoInterest) {
  const StoppingServer server;
  options.server_url = server.url();
  restart_with([](PlayerData& saved) {
    saved.Player_Money = 10e6;
    saved.Player_CunkuanMoney = 50e6;
    saved.Player_Meirihuodelixi = 50'000;
  });
  // Holds the claim's mark from before the press. If a refused claim moved it, the player would
  // lose the day's interest without being paid.
  const auto claimed = data().Meirilixilingqu;
  open_bank();
  press("领取利息");
  EXPECT_EQ(data().Player_Money, 10e6);
  EXPECT_EQ(data().Meirilixilingqu, claimed) << "the day's interest may still be claimed";
}

TEST_F(BankTest, ADepositThePoolHasNoRoomForStaysThePlayers) {
  // The most that the pool keeps to the yuan, less ten million.
  constexpr double kNearlyFull = 9'007'199'254'740'992 - 10e6;
  data().Player_Money = 60e6;
  open_bank();
  {
    // A second connection to the file behind the local bank. The braces close it before the game
    // turns to the bank again.
    backend::Database file(folder.path() + "/online.sqlite");
    backend::Transaction transaction(file, backend::Transaction::kWrite);
    transaction.run("UPDATE bank SET Money2 = ?", kNearlyFull);
    transaction.commit();
  }
  press("存入5000万");
  EXPECT_EQ(pool(), kNearlyFull) << "the deposit was turned down, and moved nothing";
  EXPECT_EQ(data().Player_CunkuanMoney, 50e6);
  // Exactly fills the room left, taking the pool to 2^53. Emptying the account then returns all
  // 60,000,000, including the 50,000,000 that the pool turned down, which leaves the pool
  // 50,000,000 below kNearlyFull.
  press("存入1000万");
  EXPECT_EQ(pool(), kNearlyFull + 10e6);
  press("全部取出");
  EXPECT_EQ(data().Player_Money, 60e6) << "what the player put in comes back whole";
  EXPECT_EQ(data().Player_CunkuanMoney, 0);
  EXPECT_EQ(pool(), kNearlyFull - 50e6);
}

TEST_F(BankTest, LoansTakeALevelAndCredit) {
  open_bank();
  press("贷款窗口");
  press("借款500万");
  EXPECT_EQ(toast_text(), "→公司不足五级，无法进行贷款←");
  data().Gongsi_Level = 5;
  // Three loans go through and the fourth is refused for lack of credit.
  for (int loan = 0; loan < 4; ++loan) press("借款500万");
  EXPECT_EQ(toast_text(), "→对不起，个人信用不足！←");
  EXPECT_EQ(text("Yinhang.XuyaohuankuanMoney"), "16200000");
  look_at("bank_loans");
  // The debt on show is 16,200,000, three times 5,400,000, yet repaying at once takes back just
  // the 15,000,000 lent: the player is at 100,000 again and the pool where it began.
  press("全额还款");
  EXPECT_EQ(data().Player_Money, 100'000);
  EXPECT_EQ(data().Player_Xinyong, 3);
  EXPECT_EQ(pool(), kOpeningPool);
}

TEST_F(BankTest, TheBillPausesTheWorldAndIsPaidOnce) {
  bring_bill();
  EXPECT_EQ(engine::time_scale(), 0);
  look_at("bill");
  ZhangDan::Instance().Putongfukuan();
  // Comes while the first payment is still with the cloud. Were it to count, the player would be
  // charged 600,000 in place of 300,000.
  ZhangDan::Instance().Putongfukuan();
  wait_for_cloud();
  EXPECT_EQ(data().Player_Money, -200'000);
  EXPECT_EQ(data().Player_Nashui_Num, 240'000);
  EXPECT_EQ(pool(), kOpeningPool + 240'000);
  EXPECT_EQ(engine::time_scale(), 1);
  EXPECT_FALSE(shown("ZhangDan.Zhangdan"));
}

TEST_F(BankTest, TheHalfBillFeedsThePoolOnlyWhenItIsPaid) {
  bring_bill();
  press("半价付款");
  // The press only starts the advert. Money moves once that has been watched: half of 300,000
  // leaves the player at -50,000, and the pool takes the whole 150,000, not just a tax share.
  EXPECT_EQ(pool(), kOpeningPool);
  watch_advert();
  wait_for_cloud();
  EXPECT_EQ(data().Player_Money, -50'000);
  EXPECT_EQ(pool(), kOpeningPool + 150'000);
  EXPECT_EQ(data().Gongsi_FukuanDay, 0);
}

TEST_F(BankTest, ABillPaidOnTheWayOutFeedsThePoolOnce) {
  bring_bill();
  ZhangDan::Instance().Putongfukuan();
  // No wait comes before the restart, so the payment is cut off under way. It must be settled
  // afterwards, and not a second time.
  restart();
  wait_for_cloud();
  EXPECT_EQ(pool(), kOpeningPool + 240'000);
  EXPECT_EQ(data().Player_Money, -200'000);
}

TEST_F(BankTest, ABillThatTheCloudFailsStaysInReach) {
  options.server_url = "http://127.0.0.1:1";
  // The address must be in use before the bill is drawn up, so that the payment meets a cloud that
  // cannot be reached.
  restart();
  bring_bill();
  press("全额付款");
  EXPECT_TRUE(tappable("GongsiOpen.panduangongsi"));
  look_at("bill_unpaid");
  press("去付款");
  press("半价付款");
  watch_advert();
  wait_for_cloud();
  EXPECT_TRUE(data().Gongsi_ZhangdanYesNo);
  EXPECT_EQ(data().Player_Money, 100'000);

  options.server_url = "";
  restart();
  // Nothing is pressed after the restart: the full payment asked for earlier goes through by
  // itself, at 300,000 and not at the half price tried last.
  wait_for_cloud();
  EXPECT_EQ(data().Player_Money, -200'000);
}

TEST_F(BankTest, AnOverdueLoanRunsIntoFights) {
  let_a_loan_run_out();
  restart();
  look_at("debt_reminder");
  data().Player_Naili = 150;
  data().Player_Liliang = 100;
  tap_text("就是不还");
  tap("Daji.OnPress");
  wait(2.1);
  look_at("debt_fight");
  wait(2);
  look_at("debt_defeat");
  press("缴纳罚金");
  // The first penalty is a tenth of the money in hand, 510,000 of 5,100,000, and goes to the pool.
  // It does not repay the loan.
  EXPECT_EQ(data().Player_Money, 5'100'000 - 510'000);
  EXPECT_EQ(pool(), kOpeningPool - 5e6 + 510'000);

  // From 9, one rollover brings no collection and the next one does, with the penalty's share up
  // from 0.1 to 0.2.
  data().Wangdai_TuoqianDay = 9;
  roll_over_day();
  EXPECT_FALSE(data().Kaishicuizhai);
  roll_over_day();
  EXPECT_EQ(data().Player_Chengfabili, 0.2);
  data().Player_Naili = 201;
  tap_text("就是不还");
  for (int punch = 0; punch < 4; ++punch) tap("Daji.OnPress");
  wait(2);
  EXPECT_EQ(toast_text(), "太牛了！不需要还钱！");
  EXPECT_FALSE(shown("Cuizhai.Duikang"));
  // Winning the fight only sends the collector away; the 5,000,000 is still owed.
  EXPECT_EQ(data().DaikuanMoney, 5e6);
}

TEST_F(BankTest, ADoubleKnockOutStillCostsThePenalty) {
  let_a_loan_run_out();
  data().Player_Liliang = 200;
  tap_text("就是不还");
  tap("Daji.OnPress");
  wait(2.1);
  EXPECT_FALSE(data().Kaishicuizhai);
  press("缴纳罚金");
  EXPECT_EQ(data().Player_Money, 5'100'000 - 510'000);
}

TEST_F(BankTest, APenaltyThatTheCloudFailsDoesNotBlockPlay) {
  let_a_loan_run_out();
  options.server_url = "http://127.0.0.1:1";
  restart();
  tap_text("就是不还");
  wait(2.1);
  press("缴纳罚金");
  EXPECT_TRUE(tappable("GongsiOpen.panduangongsi"));
  tap_text("去缴纳");
  EXPECT_TRUE(tappable("Cuizhai.guanbi"));
  EXPECT_EQ(data().Player_Money, 5'100'000);
}

TEST_F(BankTest, OnePlayersDepositShowsInAnothersBankThroughARealServer) {
  const ServerProcess server(folder.path() + "/server.sqlite");
  options.server_url = server.url();
  restart_with([](PlayerData& saved) { saved.Player_Money = 10e6; });
  open_bank();
  press("存入1000万");

  // A new directory means a new save, so this player has nothing on deposit but sees the first
  // player's 10,000,000 in the shared pool.
  options.data_directory = folder.path() + "/another device";
  restart();
  open_bank();
  EXPECT_EQ(data().Player_CunkuanMoney, 0);
  EXPECT_EQ(text("Yinhang.Yinhang_Money"), "1,010,000,000");
}

TEST_F(BankTest, RepayingEndsACollection) {
  let_a_loan_run_out();
  press("去银行还款");
  press("全额还款");
  EXPECT_FALSE(data().Kaishicuizhai);
  EXPECT_FALSE(shown("Cuizhai.Tishihuandai"));
}

TEST_F(BankTest, ThePenaltyNeverPaysADebtor) {
  let_a_loan_run_out();
  // A tenth of -1,000 would be -100, and charging that would hand the player 100 from the pool.
  // The penalty has to stop at zero.
  data().Player_Money = -1000;
  tap_text("就是不还");
  wait(2.1);
  press("缴纳罚金");
  EXPECT_EQ(data().Player_Money, -1000);
  EXPECT_EQ(pool(), kOpeningPool - 5e6);
}

}  // namespace
