/*
 * Runs a game's development in two timed phases that share the bug count and flags in the player
 * data. Kaifa adds bugs each tick until the bar is full, then clears GameChanshengBug and swaps
 * the start button for the fixing buttons. XiufuBug takes bugs away and stops time for an event
 * every ten ticks, until ChooseOption applies the answer. The fixing run and the advert both end
 * in FinishFixing, which hands over to the evaluation once per game.
 */
#include "production/development.h"

#include <array>

#include "core/ads.h"
#include "core/furnishing_effects.h"
#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "core/status_panel.h"

namespace {

constexpr double kDevelopmentTick = 0.1;
constexpr double kFixTick = 1;
constexpr int kTicksPerEvent = 10;
// The upper end is left out, so draws are 0 to 7. As 0, 6 and 7 name no event, the previous one
// comes up again in 4 draws of 8.
constexpr int kEventDraws = 8;

// Bugs a tick, by code level from 1.
constexpr std::array kNewIpBugs{7, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array kSequelBugs{5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 1, 1, 1, 1};
constexpr std::array kBugsFixed{10, 22, 26, 30, 35, 41, 50, 55, 70, 80, 80, 80, 80, 80, 80};

/// A level outside the table gives nothing, not even the `extra`.
int at_level(const auto& table, int level, int extra = 0) {
  // Level 1 reads entry 0. A new game at code level 3 and mood 60 gets 6 from the table and 2 as
  // the extra, so 8 bugs a tick.
  return level >= 1 && level <= std::ssize(table) ? engine::at(table, level - 1) + extra : 0;
}

// The lower bounds are inclusive: mood 80 costs 1 more bug a tick, mood 79 costs 2.
int mood_penalty(int mood) { return mood >= 100 ? 0 : mood >= 80 ? 1 : mood >= 50 ? 2 : 3; }

int bugs_per_tick(const PlayerData& data) {
  const int penalty = mood_penalty(data.Player_XinQingZhi);
  return data.KaiFaFangShi == kSequel ? at_level(kSequelBugs, data.Player_DaiMaShuiPing, penalty)
                                      : at_level(kNewIpBugs, data.Player_DaiMaShuiPing, penalty);
}

/// As a change: up to the maximum, and down to nothing.
constexpr int kFull = INT32_MAX;
// Added to a value of zero or more, this always gives a negative sum, which change() raises to 0.
constexpr int kAll = INT32_MIN;

// The numbers are what gets applied, and a 0 leaves its value alone. The outcome is separate text
// shown as it stands, so a changed number needs its text changed too.
struct Option {
  std::string_view text, outcome;
  int money = 0, bugs = 0, inspiration = 0, stamina = 0, health = 0, mood = 0;
};

struct Event {
  std::string_view description;
  std::array<Option, 2> options;
};

// clang-format off
constexpr std::array kEvents{
    Event{"BUG太难修复了，不知道该怎么办才好", {{
        {.text = "请教大佬", .outcome = "→失去500金币，BUG减少200←", .money = -500, .bugs = -200},
        {.text = "网上查资料", .outcome = "→BUG减少150，灵感体力减少20←", .bugs = -150, .inspiration = -20, .stamina = -20}}}},
    Event{"一款你很感兴趣的游戏发布了，你要？", {{
        {.text = "绝对要玩！", .outcome = "→BUG增加100，心情值恢复满←", .bugs = 100, .mood = kFull},
        {.text = "继续写代码！", .outcome = "→BUG减少200，心情值减少50←", .bugs = -200, .mood = -50}}}},
    Event{"女朋友(男朋友)觉得你一直不理她，开始和你闹脾气", {{
        {.text = "不理，继续写代码", .outcome = "→BUG减少300，你被暴打，健康-50←", .bugs = -300, .health = -50, .mood = -50},
        {.text = "哄哄对象", .outcome = "→对象和你贴贴，心情健康恢复满，BUG+50←", .bugs = 50, .health = kFull, .mood = kFull}}}},
    Event{"游戏需要一张美术图和UI设计", {{
        {.text = "自己完成", .outcome = "→BUG减少150，体力灵感减少20和30←", .bugs = -150, .inspiration = -30, .stamina = -20},
        {.text = "某鱼找画师", .outcome = "→BUG减少500，金钱花费1000←", .money = -1000, .bugs = -500}}}},
    Event{"有点想放弃了，不知道未来是什么样子的", {{
        {.text = "坚持梦想", .outcome = "→获得2万金币，灵感体力恢复满,BUG全部修好←",
         .money = 20'000, .bugs = kAll, .inspiration = kFull, .stamina = kFull},
        {.text = "选择放弃", .outcome = "→失去2万金币，灵感体力清空←", .money = -20'000, .inspiration = kAll, .stamina = kAll}}}},
};
// clang-format on

void change(int& value, int by, int maximum = kFull) {
  // The maximum matters only for kFull; an ordinary amount is just kept from going below 0. With
  // 120 bugs, a change of -200 leaves 0.
  if (by != 0) value = by == kFull ? maximum : std::max(0, engine::add(value, by));
}

}  // namespace

void Yanfajindu::OpenYanfajindukuang() {
  // The count and the flags must be set before ShowDevelopment, which reads them to choose the bar
  // and the buttons.
  data->CurrentTime = data->Daimashuiping_BUG = 0;
  data->GamekaifaYesNo = data->GameYanfaYesNo = data->GameChanshengBug = true;
  ShowDevelopment();
  save_game();
}

// The save holds the ticks and the bugs, and whether bugs still grow; the length of the run is worked out
// again from the mood and furnishings of now. A growing run goes on by itself. Whether the bug-fix run was
// going the save doesn't tell, nor which event waited for its answer: the fix button shows the bugs left, and
// the next run counts its ten ticks to an event afresh.
void Yanfajindu::ReopenYanfajindukuang() {
  ShowDevelopment();
  // Kaifa counts its first tick before it first waits, so a count of 0 means that the start button
  // was never pressed.
  if (!data->GameChanshengBug || data->CurrentTime == 0) return;  // A button waits for the player.
  Kaishikaifa->set_interactable(false);
  StartRoutine(Kaifa(true));
}

void Yanfajindu::ShowDevelopment() {
  YanfaPanel->show();
  XiufuBugButton->set_interactable(true);
  Kaishikaifa->set_interactable(true);
  const int base = data->BUGzengjia_MaxTime;
  // A better mood and better furnishings shorten the run. Base 200, mood 100 and a furnishing
  // speed of 0.1 give 200 - 100 - 20 = 80.
  Max = to_int(engine::subtract(base, data->Player_XinQingZhi) - speed_from_furnishings(*data) * base);
  engine::log::info(cat("最大进度条现在多少", Max));
  Shijian = 0;
  Bug_Num->set(data->Daimashuiping_BUG);
  const bool growing = data->GameChanshengBug;
  // Once bugs have stopped growing the run is over, so the bar is full whatever Max comes to now.
  growing ? UpdataBar(to_float(data->CurrentTime), Max) : Jindutiao->set_fill(1);
  Kaishikaifa_Button->set_visible(growing);
  XiufuBug_Button->set_visible(!growing);
}

void Yanfajindu::AddBugs(int amount) {
  change(data->Daimashuiping_BUG, amount);
  Bug_Num->set(data->Daimashuiping_BUG);
}

void Yanfajindu::KaifaGameGo() {
  Kaishikaifa->set_interactable(false);
  StartRoutine(Kaifa());
}

Routine Yanfajindu::Kaifa(bool resumed) {
  if (resumed) co_await Seconds{kDevelopmentTick};
  // The count starts at 0 and the bound is inclusive, so a Max of 80 takes 81 ticks. A negative
  // Max skips straight to the end of the run.
  while (data->CurrentTime <= Max) {
    engine::log::info(cat(data->CurrentTime));
    increase(data->CurrentTime);
    UpdataBar(to_float(data->CurrentTime), Max);
    AddBugs(bugs_per_tick(*data));
    co_await Seconds{kDevelopmentTick};
    // The flag is shared and may be cleared during the wait; the run then stops without touching
    // the buttons.
    if (!data->GameChanshengBug) co_return;
  }
  data->GameChanshengBug = false;
  Jindutiao->set_fill(1);
  Kaishikaifa_Button->hide();
  XiufuBug_Button->show();
  Kaishikaifa->set_interactable(true);
}

void Yanfajindu::XiufuBugMain() {
  XiufuBugButton->set_interactable(false);
  StartRoutine(XiufuBug());
}

void Yanfajindu::GuagngaoXiufu() {
  Ads::PlayAd([this] {
    // A count of 0 also ends the loop of a fixing run that is under way. FinishFixing is called
    // here as well because no such run need have been started.
    AddBugs(kAll);
    FinishFixing();
  });
}

Routine Yanfajindu::XiufuBug() {
  while (data->Daimashuiping_BUG > 0) {
    // At code level 3 this removes 26, so 100 bugs go 74, 48, 22, 0 in four ticks.
    AddBugs(-at_level(kBugsFixed, data->Player_DaiMaShuiPing));
    // The test is for equality, so the next event depends on ChooseOption setting the counter back
    // to 0.
    if (++Shijian == kTicksPerEvent) {
      ShijianPanel->show();
      Shijian_Main(engine::random::range(0, kEventDraws));
      engine::set_time_scale(0);
    }
    // The bugs are tested again only after this wait, so an option chosen meanwhile that adds bugs
    // keeps the run going.
    co_await Seconds{kFixTick};
  }
  FinishFixing();
}

void Yanfajindu::FinishFixing() {
  if (!data->GameYanfaYesNo) return;  // An advert got there before the run.
  XiufuBugButton->set_interactable(true);
  data->GameYanfaYesNo = false;
  data->BugxiufuYesORNo = 100;
  YanfaPanel->hide();
  hooks().evaluation_resumed();
  data->pingfenPanel = true;
}

void Yanfajindu::Shijian_Main(int sjnum) {
  // Event numbers start at 1 and table positions at 0. The index is kept because ChooseOption
  // looks the event up by it later.
  if (sjnum >= 1 && sjnum <= std::ssize(kEvents)) event_index_ = sjnum - 1;
  const Event& event = engine::at(kEvents, event_index_);
  ShijianMiaoshu->set(event.description);
  Xuanxiang1->set(event.options[0].text);
  Xuanxiang2->set(event.options[1].text);
}

void Yanfajindu::ChooseOption(int option_index) {
  // Undoes the stop that XiufuBug made when it opened the event.
  engine::set_time_scale(1);
  Shijian = 0;
  const Option& option = engine::at(engine::at(kEvents, event_index_).options, option_index);
  data->Player_Money += option.money;
  AddBugs(option.bugs);
  change(data->Player_LingGan, option.inspiration, data->Player_LingGan_Max);
  change(data->Player_TiLi, option.stamina, data->Player_TiLiMax);
  change(data->Player_Jiankang, option.health, kFullVital);
  change(data->Player_XinQingZhi, option.mood, kFullVital);
  registry().Money_Show_Main();
  registry().Tili_SHow_Main();
  GlobalController::Instance().ShowInspiration();
  toast(option.outcome);
  ShijianPanel->hide();
}
