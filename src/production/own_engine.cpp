/*
 * Drives the player's own engine: unlocking it, researching its three modules, and setting and
 * collecting its royalty. A repeating refresh advances each research under way, so modules can be
 * researched side by side, while the start button only checks, charges and sets a running flag.
 * The table kProjects ties each module to its fields in the engine and the save record, and the
 * methods reach them by index through member pointers. Finishing a module raises the engine's fee,
 * which is also the upper end of the royalty slider, so the slider and the odds are redone then.
 */
#include "production/own_engine.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "core/registry.h"
#include "production/engine_modules.h"
#include "production/licensing.h"

namespace {

using Engine = PlayerData::AI_Yinqing;

constexpr double kRefreshSeconds = 0.2;
// Research is refused from this level on, so the last one goes from 9 to 10.
constexpr int kTopLevel = 10;
constexpr int kResearchStamina = 60;
// Added to a module's price after each finished research: 200,000 becomes 300,000.
constexpr int kPriceStep = 100'000;

/// The research of one module.
struct Project {
  EngineModule part;
  int Engine::*price;
  int Engine::*tech_points;
  // Goes to the dialog's label alone; the check in Means and the charge in Button_Level use
  // kResearchStamina.
  int Engine::*stamina_shown;
  // True from the paid start until CompleteResearch; the refresh moves only the projects that have
  // it set.
  bool PlayerData::*running;
  int PlayerData::*progress;
  int PlayerData::*target;
  ui::Text* ZiYanYinQing::*level_text;
  ui::Image* ZiYanYinQing::*bar;
};

// The header's dialog buttons pass 0, 1 and 2 for graphics, physics and networking, so this order
// must match them.
constexpr std::array kProjects{
    Project{kGraphics, &Engine::AI_YinQing_ZiyanYinqing_Tuxingyinxiao_NeedMoney,
            &Engine::Ai_ZiyanYinqing_Tuxingyinxiao_Needkejidian,
            &Engine::AI_ZiyanYinqing_Tuxingyinxiao_NeedXiaohaoTili,
            &PlayerData::Tuxingyinxiao_Level_Jindutiao, &PlayerData::Tuxingyinxiao_Level_Jindutiao_Min,
            &PlayerData::Tuxingyinxiao_Level_Jindutiao_Max, &ZiYanYinQing::Tuxingyinxiao_Level,
            &ZiYanYinQing::graphics_bar},
    Project{kPhysics, &Engine::AI_YinQing_ZiyanYinqing_WuLiPengZhuang_NeedMoney,
            &Engine::Ai_ZiyanYinqing_Wulipengzhuang_Needkejidian,
            &Engine::AI_ZiyanYinqing_Wulipengzhuang_NeedXiaohaoTili,
            &PlayerData::Wulipengzhuang_Level_Jindutiao, &PlayerData::Wulipengzhuang_Level_Jindutiao_Min,
            &PlayerData::Wulipengzhuang_Level_Jindutiao_Max, &ZiYanYinQing::Wulipengzhuang_Level,
            &ZiYanYinQing::physics_bar},
    Project{kNetwork, &Engine::AI_ZiyanYinqing_YinQing_WangLuo_NeedMoney,
            &Engine::Ai_ZiyanYinqing_wangluotongxin_Needkejidian,
            &Engine::AI_ZiyanYinqing_wangluotongxin_NeedXiaohaoTili,
            &PlayerData::Wangluotongxin_Level_Jindutiao, &PlayerData::Wangluotongxin_Level_Jindutiao_Min,
            &PlayerData::Wangluotongxin_Level_Jindutiao_Max, &ZiYanYinQing::Wangluoyinqing_Level,
            &ZiYanYinQing::network_bar},
};

// Assumes that the list already holds the engine, which is why OnStart and the refresh test for it
// first.
Engine& own() { return record().AIYinQing[kOwnEngine]; }

/// Which of a project's three costs the player can meet.
struct Means {
  // The dialog's colours and the start button both come through here, so they follow one rule.
  // Exactly enough counts as enough.
  explicit Means(const Project& project)
      : money(record().Player_Money >= own().*project.price),
        stamina(record().Player_TiLi >= kResearchStamina),
        tech_points(record().Player_JiNengDian >= own().*project.tech_points) {}

