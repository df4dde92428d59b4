/*
 * Advances the game's time and settles what falls due as hours, days, months and years pass. Timer
 * runs seven steps in a fixed order, and they share the counters of the save record: DateTime adds
 * the hour, DateTime_Day turns a finished day over, and the month and year steps then carry that
 * on within the same round. Duties of higher folders are reached through hooks. Dusk and dawn fade
 * in routines of their own, beside the clock.
 */
#include "core/game_clock.h"

#include <cmath>

#include "core/company_figures.h"
#include "core/furnishing_effects.h"
#include "core/genres.h"
#include "core/hooks.h"
#include "core/project.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "core/staff.h"
#include "core/status_panel.h"

namespace {

using Engine = PlayerData::AI_Yinqing;

constexpr double kStepSeconds = 0.25;
constexpr int kHoursInDay = 24;
constexpr int kDaysInMonth = 30;
constexpr int kMonthsInYear = 12;
constexpr int kDuskHour = 17;
constexpr int kDawnHour = 5;

constexpr int kHoursPerSatiety = 8;
constexpr int kHoursPerRecovery = 3;
constexpr int kDaysPerRivalRelease = 5;
constexpr int kDaysPerAutosave = 5;
constexpr int kDaysToHackerCheck = 2;
constexpr int kDaysToUpdate = 2;
constexpr int kDaysPerEvolution = 25;
constexpr int kRentalDays = 15;

constexpr float kNightDarkness = 0.5F;
constexpr float kCloseEnough = 0.05F;

struct Hunger {
  int stamina_lost;
  std::string_view text;
};

// Read once an hour, so a satiety of 60 costs 1 stamina an hour, 30 costs 2 and 0 costs 4.
Hunger hunger_at(int satiety) {
  if (satiety > 60) return {0, ""};
  if (satiety > 30) return {1, "有点饿了"};
  if (satiety > 0) return {2, "好饿好饿，快给我吃饭"};
  return {4, "整个人都虚脱了谢谢"};
}

/// Graphics and sound, physics, networking.
constexpr std::array kModuleLevels{&Engine::AI_YinQing_TuXingYinXiao, &Engine::AI_YinQing_WuLiPengZhuang,
                                   &Engine::AI_YinQing_WangLuo};

// Adding 10 to 95 with a maximum of 100 gives 100.
void recover(int& vital, int amount, int maximum) { vital = std::min(engine::add(vital, amount), maximum); }

}  // namespace

Routine GlobalController::Timer() {
  static constexpr std::array kClockSteps{&GlobalController::DateTime,     &GlobalController::baofugan,
                                          &GlobalController::huifutili,    &GlobalController::DateTime_Day,
                                          &GlobalController::DateTime_Yue, &GlobalController::Yinqing_Jisuan,
                                          &GlobalController::DateTime_Nian};
  // Seven waits of 0.25 seconds make an hour last 1.75 seconds and a day 42. The order matters: a
  // roll-over must come before the step that reads its result.
  for (;;)
    for (const auto step : kClockSteps) {
      co_await Seconds{kStepSeconds};
      // An error ends only this step, and the clock goes on.
      guarded([&] { (this->*step)(); });
    }
}

void GlobalController::DateTime() {
  increase(data->hour);
  increase(data->JisuanHour);
  increase(data->BaofuzhiDay);
  ShowBonuses();
  if (data->hour == kDuskHour) StartRoutine(BeDark());
  if (data->hour == kDawnHour) StartRoutine(BeBright());
}

// A save can be made while a counter stands at its limit, so the counters that restart test "at least".

void GlobalController::baofugan() {
  const Hunger hunger = hunger_at(data->Player_Baofu);
  Xuyaochifan->set(hunger.text);
  data->Player_TiLi = std::max(0, engine::subtract(data->Player_TiLi, hunger.stamina_lost));
  if (data->BaofuzhiDay >= kHoursPerSatiety) {
    data->Player_Baofu = std::max(0, engine::subtract(data->Player_Baofu, 1));
    PlayerXinXi::Instance().ShowSatiety();
    data->BaofuzhiDay = 0;
  }
  registry().Tili_SHow_Main();
}

