/*
 * Runs the sale of a released game as a repeating cycle of seven timed steps. They share the save
 * record, and their order matters: fans come from the sales of the cycle before, Sell sets
 * EveryDayXiaoLiang, and reviews, income, chart and the end test all read it. Reviews feed back
 * into later cycles through the score and the heat. Buyers use up the audience until an update
 * resets the count, and three cycles without sales lead to the settlement.
 */
#include "release/sales_cycle.h"

#include <algorithm>
#include <cmath>

#include "core/project.h"
#include "core/registry.h"
#include "production/pick_lists.h"
#include "release/comments.h"
#include "release/settlement.h"

namespace {

constexpr double kStepSeconds = 0.3;
constexpr int kChartLength = 12;
constexpr int kEmptyCyclesToEnd = 3;

/// A value for the qualities from `low` to `high`, both included.
template <class Value>
struct Band {
  int low, high;
  Value value;
};

// Bands may leave gaps, so callers must handle null: in kQualityFanBonus, for instance, 255 to 280
// has no bonus.
template <class Value, std::size_t kCount>
const Value* for_quality(const Band<Value> (&bands)[kCount], int quality) {
  for (const auto& band : bands)
    if (band.low <= quality && quality <= band.high) return &band.value;
  return nullptr;
}

/// The share of the fans that a sequel turns into haters each cycle.
constexpr Band<double> kHaterDrain[]{
    {-1, 228, 0.01},   {229, 264, 0.009}, {265, 292, 0.008}, {293, 320, 0.007}, {321, 340, 0.006},
    {341, 360, 0.005}, {361, 380, 0.004}, {381, 400, 0.003}, {401, 420, 0.002}, {421, 899, 0}};

/// The highest roll of 0 to 100 that makes a good review.
constexpr Band<int> kGoodRolls[]{{0, 229, 20},   {230, 265, 35}, {266, 293, 45}, {294, 321, 60},
                                 {322, 341, 35}, {342, 361, 45}, {362, 381, 55}, {382, 401, 65},
                                 {402, 421, 75}, {422, 441, 85}, {442, 900, 95}};

struct Scores {
  int good, bad;
};

// A review adds one of the two numbers to the score total: at quality 300, a good one adds 70 and
// a bad one 25.
constexpr Band<Scores> kReviewScores[]{{0, 228, {55, 15}},    {229, 264, {60, 20}}, {265, 292, {65, 20}},
                                       {293, 320, {70, 25}},  {321, 340, {75, 25}}, {341, 360, {80, 30}},
                                       {361, 380, {85, 35}},  {381, 400, {90, 40}}, {401, 420, {95, 40}},
                                       {421, 8999, {100, 45}}};

constexpr Band<double> kQualityFanBonus[]{{129, 254, 0.01}, {281, 306, 0.03}, {307, 332, 0.05},
                                          {333, 358, 0.08}, {359, 384, 0.11}, {385, 410, 0.14},
                                          {411, 436, 0.17}, {437, 900, 0.2}};

/// Fans per buyer, by price grade from 1.
constexpr std::array kNewIpFanRates{0.01, 0.015, 0.02, 0.03, 0.04, 0.05, 0.07, 0.08, 0.1};
constexpr std::array kSequelFanRates{0.005, 0.008, 0.011, 0.015, 0.019, 0.025, 0.03, 0.04, 0.05};

bool has_mode(const PlayerData& data) { return data.KaiFaFangShi == kNewIp || data.KaiFaFangShi == kSequel; }

bool servers_full(const PlayerData& data) { return data.Dangqian_FuwuqiPeople >= data.FuwuqiPeopleMax; }

int rounded_share(double whole, double share) { return round_to_int(to_float(whole * share)); }

// The audience is all traffic less haters and past buyers, and not below 0; the other factors then
// scale it. With 1,000,000 people, quality 400 (0.02) and grade 8 (0.8) leave 16,000, a platform
// share of 0.5 leaves 8,000, a Zhuyaoleixing_Shichang of 0.2 leaves 6,400, heat 0.5 leaves 3,200
// and a score of 80 leaves 2,560.
int cycle_sales(const PlayerData& data) {
  const int publisher_traffic = data.AIFaxingshang[data.Faxingshang_Xuanze].AI_Faxingshang_people;
  const int traffic =
      engine::add(engine::add(data.TigongLiuliang, publisher_traffic), data.GameBanenGengxin_Liuliang);
  const double audience =
      std::max(0.0, data.FaxingshangLiuliang + (traffic - data.Player_Heifen) - data.YijingwanguoPeple);
  const float quality = to_float(data.gamezhiliang) / 20000;
  const float price = to_float(data.Jiagedengji) / 10;
  const float score = to_float(data.LINSHI_GamePingFen) / 100;
  const double reached = data.LINSHI_PINGTAI_ZONG_SHICHANG * (audience * quality * price);
  return std::max(0, rounded_share(data.redu * ((1 - data.Zhuyaoleixing_Shichang) * reached), score));
}

float copies_sold(const PlayerData& data) {
  const int sales = data.EveryDayXiaoLiang;
  // Rounds up only the first bonus, whereas gross_revenue rounds up the whole sum. For 10 sales
  // with bonuses of 0.25 and 0.05, this gives 13.5 copies and gross_revenue 13.
  return std::ceil(to_float(data.Xiaoliang_Zengjia * sales)) + to_float(sales) +
         to_float(data.GameBanenGengxin_Num * sales);
}

double gross_revenue(const PlayerData& data) {
  const int sales = data.EveryDayXiaoLiang;
  const double copies = std::ceil(to_float(data.Xiaoliang_Zengjia * sales + sales) +
                                  to_float(data.GameBanenGengxin_Num * sales));
  int price = data.ShouMai_Money;
  if (data.GameXuanze == kOnline)
    for (const int item : {data.JINENGZHUANGBEI_MONEY, data.CHONGWUJIAYUAN_MONEY, data.PIFUCHENGHAO_MONEY})
      increase(price, item);
  return copies * price;
}

/// Either kind of review brings a few of the other, and always at least one good voice.
void count_voices(PlayerData& data, bool good) {
  if (good && !has_mode(data)) return;
  const int sales = data.EveryDayXiaoLiang;
  const bool praised_new_ip = good && data.KaiFaFangShi == kNewIp;
  const double share = praised_new_ip ? 0.9 : 0.5;
  increase(good ? data.Haoping : data.chaping, rounded_share(sales, share));
  increase(good ? data.chaping : data.Haoping, rounded_share(sales, 0.05));
  increase(data.Haoping);
  // Small sales round to almost nothing, so these lines keep the counts moving: below 10 sales
  // there is one more bad voice in any case.
  if (sales * share < 1) increase(data.Haoping, praised_new_ip ? 2 : 1);
  if (sales * 0.1 < 1) increase(data.chaping);
}

}  // namespace

