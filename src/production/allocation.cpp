/*
 * Runs the page where a player sets a game's design and spends ability points, then starts
 * development. Sliders hold the choices until the start, when they are stored in the player's
 * record and scored. Two tables of member pointers tie each slider to its label and its record or
 * engine field, so one loop serves a whole group. Allot() and FitAbilities() keep the allotted
 * points within the player's points, and SheJiDaPei_Go() takes the costs before it stores or
 * scores anything.
 */
#include "production/allocation.h"

#include <array>

#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/registry.h"
#include "production/design_ideals.h"
#include "production/developer_pick.h"
#include "production/development.h"

namespace {

using Engine = PlayerData::AI_Yinqing;

constexpr int kMatchScore = 10;
constexpr int kMissScore = 2;
constexpr int kSalesPercentPerPoint = 3;
// The length of the track, not a limit on points: with a cap of 2 the slider runs to 5, and
// Allot() pulls it back to 2.
constexpr int kShortestAbilitySlider = 5;
constexpr int kTicksSavedBySequel = 200;

struct Aspect {
  ui::Slider* SheJiDaPei::*slider;
  ui::Text* SheJiDaPei::*figure;
  int PlayerData::*score;
};

/// In the order of a genre's ideals.
constexpr std::array kAspects{
    Aspect{&SheJiDaPei::Meishu, &SheJiDaPei::Meishu_Num, &PlayerData::DANGQIAN_Meishu_dapei},
    Aspect{&SheJiDaPei::Juqing, &SheJiDaPei::Juqing_Num, &PlayerData::DANGQIAN_Juqing_dapei},
    Aspect{&SheJiDaPei::Jiqiao, &SheJiDaPei::Jiqiao_Num, &PlayerData::DANGQIAN_Jiqiao_dapei},
    Aspect{&SheJiDaPei::Yinyue, &SheJiDaPei::Yinyue_Num, &PlayerData::DANGQIAN_Yinyue_dapei},
};

// Allot() is given an index into the table of these, so their order matters to its callers. `cap`
// is read from whichever engine is chosen at the time.
struct Ability {
  ui::Slider* SheJiDaPei::*slider;
  ui::Text* SheJiDaPei::*figure;
  int Engine::*cap;
};

constexpr std::array kAbilities{
    Ability{&SheJiDaPei::Cehuashuiping, &SheJiDaPei::Cehuashuiping_Num,
            &Engine::AI_YinQing_Study_TuXingYinXiao},
    Ability{&SheJiDaPei::Daimashuiping, &SheJiDaPei::Daimashuiping_Num,
            &Engine::AI_YinQing_Study_WuLiPengZhuang},
    Ability{&SheJiDaPei::Yinqingshuiping, &SheJiDaPei::Yinqingshuiping_Num,
            &Engine::AI_YinQing_Study_WangLuo},
};

struct StartCosts {
  int inspiration, stamina;
  int stamina_to_enable;  ///< The start button asks for this much.
};

// Anything but a sequel takes 25 stamina yet asks for 30 to enable the button, so a player with 27
// finds it disabled.
StartCosts start_costs() {
  return record().KaiFaFangShi == kSequel ? StartCosts{10, 15, 15} : StartCosts{25, 25, 30};
}

// Looked up afresh at each call, so a new choice of engine counts at once.
const Engine& chosen_engine() { return record().AIYinQing[record().DangqianxuanzhonglinshiAIyinqing]; }

/// How much of the engine's level the allotted points use. A single-player game on the own engine is not
/// held to its networking.
float engine_use(const PlayerData& data) {
  const Engine& used = chosen_engine();
  // A copy, so the reduction below leaves the engine as it is. With level 20, networking 5 and 9
  // points allotted, a single-player game on the own engine gives 9 / 15 = 0.6. The own engine is
  // recognised by its name.
  int level = used.AI_YinQing_DanJi_LEVEL;
  if (data.GameXuanze == kSinglePlayer && used.AI_YinQingName == data.AIYinQing[kOwnEngine].AI_YinQingName)
    decrease(level, used.AI_YinQing_Study_WangLuo);
  // An engine with no level left gives 0 in place of a division by zero.
  return level == 0 ? 0 : to_float(data.DANGQIAN_yinqingzonghe) / to_float(level);
}

}  // namespace

