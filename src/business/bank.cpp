/*
 * Runs the bank's tabs and the coroutines that move money between the player and the shared pool
 * in the cloud. Buttons that move money go through serve to BankCounter, which admits one
 * operation at a time; the tabs only read the pool, so they start their routines directly. An
 * operation checks its conditions, changes the player's data and sends the pool a matching change:
 * plus for a deposit or repayment, minus for a withdrawal, interest or a loan.
 */
#include "business/bank.h"

#include <cmath>

#include "business/bank_counter.h"
#include "business/debt_collection.h"
#include "core/registry.h"
#include "platform/online/cloud.h"

namespace {

using online::BankRecord;

constexpr double kSmallSum = 10'000'000;
constexpr double kLargeSum = 50'000'000;
constexpr double kLoan = 5'000'000;
// The principal plus the 8% that ShowLoan prints: a debt of 5,000,000 with no extra rate is shown
// as 5,400,000.
constexpr double kDuePerLoan = 1.08;
constexpr int kFullCredit = 3;

void serve(Routine operation) {
  click();
  BankCounter::Instance().Serve(std::move(operation));
}

/// Tells the player when the pool doesn't hold the amount.
bool pool_lacks(const std::vector<BankRecord>& records, double amount) {
  const bool lacks =
      std::ranges::any_of(records, [amount](const BankRecord& bank) { return bank.Money2 < amount; });
  if (lacks) toast("→对不起，当前银行库存不足！←");
  return lacks;
}

// Each record overwrites the text, so the last one stays; with no records the text keeps what it
// had.
void show_pool(ui::Text& text, const std::vector<BankRecord>& records) {
  for (const BankRecord& bank : records) text.set(grouped(bank.Money2));
}

}  // namespace

void Yinhang::OpenDaikuanPanel() {
  DaikuanPanel->show();
  Yinhangdating->set_on_quietly(true);
  Datingchuangkou();
}

void Yinhang::OpenLoans() {
  DaikuanPanel->hide();
  DaikuanPanel->show();
  Yinhangdaikuan->set_on_quietly(true);
  Daikuanchuangkou();
}

void Yinhang::Datingchuangkou() {
  click();
  Datingyewuchuangkou->show();
  DaikuanchuangkouP->hide();
  // ClaimInterest refuses while today is not past this date, so a first deposit made today earns
  // nothing to claim before tomorrow.
  if (data->Player_CunkuanMoney <= 0) data->Meirilixilingqu = engine::today();
  YijingcunkuanMoney->set(grouped(data->Player_CunkuanMoney));
  StartRoutine(ReadLobby());
}

void Yinhang::Daikuanchuangkou() {
  click();
  Datingyewuchuangkou->hide();
  DaikuanchuangkouP->show();
  // Comes from the player's own data, so the loan's terms appear without waiting for the pool.
  ShowLoan();
  StartRoutine(ReadLoanWindow());
}

void Yinhang::Cunqian() { serve(Deposit(kSmallSum)); }
void Yinhang::Cunqianwubai() { serve(Deposit(kLargeSum)); }
void Yinhang::Quqianyibai() { serve(Withdraw(kSmallSum)); }
void Yinhang::Quqianwubai() { serve(Withdraw(std::nullopt)); }
void Yinhang::LingquLixi() { serve(ClaimInterest()); }
void Yinhang::JiekuanwubaiW() { serve(Borrow()); }
void Yinhang::Quanehuankuan() { serve(Repay()); }

Routine Yinhang::ReadLobby() {
  const Records records = co_await online::cloud().query_bank();
  for (const BankRecord& bank : records) Yinhanglixi->set(bank.Lixi * 100, "%");
  ShowSavings(records);
}

Routine Yinhang::ReadLoanWindow() {
  const Records records = co_await online::cloud().query_bank();
  show_pool(*DaikuanyinhangMoney, records);
}

Routine Yinhang::Deposit(double amount) {
  if (data->Player_Money < amount) co_return toast("→您没有足够的金钱←");
  MoveToDeposit(amount);
  co_await online::cloud().add_to_pool(amount);
  // Read after the pool has taken the deposit, so that the sum shown includes it.
  const Records records = co_await online::cloud().query_bank();
  ShowSavings(records);
}

Routine Yinhang::Withdraw(std::optional<double> wanted) {
  const Records records = co_await online::cloud().query_bank();
  // The whole deposit is looked up once the cloud has answered, not when the button was pressed.
  const double amount = wanted.value_or(data->Player_CunkuanMoney);
  if (pool_lacks(records, amount)) co_return;
  if (data->Player_CunkuanMoney < amount) co_return toast("→余额不足←");
  // A negative amount runs the move backwards: -10,000,000 lowers the deposit and raises the cash
  // by ten million.
  MoveToDeposit(-amount);
  co_await online::cloud().add_to_pool(-amount);
  ShowSavings(records);
}