double good_review_share(const PlayerData& data) {
  // Covers a game with no good voices yet, and keeps the division below from ever having a zero
  // divisor.
  if (data.Haoping < 1) return 0.1;
  return to_float(data.Haoping) / to_float(engine::add(data.Haoping, data.chaping));
}

double publisher_cut(const PlayerData& data) {
  return data.AIFaxingshang[data.Faxingshang_Xuanze].AI_Faxingshang_Koufei;
}

// LiJiFaBu must be set by the time the routine first runs, or its loop ends at once.
void MoneyJiSuan::StartSale() {
  FansBuy = 0;
  ShowTotals();
  ShowServerLoad();
  DrawChart();
  StartRoutine(Timer());
}

Routine MoneyJiSuan::Timer() {
  // Seven steps of 0.3 seconds make a cycle of 2.1 seconds.
  static constexpr std::array kSteps{&MoneyJiSuan::GainFans,    &MoneyJiSuan::StartHeatAndDrainFans,
                                     &MoneyJiSuan::Sell,        &MoneyJiSuan::Review,
                                     &MoneyJiSuan::CoolAndEarn, &MoneyJiSuan::Chart,
                                     &MoneyJiSuan::EndIfSoldOut};
  while (data->LiJiFaBu)
    for (const auto step : kSteps) {
      co_await Seconds{kStepSeconds};
      // Tested again after each wait, because the sale can end while the routine sleeps; the
      // remaining steps are then skipped.
      if (data->LiJiFaBu) guarded([&] { (this->*step)(); });
    }
}

void MoneyJiSuan::ShifouYuanchuang() {
  if (const double* bonus = for_quality(kQualityFanBonus, data->gamezhiliang)) data->Fans_Zengjia += *bonus;
}

