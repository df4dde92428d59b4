/*
 * Runs the panel that rents two engines and studies their modules. Two tables tie engines and
 * modules to their fields and widgets, and the buttons reach them by index. Renting sets the
 * engine's flag and charges its fee, and ShowRental draws the button from that flag. A study
 * raises the module's level towards the latest one and makes both the next study and the engine's
 * fee dearer, after which the study panel, the hints and the fees are redrawn.
 */
#include "production/rented_engines.h"

#include <array>

#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/registry.h"
#include "production/engine_choice.h"
#include "production/engine_modules.h"

namespace {

using Engine = PlayerData::AI_Yinqing;
using Panel = AIYinQingJiSuan;

constexpr ui::Color kStudyGreen{7, 171, 64};
constexpr ui::Color kStudyGrey{60, 59, 63};

// Holds what differs between the two engines, so that the same methods serve both.
struct Rental {
  int PlayerData::*days_left;
  int price_step;  ///< Each study raises its own price and the fee by this.
  ui::Text* Panel::*fee;
  ui::Button* Panel::*button;
  ui::Text* Panel::*word;
};

/// By engine index.
constexpr std::array kRentals{
    Rental{&PlayerData::DanjiYinqingzuyong_Time, 5'000, &Panel::Danjiyinqing_Money,
           &Panel::Danjiyinqingzuyong_Button, &Panel::DanjiYinqingZuyong_Text},
    Rental{&PlayerData::WangluoYinqingzuyong_Time, 10'000, &Panel::Wangluoyinqing_Money,
           &Panel::Wangluoyinqingzuyong_Button, &Panel::WangluoYinqingZuyong_Text},
};

/// A module of a rented engine, which can be studied.
struct Course {
  // The engine's place both in the record's list and in kRentals.
  int engine_index;
  EngineModule part;
  ui::Text* Panel::*hint;

  // Looks the engine up in the record at each call. studied() and price() return references into
  // it, so writing through them changes the record even though the Course itself is constant.
  Engine& owner() const { return record().AIYinQing[engine_index]; }
  int latest() const { return owner().*part.latest; }
  int& studied() const { return owner().*part.studied; }
  int& price() const { return owner().*part.price; }
};

// The header's study buttons pass 0 to 4, so the order here decides which module each one opens.
constexpr std::array kCourses{
    Course{kSinglePlayerEngine, kGraphics, &Panel::Danjiyinqing_Tuxingyinxiao_Text},
    Course{kSinglePlayerEngine, kPhysics, &Panel::Danjiyinqing_Wulipengzhuang_Text},
    Course{kOnlineEngine, kGraphics, &Panel::WangluoYinqing_Tuxingyinxiao_Text},
    Course{kOnlineEngine, kPhysics, &Panel::WangluoYinqing_Wulipengzhuang_Text},
    Course{kOnlineEngine, kNetwork, &Panel::WangluoYinqing_wangluotongxin_Text},
};

}  // namespace

void AIYinQingJiSuan::Restore() {
  ShowFees();
  // The index counts along with the table, so the table's order must stay that of the engines in
  // the record.
  for (int index = 0; const Rental& rental : kRentals)
    (this->*rental.word)->set(data->AIYinQing[index++].AI_YinQing_zuyong ? "已租用" : "租用");
  Level_Tishi();
}

void AIYinQingJiSuan::OpenYinQing_Panel() {
  YinQingPanelZong->show();
  GlobalController::Instance().Keyanfa->hide();
  rented_tab->set_on(true);
  ShowFees();
  ShowRental(kSinglePlayerEngine);
  // The online engine is redrawn here only with a server, which its rent button asks for too.
  if (data->Gongsi_Wangluofuwuqi_YESNO) ShowRental(kOnlineEngine);
  AIYinQingShow::Instance().AIYinQing_Panel();
}

void AIYinQingJiSuan::Zuyong_Ziyan_Button() {
  click();
  rented_page->set_visible(rented_tab->is_on());
  own_page->set_visible(own_tab->is_on());
  if (own_tab->is_on()) hooks().own_engine_tab_chosen();
}

void AIYinQingJiSuan::WangluoYinQing_ZuYong_Button() {
  if (!data->Gongsi_Wangluofuwuqi_YESNO) return toast("→请先在公司租用服务器←");
  Rent(kOnlineEngine);
}