void SheJiDaPei::Begin() {
  XuanzeYuanGong::Instance().ClearPick();
  // This slider's cap is the networking field, which engine_use() leaves out for single-player
  // games on the own engine.
  Yinqingshuiping->set_interactable(data->GameXuanze == kOnline);
  design_tab->set_on_quietly(true);
  Shejizhongdian_Panel->show();
  Yinqingsheji_Panel->hide();
}

void SheJiDaPei::ResetSliders() {
  // Not the quiet form: each slider that moves raises its on_change.
  for (const Aspect& aspect : kAspects) (this->*aspect.slider)->set_value(1);
  for (const Ability& ability : kAbilities) (this->*ability.slider)->set_value(0);
}

// Shows an ideal in brackets once the value last used for this genre has met it: with an ideal of
// 7, the hint (7) appears after a game made with 7. With no genre chosen, the ideals are not
// looked up at all.
void SheJiDaPei::Shejizhongdian_Num() {
  for (int index = 0; const Aspect& aspect : kAspects) {
    std::string hint;
    if (data->ZhuYaoLeiXing != kNone) {
      const auto& [ideal, last_used] = engine::at(engine::at(kDesignIdeals, data->ZhuYaoLeiXing), index++);
      if ((*data).*last_used == ideal) hint = cat("(", ideal, ")");
    }
    (this->*aspect.figure)->set((this->*aspect.slider)->value(), hint);
  }
}

// Holds the moved slider to the engine's cap and to the points the others leave. With a cap of 8,
// 10 points and 6 spent elsewhere, most is min(8, 4) = 4, so a slider at 7 goes back to 4.
void SheJiDaPei::Allot(int ability_index) {
  click();
  const Ability& ability = engine::at(kAbilities, ability_index);
  ui::Slider& slider = *(this->*ability.slider);
  const float others = Allotted() - slider.value();
  const float most =
      std::min(to_float(chosen_engine().*ability.cap), to_float(data->Player_JiNengDian) - others);
  // Set quietly, so that pulling the slider back raises no further on_change.
  slider.set_value_quietly(std::min(slider.value(), most));
  StoreAbilities();
  ShowAbilities();
  if (&slider == Daimashuiping) xiaoliang->set("销量增加+", slider.value() * kSalesPercentPerPoint, "%");
}

// Fits the sliders to the chosen engine and to the points that the player has now, either of which
// may have changed since they were set.
void SheJiDaPei::FitAbilities() {
  registry().ShowStudiedCaps();
  for (const Ability& ability : kAbilities) {
    ui::Slider& slider = *(this->*ability.slider);
    slider.set_range(0, to_float(std::max(kShortestAbilitySlider, chosen_engine().*ability.cap)));
    // Takes the excess off in table order, reading the total anew each time. With 6 points and
    // sliders at 5, 4 and 3, the first drops to 0 and the second to 3, and the third stays.
    // set_value() stops at the lower bound.
    slider.set_value(slider.value() - std::max(0.F, Allotted() - to_float(data->Player_JiNengDian)));
  }
  ShowAbilities();
}

void SheJiDaPei::ShowAbilities() {
  for (const Ability& ability : kAbilities) (this->*ability.figure)->set((this->*ability.slider)->value());
  KeYongJiNengDian_Num->set(to_float(data->Player_JiNengDian) - Allotted());
  fans->set("粉丝增长+", Cehuashuiping->value(), "%");
}

// Percentages are stored as fractions: 4 points on Daimashuiping give 4 * 3 / 100 = 0.12. The
// total is stored as an integer, and both engine_use() and the deduction at the start read it from
// the record.
void SheJiDaPei::StoreAbilities() {
  data->Fans_Zengjia = Cehuashuiping->value() / 100;
  data->Xiaoliang_Zengjia = Daimashuiping->value() * kSalesPercentPerPoint / 100;
  data->DANGQIAN_yinqingzonghe = to_int(Allotted());
}