void MoneyJiSuan::GainFans() {
  const auto& rates = data->KaiFaFangShi == kNewIp ? kNewIpFanRates : kSequelFanRates;
  const int grade = to_int(data->Jiagedengji);
  // The rates exist only for whole grades from 1 to 9, so a fractional or unset grade brings no
  // fans.
  if (!has_mode(*data) || grade != data->Jiagedengji || grade < 1 || grade > std::ssize(rates)) return;
  // Both rates add up before they meet the sales: 0.01 in Fans_Zengjia plus 0.04 for a new IP at
  // grade 5 turns 1,000 sales into 50 fans.
  const float fans =
      std::floor(to_float((data->Fans_Zengjia + engine::at(rates, grade - 1)) * data->EveryDayXiaoLiang));
  data->LINSHI_GetFans = to_long(fans);
  data->LINSHI_GetFans_Zong += fans;
  data->Player_Fans += fans;
  registry().ShowFans();
}

void MoneyJiSuan::StartHeatAndDrainFans() {
  const bool sequel = data->KaiFaFangShi == kSequel;
  // Happens once a game, before its first Sell, which needs the heat. Later cycles take it from
  // CoolAndEarn.
  if (data->NewGame_YesNo && has_mode(*data)) {
    // A sequel whose IP a damaged save has lost starts as a new IP does.
    const PlayerData::IP* ip = sequel ? continued_ip(*data) : nullptr;
    data->redu = ip ? ip->IPRedu : kStartingHeat;
    data->NewGame_YesNo = false;
  }
  const double* share = for_quality(kHaterDrain, data->gamezhiliang);
  if (!sequel || !share) return;
  // What the fans lose the haters gain: at quality 300, 10,000 fans lose 70. Haters in turn shrink
  // the audience in cycle_sales.
  const int turned = rounded_share(data->Player_Fans, *share);
  data->Player_Heifen += turned;
  data->Player_Fans -= turned;
  registry().ShowHaters();
  registry().ShowFans();
}

void MoneyJiSuan::Sell() {
  data->Game_Zhiliang_Moneyjisuan = data->gamezhiliang;
  data->EveryDayXiaoLiang = cycle_sales(*data);
  // Buyers leave the audience of later cycles, so sales dwindle until ReleaseVersion sets this
  // back to 0.
  data->YijingwanguoPeple += data->EveryDayXiaoLiang;
  Fuwuqixinxi_Button->set_visible(data->GameXuanze == kOnline);
  if (data->GameXuanze == kSinglePlayer) data->LINSHI_MaiChuFenShu += copies_sold(*data);
  if (data->GameXuanze != kOnline) return;
  registry().Fuwuqirenshushangxiantishi->set_visible(servers_full(*data));
  // Tested before the copies are added, so the cycle that fills the servers still counts in full.
  if (servers_full(*data)) return;
  data->LINSHI_MaiChuFenShu += copies_sold(*data);
  // A tenth of all copies sold so far are taken to be online: 50,000 copies make 5,000 players.
  data->Dangqian_FuwuqiPeople = data->LINSHI_MaiChuFenShu * 0.1;
  ShowServerLoad();
}

void MoneyJiSuan::Review() {
  data->Game_Zhiliang_Moneyjisuan = data->gamezhiliang;
  const int roll = engine::random::range(0, 101);
  const int* highest_good = for_quality(kGoodRolls, data->gamezhiliang);
  // Outside the bands there is no review at all, so neither voices nor score change.
  if (!highest_good) return;
  const bool good = roll <= *highest_good;
  count_voices(*data, good);
  good ? Haoping_Pingfenjisuan() : Chaping_Pingfenjisuan();
  WanjiaPingjia::Instance().Pinglun();
  ShowTotals();
}