void AIYinQingJiSuan::Rent(int engine_index) {
  Engine& rented = data->AIYinQing[engine_index];
  // Sets the flag and tests its old value in one step, so an engine that is already rented isn't
  // charged again.
  if (std::exchange(rented.AI_YinQing_zuyong, true)) return;
  ShowRental(engine_index);
  data->Player_Money -= rented.AI_yinqingMoeny;
  registry().Money_Show_Main();
  AIYinQingShow::Instance().AIYinQing_Panel();
}

void AIYinQingJiSuan::ShowRental(int engine_index) {
  const Rental& rental = engine::at(kRentals, engine_index);
  const bool rented = data->AIYinQing[engine_index].AI_YinQing_zuyong;
  (this->*rental.button)->set_interactable(!rented);
  (this->*rental.word)->set(rented ? cat("时间:", (*data).*rental.days_left) : "租用");
}

// Redraws the days left. Where the flag is found cleared, the engine is no longer rented: it is
// dropped if the current game has it chosen, and only then is the engine list redrawn.
void AIYinQingJiSuan::ShowRentalDay(int engine_index) {
  ShowRental(engine_index);
  if (data->AIYinQing[engine_index].AI_YinQing_zuyong) return;
  if (data->YesNoGameYinqing && data->DangqianxuanzhonglinshiAIyinqing == engine_index)
    AIYinQingShowButton::Instance().DropChosenEngine();
  AIYinQingShow::Instance().AIYinQing_Panel();
}

void AIYinQingJiSuan::ShowEvolution() {
  AIYinQingShow::Instance().AIYinQing_Panel();
  Level_Tishi();
}

void AIYinQingJiSuan::ShowFees() {
  for (int index = 0; const Rental& rental : kRentals)
    (this->*rental.fee)->set("每次扣费:", data->AIYinQing[index++].AI_yinqingMoeny);
}

void AIYinQingJiSuan::Level_Tishi() {
  for (const Course& course : kCourses) {
    // Equal levels get the green hint and a lower studied level the red one; a studied level above
    // the latest leaves the hint as it is.
    if (course.studied() > course.latest()) continue;
    const bool has_news = course.studied() < course.latest();
    (this->*course.hint)->set(has_news ? "新技术可学习" : "已是最新技术");
    (this->*course.hint)->set_colour(has_news ? ui::kRed : kStudyGreen);
  }
}

void AIYinQingJiSuan::OpenStudy(int course_index) {
  click();
  YinQingShengji_Level_Panel->show();
  open_course_ = course_index;
  // Stored counting from 1, so the engine at index 1 is kept as 2.
  data->DANGQIAN_YinqingPanel_Level_xuanze = engine::at(kCourses, course_index).engine_index + 1;
  ShowStudy();
}

void AIYinQingJiSuan::ShowStudy() {
  const Course& course = engine::at(kCourses, open_course_);
  // With 2 studied and 4 the latest, the next level reads 3 in green; at 4 of 4, grey words take
  // its place.
  const bool has_news = course.studied() < course.latest();
  module_name->set(course.part.name);
  yinqingzuixindengji->set("最新等级LV：", course.latest());
  Yinqingshengji_LevelPanel_jinenglevel1->set("LV：", course.studied());
  Yinqingshengji_LevelPanel_jinenglevel2->set(has_news ? cat("LV：", course.studied() + 1)
                                                       : "已经是最新等级");
  Yinqingshengji_LevelPanel_jinenglevel2->set_colour(has_news ? kStudyGreen : kStudyGrey);
  XiaohaoMoney->set("￥", course.price());
}

void AIYinQingJiSuan::YinQing_Shengji() {
  click();
  const Course& course = engine::at(kCourses, open_course_);
  // Comes before the costs are looked at, so with nothing new to study no refusal appears.
  if (course.studied() >= course.latest()) return;
  if (data->Player_Money < course.price() || data->Player_JiNengDian < kStudyTechPoints)
    return toast("→金钱或者科技点不足←");
  const int step = engine::at(kRentals, course.engine_index).price_step;
  increase(course.studied());
  increase(course.owner().AI_yinqingMoeny, step);
  // Must come before the price goes up, as price() reads the live field. An online study priced at
  // 30,000 takes 30,000, and the next one costs 40,000; the rental fee has gone up by the same
  // 10,000.
  data->Player_Money -= course.price();
  data->Player_JiNengDian -= kStudyTechPoints;
  increase(course.price(), step);
  registry().Money_Show_Main();
  registry().ShowTechPoints();
  ShowStudy();
  Level_Tishi();
  ShowFees();
}