  bool money, stamina, tech_points;
};

void show_cost(ui::Text& label, std::string_view what, int amount, bool met) {
  label.set(what, amount);
  label.set_colour(met ? ui::kWhite : ui::kRed);
}

/// Halves round away from zero; adding 0 keeps a minus sign off a zero.
std::string one_decimal(double value) { return fmt::format("{:.1f}", std::round(value * 10) / 10 + 0.0); }

}  // namespace

void ZiYanYinQing::OnStart() {
  // Registered before the early return, so that the refresh takes up its work by itself once the
  // engine has been added.
  Repeat(kRefreshSeconds, kRefreshSeconds, [this] { ZiyanyinqingHanshu(); });
  if (!data->AIYinQing.has(kOwnEngine)) return;  // A new save gets its engines later in the start-up.
  // The range goes first, so that the saved rate is set on a slider already fitted to the current
  // fee.
  FitSlider();
  JiageShezhi->set_value(to_float(data->Ziyanyinqing_shezhijiage));
}

void ZiYanYinQing::ShowTab() {
  JiesuoYanjiu_Panel->set_visible(!data->ZiyanYinqing_YesNo);
  ZIYANYINQINGNAMETEXT->set(own().AI_YinQingName);
  ShowFigures();
  ShowOdds();
}

// Checks the name, then the money, then the server; each refusal ends it with its own toast before
// anything is paid.
void ZiYanYinQing::JiesuoZiyanyinqing_Button() {
  click();
  if (ZiyanyinqingName->text().empty()) return toast("→请输入引擎名称←");
  own().AI_YinQingName = ZiyanyinqingName->text();
  if (data->Player_Money < kUnlockPrice) return toast("→金钱不足←");
  if (!data->Gongsi_Wangluofuwuqi_YESNO) return toast("→请搭建网络服务器←");
  data->Player_Money -= kUnlockPrice;
  registry().Money_Show_Main();
  own().AI_YinQing_zuyong = true;
  data->ZiyanYinqing_YesNo = true;
  FitSlider();
  // The maximum is read after FitSlider, so the royalty begins at the engine's whole fee.
  JiageShezhi->set_value(JiageShezhi->max());
  ShowTab();
}

void ZiYanYinQing::OpenResearch(int module_index) {
  Yanjiu_Panel->show();
  open_module_ = module_index;
  ShowResearch();
}

void ZiYanYinQing::ShowResearch() {
  const Project& project = engine::at(kProjects, open_module_);
  const int level = own().*project.part.studied;
  const Means enough(project);
  YanjiuYinqingPanel_Text1->set(project.part.name);
  YanjiuYinqingPanel_Text2->set(project.part.name);
  YanjiuYinqing_Level1->set("LV：", level);
  YanjiuYinqing_Level2->set("LV：", engine::add(level, 1));
  show_cost(*XiaohaoMoney, "￥：", own().*project.price, enough.money);
  show_cost(*Xiaohaotili, "体力：", own().*project.stamina_shown, enough.stamina);
  show_cost(*Xiaohaokejidian, "科技点：", own().*project.tech_points, enough.tech_points);
}

// Looks only at the level and the running flag. Means covers the costs, and Button_Level asks for
// both.
std::string_view ZiYanYinQing::Hindrance() const {
  const Project& project = engine::at(kProjects, open_module_);
  if (own().*project.part.studied >= kTopLevel) return "已经是最高等级";
  return (*data).*project.running ? "正在研究中" : "";
}

void ZiYanYinQing::Button_Level() {
  click();
  const Project& project = engine::at(kProjects, open_module_);
  if (const Means enough(project);
      Hindrance().empty() && enough.money && enough.stamina && enough.tech_points) {
    // The running flag is set along with the charge, and Hindrance refuses a module while it is
    // set, so a second press can't charge twice for one research.
    data->Player_JiNengDian -= own().*project.tech_points;
    data->Player_TiLi -= kResearchStamina;
    data->Player_Money -= own().*project.price;
    registry().ShowTechPoints();
    registry().Tili_SHow_Main();
    Yanjiu_Panel->hide();
    (*data).*project.running = true;
  }
  registry().Money_Show_Main();
}