void SheJiDaPei::SheJiDaPei_Go() {
  click();
  engine::set_time_scale(1);
  // A refusal leaves here before anything is stored, scored or spent.
  if (!TakeStartCosts()) return;
  StoreAbilities();  // The record may still hold what was allotted before a restart.
  if (data->KaiFaFangShi == kNewIp) hooks().new_ip_game_started();
  // Here and not on page one, which a restart before the start has the player confirm again.
  if (data->KaiFaFangShi == kSequel) decrease(data->BUGzengjia_MaxTime, kTicksSavedBySequel);
  // Needs the total that StoreAbilities() has just written.
  if (data->GameXuanze != kNone) data->yinqingshifouzuixinjishu = engine_use(*data);
  if (data->ZhuYaoLeiXing != kNone) ScoreDesign();
  // The points are spent here, at the start; until then the sliders merely reserve them.
  decrease(data->Player_JiNengDian, data->DANGQIAN_yinqingzonghe);
  registry().ShowTechPoints();
  // From now on a refresh no longer refits the sliders, which would measure them against the
  // points left after this deduction.
  registry().project_awaits_start = false;
  for (ui::Widget* panel : {ShejiDapei_Panel, Yinqingsheji_Panel, Shejizhongdian_Panel}) panel->hide();
  Yanfajindu::Instance().OpenYanfajindukuang();
}

// Checks both costs before taking either, so a refusal never takes half. When both are short,
// inspiration is the one named, except for a sequel, whose message covers both.
bool SheJiDaPei::TakeStartCosts() {
  const StartCosts costs = start_costs();
  const bool uninspired = data->Player_LingGan < costs.inspiration;
  if (uninspired || data->Player_TiLi < costs.stamina) {
    if (data->KaiFaFangShi == kSequel) {
      toast("→灵感或体力不足←");
    } else {
      (uninspired ? linggan : Tili)->set_colour(ui::kRed);
      toast(uninspired ? "→灵感不足←" : "→体力不足←");
    }
    return false;
  }
  data->Player_LingGan -= costs.inspiration;
  data->Player_TiLi -= costs.stamina;
  GlobalController::Instance().ShowInspiration();
  registry().Tili_SHow_Main();
  return true;
}

void SheJiDaPei::ScoreDesign() {
  const auto& ideals = engine::at(kDesignIdeals, data->ZhuYaoLeiXing);
  for (int index = 0; const Aspect& aspect : kAspects) {
    const auto& [ideal, last_used] = engine::at(ideals, index++);
    // Stores the slider's value before comparing it, hit or miss, because the hints in
    // Shejizhongdian_Num() read that field. With an ideal of 7, a slider at 7 scores 10 and raises
    // Dapei_Num, and one at 6 scores 2.
    const bool matches = ((*data).*last_used = to_int((this->*aspect.slider)->value())) == ideal;
    if (matches) increase(data->Dapei_Num);
    (*data).*aspect.score = matches ? kMatchScore : kMissScore;
  }
}

void YanFaJinDuTiao::Shuaxinjindutiao() {
  registry().Shejidapeiyemian();
  PanduanTiliLinggan_CHongzu();
}

// Brings the cost labels and the button in line with what the player has. The button follows
// stamina alone; too little inspiration just turns its label red here, and TakeStartCosts()
// refuses the start.
void YanFaJinDuTiao::PanduanTiliLinggan_CHongzu() {
  auto& page = SheJiDaPei::Instance();
  const StartCosts costs = start_costs();
  const bool rested = data->Player_TiLi >= costs.stamina_to_enable;
  page.linggan->set("消耗", costs.inspiration, "灵感");
  page.linggan->set_colour(data->Player_LingGan < costs.inspiration ? ui::kRed : kAvailableBlue);
  page.Tili->set("消耗", costs.stamina, "点体力");
  page.Tili->set_colour(rested ? kAvailableBlue : ui::kRed);
  page.xiayibu->set_interactable(rested);
  // Refits only while a project waits to start, since its points have not been deducted yet.
  if (registry().project_awaits_start) page.FitAbilities();
}
