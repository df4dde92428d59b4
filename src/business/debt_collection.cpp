/*
 * Runs the collection of an overdue loan, from the daily count to the fight and its price. The day
 * counter sets data->Kaishicuizhai, and that flag marks a collection as open until EndCollection
 * clears it. Refusing to repay starts a routine that deals timed blows, while presses on the punch
 * button lower the collector's endurance from outside that routine. A lost fight leaves the
 * collection open until the penalty has been paid.
 */
#include "business/debt_collection.h"

#include "business/bank_counter.h"
#include "core/registry.h"
#include "platform/online/cloud.h"

namespace {

constexpr int kDaysBetweenCollections = 10;
constexpr double kPenaltyPerIndex = 0.1;
constexpr double kTopPenalty = 0.5;
constexpr double kSecondsPerBlow = 2;
constexpr int kUntrainedStrength = 5;

int collector_strength(const PlayerData& data) { return engine::multiply(data.Laolaizhishu, 100); }
int collector_endurance(const PlayerData& data) { return engine::multiply(data.Laolaizhishu, 200); }

}  // namespace

// Days left on the loan run down first, and only then do late days count. A collection starts on
// late days 1, 11, 21 and so on, unless one is still open. Each start raises Laolaizhishu, which
// sets the penalty rate: 3 gives 0.3, and 5 or more gives 0.5.
void Cuizhai::CountLoanDay() {
  if (data->DaikuanMoney <= 0) return;
  if (data->Wangdai_shengyuhuankuanDay > 0) return decrease(data->Wangdai_shengyuhuankuanDay);
  increase(data->Wangdai_TuoqianDay);
  if (data->Wangdai_TuoqianDay % kDaysBetweenCollections != 1 || data->Kaishicuizhai) return;
  data->Kaishicuizhai = true;
  increase(data->CuizhaiNum);
  increase(data->Laolaizhishu);
  data->Player_Chengfabili = std::min(kTopPenalty, kPenaltyPerIndex * data->Laolaizhishu);
  Tishihuandai->show();
}

void Cuizhai::EndCollection() {
  data->Kaishicuizhai = false;
  data->CuizhaiNum = 0;
  Tishihuandai->hide();
  Duikang->hide();
}

void Cuizhai::Buhuan() {
  Tishihuandai->hide();
  Duikang->show();
  // With no strength a punch would take nothing off the collector.
  if (data->Player_Liliang <= 0) data->Player_Liliang = kUntrainedStrength;
  engine::set_time_scale(1);
  Cuizhai_Liliang->set(collector_strength(*data));
  Player_Liliang->set(data->Player_Liliang);
  // Both endurances must be set before GongJi starts, as its loop counts them down. With
  // Laolaizhishu at 2 the collector has strength 200 and endurance 400.
  Cuizhai_Dangqian_Naili = collector_endurance(*data);
  Player_Dangqian_Naili = data->Player_Naili;
  ShowEndurance();
  StartRoutine(GongJi());
}

Routine Cuizhai::GongJi() {
  do {
    co_await Seconds{kSecondsPerBlow};
    if (!data->Kaishicuizhai) co_return;  // A repayment came through meanwhile.
    decrease(Player_Dangqian_Naili, collector_strength(*data));
    ShowEndurance();
  } while (Player_Dangqian_Naili > 0 && Cuizhai_Dangqian_Naili > 0);

  engine::log::info("打完了");
  owes_penalty_ = Player_Dangqian_Naili <= 0;
  if (owes_penalty_) Shibaichuangkou->show();
  // The collector still stands, so the collection stays open and PayPenalty has to end it.
  if (Cuizhai_Dangqian_Naili > 0) co_return;
  toast("太牛了！不需要还钱！");
  EndCollection();
}

// Doesn't end the fight itself: GongJi sees an exhausted collector only after its next blow.
void Cuizhai::TakePunch() {
  decrease(Cuizhai_Dangqian_Naili, data->Player_Liliang);
  ShowEndurance();
}

void Cuizhai::ShowEndurance() {
  UpdataBar_Cuizhai(to_float(Cuizhai_Dangqian_Naili), collector_endurance(*data));
  UpdataBar_Juese(to_float(Player_Dangqian_Naili), data->Player_Naili);
}

void Cuizhai::guanbi() { BankCounter::Instance().Serve(PayPenalty()); }

Routine Cuizhai::PayPenalty() {
  try {
    // The pool is paid first, so a failed call leaves the player's money and owes_penalty_ as they
    // were.
    co_await online::cloud().add_to_pool(debt_penalty(*data));
  } catch (const online::CloudError&) {
    // Without a server the player would be held here for good. The home screen leads back.
    Shibaichuangkou->hide();
    Duikang->hide();
    throw;
  }
  Shibaichuangkou->hide();
  owes_penalty_ = false;
  data->Player_Money -= debt_penalty(*data);
  registry().Money_Show_Main();
  EndCollection();
}

void Daji::OnPress() {
  click();
  Juese->set_picture(kPunch);
  Cuizhai::Instance().TakePunch();
}