void ZiYanYinQing::ZiyanyinqingHanshu() {
  if (!data->AIYinQing.has(kOwnEngine)) return;
  JiageShezhi->set_value(to_float(data->Ziyanyinqing_shezhijiage));
  ShowFigures();
  for (int index = 0; index < std::ssize(kProjects); ++index) {
    const Project& project = engine::at(kProjects, index);
    if (!((*data).*project.running)) continue;
    // A reference into the record, so the bar drawn below is empty once CompleteResearch has
    // cleared the progress.
    int& progress = (*data).*project.progress;
    const int target = (*data).*project.target;
    // Completion needs progress past the target, not at it: with a target of 100 and steps of one,
    // progress reaches 101 and the next refresh completes the research.
    if (progress > target)
      CompleteResearch(index);
    else
      increase(progress);
    (this->*project.bar)->set_fill(target == 0 ? 0 : to_float(progress), target);
  }
}

void ZiYanYinQing::CompleteResearch(int module_index) {
  const Project& project = engine::at(kProjects, module_index);
  Engine& improved = own();
  (*data).*project.running = false;
  (*data).*project.progress = 0;
  registry().Money_Show_Main();
  registry().Tili_SHow_Main();
  for (int Engine::*field : {project.part.studied, project.part.latest, project.tech_points,
                             &Engine::AI_YinQing_DanJi_LEVEL, &Engine::AI_yinqingMoeny})
    increase(improved.*field);
  increase(improved.*project.price, kPriceStep);
  // The fee has just gone up, so the slider's range is fitted again, and the odds come after it
  // because they read the slider.
  FitSlider();
  ShowOdds();
  // Research goes on whatever the dialog shows, so a module that finishes while another is open
  // must not redraw it.
  if (module_index != open_module_) return;
  ShowResearch();
  YanjiuYinqing_Level1->set("LV:", improved.*project.part.studied);
  YanjiuYinqing_Level2->set("LV:", engine::add(improved.*project.part.studied, 1));
}

void ZiYanYinQing::Jiagetuodongtiao() {
  // This copy is what the refresh puts back on the slider; the one below is what the figures show
  // as a percentage.
  data->Ziyanyinqing_shezhijiage = to_int(JiageShezhi->value());
  data->ZiyanYinqing_Ticheng = JiageShezhi->value();
  ShowFigures();
  ShowOdds();
}

void ZiYanYinQing::Tiqushouyi() {
  // The exchange empties the royalty as it is paid, so pressing again adds 0.
  data->Player_Money += std::exchange(data->ZiyanYinqing_Meiyueshouyi, 0);
  ShowFigures();
  registry().Money_Show_Main();
}

void ZiYanYinQing::ShowFigures() {
  Gameshiyongliang->set("游戏使用：", data->ZiyanYinqing_Shiyongliang);
  MeiyueShouyou->set("总收益：", one_decimal(data->ZiyanYinqing_Meiyueshouyi));
  MeiyueJiage->set("提成比例：", data->ZiyanYinqing_Ticheng, "%");
  for (const Project& project : kProjects)
    (this->*project.level_text)->set("LV：", own().*project.part.studied);
}

// A negative lead gets fixed words. A lead of kLicensingRows or more, or no threshold for this
// rate and fee, leaves the label as it stood.
void ZiYanYinQing::ShowOdds() {
  const int lead = own_engine_lead(*data);
  if (lead < 0) return Zuyonggailv->set("概率很低");
  if (lead >= kLicensingRows) return;
  if (const auto odds = licensing_threshold(lead, JiageShezhi->value(), own().AI_yinqingMoeny))
    Zuyonggailv->set("被租用概率", *odds, "%");
}

void ZiYanYinQing::FitSlider() { JiageShezhi->set_range(0, to_float(own().AI_yinqingMoeny)); }
