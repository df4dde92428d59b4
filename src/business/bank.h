#pragma once

#include <vector>

#include "core/script.h"
#include "platform/online/cloud_types.h"

inline constexpr int kLoanCompanyLevel = 5;
inline constexpr int kDaysToRepay = 20;

/// The bank: deposits, their daily interest and loans, all out of a pool that every player shares.
class Yinhang : public StaticScript<Yinhang> {
 public:
  void OpenDaikuanPanel();  ///< Opens the bank.
  void OpenLoans();         ///< Opens it at the loan tab, above whatever is open.
  void Datingchuangkou();   ///< The lobby tab.
  void Daikuanchuangkou();  ///< The loan tab.

  void Cunqian();        ///< Deposits ten million.
  void Cunqianwubai();   ///< Deposits fifty million.
  void Quqianyibai();    ///< Withdraws ten million.
  void Quqianwubai();    ///< Withdraws everything.
  void LingquLixi();     ///< Claims the day's interest.
  void JiekuanwubaiW();  ///< Borrows five million.
  void Quanehuankuan();  ///< Repays the whole loan.

  void ShowLoan();

  ui::Widget* DaikuanPanel = nullptr;
  ui::Toggle* Yinhangdating = nullptr;
  ui::Toggle* Yinhangdaikuan = nullptr;

  ui::Widget* Datingyewuchuangkou = nullptr;  ///< The lobby.
  ui::Text* Yinhang_Money = nullptr;          ///< The pool.
  ui::Text* Yinhanglixi = nullptr;            ///< The daily rate.
  ui::Text* YijingcunkuanMoney = nullptr;     ///< The deposit.
  ui::Text* MeirilixiMoney = nullptr;         ///< Its daily interest.

  ui::Widget* DaikuanchuangkouP = nullptr;   ///< The loan window.
  ui::Text* DaikuanyinhangMoney = nullptr;   ///< The pool.
  ui::Text* Dangqianhuankuanlixi = nullptr;  ///< The loan's rate.
  ui::Text* XuyaohuankuanMoney = nullptr;    ///< The amount due.
  ui::Text* ShengyuhuankuanDay = nullptr;    ///< The days left.
  ui::Text* Tuoqianhuankuan = nullptr;       ///< The days overdue.
  ui::Text* Gerenxinyong = nullptr;          ///< The credit: how many more loans.
  ui::Text* Zengjialixi = nullptr;           ///< The extra rate.
  ui::Text* Chengfajine = nullptr;           ///< The penalty ratio.
  ui::Text* Laolaizhishu = nullptr;          ///< The deadbeat index.

 private:
  using Records = std::vector<online::BankRecord>;

  Routine ReadLobby();
  Routine ReadLoanWindow();
  Routine Deposit(double amount);
  /// Without an amount, the whole deposit.
  Routine Withdraw(std::optional<double> wanted);
  Routine ClaimInterest();
  Routine Borrow();
  Routine Repay();

  void MoveToDeposit(double amount);
  /// Shows the pool, and works the daily interest out.
  void ShowSavings(const Records& records);
};
