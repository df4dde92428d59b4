/*
 * Handles the application for a licence, from the conditions on the page to the decision. The
 * ordinary way takes the fee at once and counts down in a routine, one tick per GameSudu seconds,
 * before it rolls. The advert way rolls as soon as the advert calls back, with a higher limit, and
 * takes the fee then. The pending flag in the player data ties the two halves together: it starts
 * the wait, keeps the routine looping and is checked again on each tick.
 */
#include "release/licence.h"

#include "core/ads.h"
#include "core/game_clock.h"
#include "core/project.h"
#include "core/registry.h"

namespace {

constexpr int kGenreLevelNeeded = 3;
constexpr int kHighestRollWhenPaid = 50;
constexpr int kHighestRollByAdvert = 80;

bool can_pay_or_say_so() {
  if (record().Player_Money >= kLicenceFee) return true;
  toast("→金钱不足！←");
  return false;
}

// Also sets the time scale to 1, so the world runs on after either kind of application.
void pay_fee() {
  record().Player_Money -= kLicenceFee;
  registry().Money_Show_Main();
  engine::set_time_scale(1);
}

bool decide(int highest_roll) {
  const bool granted = GlobalController::Instance().RollForLicence(highest_roll);
  toast(granted ? "版号申请成功！" : "版号申请失败，请重试");
  return granted;
}

}  // namespace

void GameFaXing::BanHao_TiaoJian() {
  // The genre may still be unpicked, and it is used as an index into kGenres, so it is checked
  // against the range first.
  if (data->ZhuYaoLeiXing >= 0 && data->ZhuYaoLeiXing < kGenreCount)
    data->zhuYaoLeiXing_Level = (*data).*engine::at(kGenres, data->ZhuYaoLeiXing).level;
  bool eligible = true;
  // Every condition is coloured even after one has failed, so the player sees all that is lacking.
  const auto require = [&](ui::Text* condition, bool met) {
    condition->set_colour(met ? ui::kWhite : ui::kRed);
    eligible = eligible && met;
  };
  require(Gongsi, data->Gongsi_YesNo);
  require(cailiaofei, data->Player_Money >= kLicenceFee);
  require(zhutilevel, data->zhuYaoLeiXing_Level >= kGenreLevelNeeded);
  ShenqingBanHao->set_interactable(eligible);
}

void BanHaoShenQing::putongshenqing() {
  click();
  if (!can_pay_or_say_so()) return;
  // The kind is recorded because the tick counts down only for a paid application.
  data->putongbanhaoORguagngaobanhao = kPaidApplication;
  data->BanHao_shenqing_yesno = true;
  StartCountdown();
  registry().ShenQingBanHao_Panel->hide();
  pay_fee();
}

void BanHaoShenQing::Guanggaoshenqing() {
  click();
  registry().ShenQingBanHao_Panel->hide();
  if (!can_pay_or_say_so()) return;
  // The fee is taken after the roll, whether or not the licence was granted.
  Ads::PlayAd([] {
    decide(kHighestRollByAdvert);
    pay_fee();
  });
}

// Leaves banhaotime_max as it is, so a countdown goes on from the ticks that remain.
void BanHaoShenQing::StartCountdown() {
  registry().ShenQingBanHaoButton->set_interactable(false);
  GlobalController::Instance().Shengyushijian_Num->set(data->banhaotime_max);
  StartRoutine(putong_Shenqingbanhao());
}

Routine BanHaoShenQing::putong_Shenqingbanhao() {
  do {
    // GameSudu is read anew for each wait, so a change of speed takes effect from the next tick.
    co_await Seconds{data->GameSudu};
    BanhaoShenqingMain();
  } while (data->BanHao_shenqing_yesno);
}

void BanHaoShenQing::BanhaoShenqingMain() {
  auto& clock = GlobalController::Instance();
  // Checked again because the application may have been ended during the wait.
  if (data->BanHao_shenqing_yesno && data->putongbanhaoORguagngaobanhao == kPaidApplication) {
    decrease(data->banhaotime_max);
    clock.Shengyushijian_Num->set(data->banhaotime_max);
    // With 3 ticks left, the display goes 2, 1, 0 and the third tick decides.
    if (data->banhaotime_max <= 0) {
      clock.EndLicenceCountdown();
      if (decide(kHighestRollWhenPaid) && data->GameXuanze == kOnline) engine::log::info("BanHaoShengQing");
    }
  }
  clock.ShowPriceLocks();
}