void MoneyJiSuan::CountInScore(bool good) {
  data->LINSHI_Youjigepingjia += 1;
  if (const Scores* scores = for_quality(kReviewScores, data->gamezhiliang))
    data->LINSHI_PingFenZongHe += good ? scores->good : scores->bad;
  // Until there are enough reviews, sales go on using the score already in the record.
  if (data->LINSHI_Youjigepingjia < kReviewsForAScore) return;
  // The mean of all reviews comes on top of LINSHI_GuanggaoPingfen, up to kTopScore: scores of 70,
  // 70 and 25 average 55, and with 10 in that field the game gets 65.
  const double mean = round_even(to_float(data->LINSHI_PingFenZongHe / data->LINSHI_Youjigepingjia));
  data->LINSHI_GamePingFen = std::min<double>(data->LINSHI_GuanggaoPingfen + mean, kTopScore);
  registry().GamePingfenShow->set(round_even(data->LINSHI_GamePingFen));
  // Equality, not "at least", so the panel opens when the count reaches the mark and not at each
  // later review.
  if (data->LINSHI_Youjigepingjia == kReviewsForAScore) PingfenPanel::Instance().XianshiPingfenPanel();
}

void MoneyJiSuan::CoolAndEarn() {
  // The heat is the share of good voices less a growing deduction. With a share of 0.8 and 0.03
  // deducted it is 0.77. The raise in the next line takes effect a cycle later.
  data->redu = good_review_share(*data) - data->kouchuredu;
  data->kouchuredu += data->GmaeGengxin_YesNo ? 0.01 : 0.003;
  // The fans of a sequel buy once, all together; the flag keeps later cycles from repeating it.
  if (data->KaiFaFangShi == kSequel && data->FansBuy_YesNo) {
    FansBuy = data->Player_Fans * data->ShouMai_Money;
    data->FansBuy_YesNo = false;
  }
  // Full servers earn nothing. FansBuy is not cleared on this path, so it waits for the next cycle
  // that earns.
  if (servers_full(*data)) return;
  const double gross = gross_revenue(*data);
  // The cuts apply to the gross alone, not to what the fans spend: 1,000 gross, cuts of 0.3 and
  // 0.1 and 200 from fans leave 800.
  const double net = gross + FansBuy - gross * (publisher_cut(*data) + data->ZuizhongFencheng);
  data->LINSHI_GetMoney += net;
  data->Player_Money += net;
  if (data->Gongsi_YesNo) data->BenyueZonglieun += net;
  FansBuy = 0;
  ShowTotals();
  registry().Money_Show_Main();
}

void MoneyJiSuan::Chart() {
  data->ShouMaiZhuZhuangtu(data->xiaoliangNum, data->EveryDayXiaoLiang);
  // Not lowered when the highest bar leaves the chart, so the scale stays the same.
  data->XiaoLiangZhanShi_Max = std::max(data->XiaoLiangZhanShi_Max, data->EveryDayXiaoLiang);
  if (data->XiaoLiangShow.size() > kChartLength) PlayerData::RemoveNodeByIndex(data->XiaoLiangShow, 0);
  DrawChart();
  increase(data->xiaoliangNum);
}

void MoneyJiSuan::DrawChart() {
  SlotList_Bianli();
  for (const auto& point : data->XiaoLiangShow)
    SlotList->add_row()
        .child_image("可视化柱状图1")
        .set_fill(to_float(point.meitianshoumai), data->XiaoLiangZhanShi_Max);
}

void MoneyJiSuan::EndIfSoldOut() {
  // Counts empty cycles in total, not in a row: after sales of 0, 5, 0 and 0, the fourth cycle
  // ends the game.
  if (data->EveryDayXiaoLiang == 0) increase(data->xiaoliangling);
  if (data->xiaoliangling >= kEmptyCyclesToEnd) GameJieSuan::Instance().Gamejiesuana();
  // CoolAndEarn can push the heat below 0; this lifts it back before the next cycle's Sell.
  data->redu = std::max(data->redu, 0.0);
}

void MoneyJiSuan::ShowTotals() {
  registry().Money_Text->set(grouped(data->LINSHI_GetMoney));
  registry().haoping_Text->set(data->Haoping);
  registry().chaping_Text->set(data->chaping);
}

void MoneyJiSuan::FuwuqixinxiButton() {
  FuwuqixinxiPanel->set_visible(!FuwuqixinxiPanel->visible());
  ShowServerLoad();
}

void MoneyJiSuan::ShowServerLoad() {
  Dangqianyongliang->set(grouped(data->Dangqian_FuwuqiPeople));
  Zuidayongliang->set(grouped(data->FuwuqiPeopleMax));
  UpdataBarFuwuqiyongliang(to_float(data->Dangqian_FuwuqiPeople), data->FuwuqiPeopleMax);
}