void GlobalController::huifutili() {
  if (data->JisuanHour < kHoursPerRecovery) return;
  recover(data->Player_TiLi, data->Player_Every3Hour_Huifutili, data->Player_TiLiMax);
  recover(data->Player_XinQingZhi, mood_from_furnishings(*data), kFullVital);
  PlayerXinXi::Instance().ShowMood();
  data->JisuanHour = 0;
}

void GlobalController::DateTime_Day() {
  // Hours run from 1 to 24; at 25 the day turns over and the hour becomes 1.
  if (data->hour <= kHoursInDay) return;
  increase(data->Day);
  data->hour = 1;
  increase(data->yinqinggengxin_Time);
  if (data->Gongsi_YesNo) CountBillDay();
  hooks().loan_day_passed();
  hooks().factory_sales_due();
  RunProductionLines();
  hooks().marketing_day_passed();
  RecoverOvernight();
  if (data->LiJiFaBu) {
    increase(data->HeikegongjiDay);
    // Tested for equality, so the check comes due on the second day and not again as the count
    // goes on.
    if (data->HeikegongjiDay == kDaysToHackerCheck) {
      data->Heikegongji = true;
      hooks().hacker_check_due();
    }
  }
  RunFifthDayDuties();
  if (data->LiJiFaBu) CountDayOnSale();
}

void GlobalController::CountBillDay() {
  // Called before the count goes up: at 0 it reports 30 days, at 29 it reports 1, and the bill
  // then falls due that same day.
  hooks().bill_day_counted(days_to_bill(*data));
  increase(data->Gongsi_FukuanDay);
  // The count isn't reset here, and equality keeps the bill from falling due again at 31.
  if (data->Gongsi_FukuanDay != kDaysPerBill) return;
  data->Gongsi_ZhangdanYesNo = true;
  hooks().bill_due();
}

void GlobalController::RunProductionLines() {
  if (data->Guangkeji_Gongzuo) hooks().rom_line_due();
  if (data->Bianchengqi_Gongzuo) hooks().programmer_line_due();
  if (data->Kadai_Gongzuo) hooks().cartridge_line_due();
}

void GlobalController::RecoverOvernight() {
  recover(data->Player_LingGan, inspiration_from_furnishings(*data), data->Player_LingGan_Max);
  ShowInspiration();
  recover(data->Player_Jiankang, data->Penzai_Jiankang, kFullVital);
  PlayerXinXi::Instance().ShowHealth();
}

void GlobalController::RunFifthDayDuties() {
  increase(data->Kejidian_Day);
  increase(data->AIGongsiZuopin_Day);
  if (data->AIGongsiZuopin_Day >= kDaysPerRivalRelease) {
    hooks().rival_release_due();
    data->AIGongsiZuopin_Day = 0;
    UpdateLeaderboardAsync();
  }
  if (data->Kejidian_Day >= kDaysPerAutosave) {
    // A save here still holds Kejidian_Day at 5 and lacks the new points; after loading, the next
    // day counts 6 and grants them. While a game is being developed, the save is skipped but the
    // points still come.
    if (!data->DevelopingGames) save_game();
    increase(data->Player_JiNengDian, data->Dianshi_Kejidian);
    registry().ShowTechPoints();
    data->Kejidian_Day = 0;
  }
}

void GlobalController::CountDayOnSale() {
  increase(data->GameBanben);
  if (data->GameBanben == kDaysToUpdate) {
    data->GmaeGengxin_YesNo = true;
    registry().TishiShifougengxin->set_colour(kDueRed);
    data->Gameyanfa_Yuangong_Yijingshuaxin = refresh_allowance(*data);
  }
  increase(data->GameYunyingDay);
  registry().Yunyingshijian->set(data->GameYunyingDay);
}

void GlobalController::DateTime_Yue() {
  // Day 31 becomes day 1 of the next month, before DateTime_Nian shows the date.
  if (data->Day <= kDaysInMonth) return;
  increase(data->Yue);
  data->Day = 1;
  if (data->Shifouxuyaofangzu) {
    data->Player_Money -= data->PlayerMeiyuefangzu;
    registry().Money_Show_Main();
    toast("→本月房租费用", data->PlayerMeiyuefangzu, "←");
  }
  // The upper end is excluded: 1 to 8, less 1, gives an index from 0 to 7.
  const Genre& genre = engine::at(kGenres, engine::random::range(1, kGenreCount + 1) - 1);
  decrease((*data).*genre.picks);
  toast("→《", genre.name, "》的市场饱和度降低了←");
  hooks().genre_picks_changed();
}