Routine Yinhang::ClaimInterest() {
  const Records records = co_await online::cloud().query_bank();
  // The figure that ShowSavings last stored. The copy keeps the sum drawn from the pool and the
  // sum paid to the player the same across the wait.
  const double interest = data->Player_Meirihuodelixi;
  if (pool_lacks(records, interest)) co_return;
  if (engine::today() <= data->Meirilixilingqu) co_return toast("→明日再来领取←");
  // The pool pays first: if this throws, the day is not marked as claimed and the player gets no
  // money.
  co_await online::cloud().add_to_pool(-interest);
  data->Meirilixilingqu = engine::today();
  data->Player_Money += interest;
  registry().Money_Show_Main();
  show_pool(*Yinhang_Money, records);
}

Routine Yinhang::Borrow() {
  // Needs no answer from the cloud, so it is checked before the query.
  if (data->Gongsi_Level < kLoanCompanyLevel) co_return toast("→公司不足五级，无法进行贷款←");
  const Records records = co_await online::cloud().query_bank();
  if (pool_lacks(records, kLoan)) co_return;
  if (data->Player_Xinyong <= 0) co_return toast("→对不起，个人信用不足！←");
  data->JiedaiYesNo = true;
  decrease(data->Player_Xinyong);
  // Loans add up in one debt, while the days to repay start again at 20 for all of it.
  data->DaikuanMoney += kLoan;
  data->Player_Money += kLoan;
  data->Wangdai_shengyuhuankuanDay = kDaysToRepay;
  registry().Money_Show_Main();
  ShowLoan();
  co_await online::cloud().add_to_pool(-kLoan);
  show_pool(*DaikuanyinhangMoney, records);
}

Routine Yinhang::Repay() {
  // Copied because DaikuanMoney is zeroed below, before the pool is sent the same sum.
  const double loan = data->DaikuanMoney;
  if (data->Player_Money < loan) co_return toast("→没有足够的钱还款！←");
  if (loan <= 0) {
    toast("→没有贷款了←");
    co_return Cuizhai::Instance().EndCollection();
  }
  data->JiedaiYesNo = false;
  const Records records = co_await online::cloud().query_bank();
  data->Player_Xinyong = kFullCredit;
  data->Player_Money -= loan;
  data->DaikuanMoney = 0;
  data->Wangdai_TuoqianDay = data->Wangdai_shengyuhuankuanDay = 0;
  Cuizhai::Instance().EndCollection();
  registry().Money_Show_Main();
  ShowLoan();
  co_await online::cloud().add_to_pool(loan);
  show_pool(*DaikuanyinhangMoney, records);
}

// Cash and deposit change by opposite amounts, so their total stays the same. It checks no
// balance: callers do that first.
void Yinhang::MoveToDeposit(double amount) {
  data->Player_CunkuanMoney += amount;
  data->Player_Money -= amount;
  registry().Money_Show_Main();
  YijingcunkuanMoney->set(grouped(data->Player_CunkuanMoney));
}

void Yinhang::ShowSavings(const Records& records) {
  show_pool(*Yinhang_Money, records);
  for (const BankRecord& bank : records) {
    const double interest = bank.Lixi * data->Player_CunkuanMoney;
    // A product that overflows or is not a number is dropped and the last finite interest kept. A
    // rate of 0.01 on a deposit of 10,000,000 stores 100,000.
    if (std::isfinite(interest)) data->Player_Meirihuodelixi = interest;
    MeirilixiMoney->set(grouped(data->Player_Meirihuodelixi));
  }
}

void Yinhang::ShowLoan() {
  Dangqianhuankuanlixi->set("8%(额外增加", data->Player_Zengjialixi * 100, "%利息)");
  XuyaohuankuanMoney->set(to_int(data->DaikuanMoney * (data->Player_Zengjialixi + kDuePerLoan)));
  ShengyuhuankuanDay->set(data->Wangdai_shengyuhuankuanDay);
  Tuoqianhuankuan->set(data->Wangdai_TuoqianDay);
  Gerenxinyong->set(data->Player_Xinyong);
  Zengjialixi->set(data->Player_Zengjialixi * 100);
  Chengfajine->set(data->Player_Chengfabili * 100);
  Laolaizhishu->set(data->Laolaizhishu);
}