void GlobalController::Yinqing_Jisuan() {
  if (data->yinqinggengxin_Time >= kDaysPerEvolution) {
    // Reset first, so an error while evolving can't make the step try again every hour.
    data->yinqinggengxin_Time = 0;
    EvolveAnEngine();
  }
  // DateTime_Day has already run in this round, so hour 24 is seen once a day and a running rental
  // loses one day.
  if (data->hour != kHoursInDay) return;
  CountRentalDay(kSinglePlayerEngine, data->DanjiYinqingzuyong_Time);
  CountRentalDay(kOnlineEngine, data->WangluoYinqingzuyong_Time);
}

void GlobalController::EvolveAnEngine() {
  PanduanYinQing_Num = data->Gongsi_Wangluofuwuqi_YESNO ? engine::random::range(0, 2) : 0;
  const bool online = PanduanYinQing_Num == 1;
  Engine& evolving = data->AIYinQing[online ? kOnlineEngine : kSinglePlayerEngine];
  // Networking, the third entry, is within range for the online engine only.
  increase(evolving.*engine::at(kModuleLevels, engine::random::range(0, online ? 3 : 2)));
  increase(evolving.AI_YinQing_DanJi_LEVEL);
  hooks().engine_evolved();

  if (data->GameXuanze != kNone)
    registry().ShowStudiedCaps();  // What the sliders allow, not the engine's new level.
  Keyanfa->show();
}

void GlobalController::CountRentalDay(int engine_index, int& days_left) {
  bool& rented = data->AIYinQing[engine_index].AI_YinQing_zuyong;
  if (!rented) return;
  decrease(days_left);
  // On the last day the count goes back to 15, ready for the next rental, and the hook is still
  // told.
  if (days_left <= 0) {
    days_left = kRentalDays;
    rented = false;
  }
  hooks().engine_rental_counted(engine_index);
}

void GlobalController::DateTime_Nian() {
  if (data->Yue > kMonthsInYear) {
    increase(data->Nian);
    data->Yue = 1;
  }
  ShowDate();
}

void GlobalController::ShowDate() {
  hour->set(data->hour);
  Day->set(data->Day);
  Yue->set(data->Yue);
  Nian->set(data->Nian);
}

void GlobalController::ShowInspiration() {
  Linggan->set(out_of(data->Player_LingGan, data->Player_LingGan_Max));
}

void GlobalController::ShowBonuses() {
  xinqingzhi->set("每三小时恢复：", mood_from_furnishings(*data));
  Yanfasudu->set("研发速度提高:", speed_from_furnishings(*data) * 100, "%");
  lingganhuifu->set("每天恢复灵感：", inspiration_from_furnishings(*data));
  Jiankanghuifu->set("每天恢复健康：", data->Penzai_Jiankang);
  Kejidianzhi->set("每三天给与：", data->Dianshi_Kejidian);
}

Routine GlobalController::BeDark() {
  // Fades toward full black but stops once darkness reaches 0.45.
  while (kNightDarkness - darkness_ > kCloseEnough) {
    FadeNight(1);
    co_await NextFrame{};
  }
}

Routine GlobalController::BeBright() {
  // The fade closes only a part of the gap on a normal frame and nears 0 without reaching it, so
  // the loop ends at 0.05.
  while (darkness_ > kCloseEnough) {
    FadeNight(0);
    co_await NextFrame{};
  }
}

void GlobalController::FadeNight(float toward) {
  // Shown in steps too small to see, so that a slow fade doesn't redraw the screen on every frame.
  constexpr float kShades = 80;
  // The cap at 1 keeps a long frame from overshooting the target.
  darkness_ = std::lerp(darkness_, toward, std::min(1.F, speed * engine::delta_time()));
  // A darkness of 0.26 becomes 20.8, rounds to 21 and shows as 0.2625.
  background_jianbian->set_alpha(std::round(darkness_ * kShades) / kShades);
}
