// A seeded player who taps, slides, types, waits and restarts at random.
// STUDIO_ACTIONS and STUDIO_SEED make a longer or another run; see `look_at` for STUDIO_SHOTS.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "core/save_keys.h"
#include "core/save_store.h"
#include "platform/online/adverts.h"
#include "platform/ui/stage.h"
#include "support/game_test.h"

namespace {

int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// Sorts a value by what it can do: a floating-point one is checked, a record is gone through key
// by key, a container, known by its has(), item by item under the container's key, and anything
// else is passed over. So a NaN deep in a list is reported under the innermost key around it.
void expect_finite(const char* key, const auto& field) {
  if constexpr (std::is_floating_point_v<std::remove_cvref_t<decltype(field)>>) {
    EXPECT_TRUE(std::isfinite(field)) << key;
  } else if constexpr (requires { for_each_key(field, [](const char*, const auto&) {}); }) {
    for_each_key(field, [](const char* inner, const auto& value) { expect_finite(inner, value); });
  } else if constexpr (requires { field.has(0); }) {
    for (const auto& item : field) expect_finite(key, item);
  }
}

// Gathers in tree order, parents before children. A rising widget empties the list before it or
// its children are added, so controls that come later in the tree than the dialog stay in. A
// hidden widget, or one scaled to nothing, takes its whole branch out.
void collect_controls(ui::Widget& widget, std::vector<ui::Widget*>& controls) {
  if (!widget.visible() || widget.scale() == 0) return;
  if (widget.rises) controls.clear();  // A dialog covers whatever came before it.
  if (dynamic_cast<ui::Control*>(&widget)) controls.push_back(&widget);
  for (const auto& child : widget.children()) collect_controls(*child, controls);
}

std::string name_of(const ui::Widget& widget) {
  return widget.ids.empty() ? std::string(widget.kind()) : widget.ids.front();
}

class RandomPlayer : public GameTest {
 protected:
  // Plays until the count runs out or a check fails. The game is brought back when it wants to
  // quit or has left the game scene, and about once in a thousand actions besides. The trace is
  // made before act(), so it names the control used before this action, not the one being used.
  void play(std::string_view label) {
    constexpr int kMostActionsAwayFromHome = 1500;
    int away = 0;
    for (int action = 0, count = setting("STUDIO_ACTIONS", 2500); action < count && !HasFailure(); ++action) {
      SCOPED_TRACE(cat("action ", action, ", after ", last_used_));
      act();
      if (game().wants_to_quit() || game().scene() != kGameScene || below(1000) == 0) come_back();
      const std::string screen = screen_name();
      away = screen == "home" ? 0 : away + 1;
      EXPECT_LT(away, kMostActionsAwayFromHome) << "there is no way on from " << screen;
      EXPECT_EQ(game().errors(), 0);
      // A screen met for the first time is inspected at once, a known one about once in fifty
      // actions.
      if (seen_.insert(screen).second || below(50) == 0) inspect(cat(label, "_", screen));
    }
    list_controls_never_used();
  }

 private:
  int below(int end) { return std::uniform_int_distribution(0, end - 1)(chance_); }

  void act() {
    if (below(12) == 0) return wait(below(10) == 0 ? 30 : 2);
    ui::Widget* control = choose_control();
    if (!control) {
      wait(3);  // An outing or a side job takes less.
      ASSERT_NE(choose_control(), nullptr) << "nothing can be tapped";
      return;
    }
    ++uses_[last_used_ = name_of(*control)];
    if (const auto* slider = dynamic_cast<ui::Slider*>(control)) {
      // One of five even stops, both ends among them: on a slider from 0 to 10 these are 0, 2.5,
      // 5, 7.5 and 10.
      game().slide(*control, std::lerp(slider->min(), slider->max(), to_float(below(5)) / 4));
    } else if (dynamic_cast<ui::InputField*>(control)) {
      constexpr std::array kTexts{"", " ", "微朊", "\"\\\xFF%s{}",
                                  "一个名字特别特别特别长的东西啊啊啊啊啊啊"};
      game().type(*control, engine::at(kTexts, below(std::ssize(kTexts))));
    } else {
      game().tap(*control);
    }
    // About one advert in four is left open, so that the next actions meet it.
    if (online::adverts().showing() && below(4) != 0) watch_advert();
  }

  /// The less used of two, so that the player keeps finding new ways.
  ui::Widget* choose_control() {
    // Shuffles, then compares the first two controls that can be tapped: with 3 uses against 1 the
    // second is chosen, and on a tie the first. A lone one is taken as it is, and null comes back
    // when nothing can be tapped.
    std::vector<ui::Widget*> controls;
    ui::Stage::current().settle();
    collect_controls(ui::Stage::current(), controls);
    std::ranges::shuffle(controls, chance_);
    ui::Widget* chosen = nullptr;
    for (ui::Widget* control : controls) {
      if (!game().tappable(*control)) continue;
      if (chosen) return uses_[name_of(*control)] < uses_[name_of(*chosen)] ? control : chosen;
      chosen = control;
    }
    return chosen;
  }

  /// The topmost dialog with the tabs that are on in it.
  static std::string screen_name() {
    // The walk goes in tree order, and a later rising widget replaces the whole name, tabs
    // included, so the last dialog wins. A dialog "study" with the toggle "b" on gives "study+b".
    // A toggle laid out with no height doesn't count.
    std::string name = "home";
    ui::Stage::current().settle();
    const auto visit = [&](const auto& self, ui::Widget& widget) -> void {
      if (!widget.visible() || widget.scale() == 0) return;
      if (widget.rises) name = name_of(widget);
      const auto* toggle = dynamic_cast<ui::Toggle*>(&widget);
      if (toggle && toggle->is_on() && toggle->layout().height) name += "+" + name_of(widget);
      for (const auto& child : widget.children()) self(self, *child);
    };
    visit(visit, ui::Stage::current());
    return name;
  }

  void list_controls_never_used() {
    std::cout << "never used:";
    ui::Stage::current().for_each([this](ui::Widget& widget) {
      if (dynamic_cast<ui::Control*>(&widget) && uses_[name_of(widget)] == 0)
        std::cout << ' ' << name_of(widget);
    });
    std::cout << '\n';
  }

  // Half the time the program ends in order and saves, otherwise it ends as if killed; both go on
  // from the same data folder. The new seed is drawn from chance_, so that STUDIO_SEED settles the
  // later starts as well.
  void come_back() {
    options.seed = chance_();
    below(2) == 0 ? restart() : start();
    EXPECT_EQ(SavaController::Instance().LoadNotice(), "");
  }

  void inspect(const std::string& name) {
    look_at(name.substr(0, 200));
    expect_finite("", data());
    // The totals that the record keeps beside its list of employees must match what the list
    // itself adds up to: salaries of 3000 and 4000 call for 7000.
    int salaries = 0;
    for (const auto& employee : data().Guangliyuangong) salaries += employee.yuangong_gongzi;
    EXPECT_EQ(data().Gongsi_YUangonggongzi, salaries);
    EXPECT_EQ(data().Yuangong_Yijingzhaopin, data().Guangliyuangong.size());
    const auto holding = [](const char* job) {
      return std::ranges::count(data().Guangliyuangong, SaveString(job), &PlayerData::Employee::jobTitle);
    };
    EXPECT_EQ(data().Chanpinyingxiao_dangqianxuanze_yuangong, holding("Chanpinyingxiao"));
    EXPECT_EQ(data().Wangluofuwuqi_dangqianxuanze_yuangong, holding("Wangluofuwuqi"));
  }

  std::mt19937 chance_{static_cast<unsigned>(setting("STUDIO_SEED", 1))};
  std::map<std::string, int> uses_;
  std::set<std::string> seen_;
  std::string last_used_;
};

TEST_F(RandomPlayer, FromANewSave) { play("early"); }

TEST_F(RandomPlayer, FromARichLateSave) {
  restart_with([](PlayerData& saved) {
    saved.Player_Money = 9e15;
    saved.Player_Fans = 2e9;
    saved.Player_Heifen = 5e8;
    saved.Player_TiLi = saved.Player_TiLiMax = saved.Player_LingGan = saved.Player_LingGan_Max = 9999;
    saved.Player_JiNengDian = 99'999;
    saved.Player_level = saved.Gongsi_Level = saved.Gongsi_Keyongjinengdian = 30;
    saved.Player_DaiMaShuiPing = saved.Player_CeHuaShuiPing = saved.Player_MeishuShuiPing = 9;
    saved.Gongsi_Yuangongshagnxian = 8;
    saved.BUGzengjia_MaxTime = 200;
    saved.Nian = 12;
    saved.iphanshu({0, "奇幻世界机器人大战大陆历", 2.6});

    // A fine game waits on the evaluation page, so that the road to the archive is abused too.
    saved.GamekaifaYesNo = saved.pingfenPanel = saved.Player_BanHao = true;
    // Seed 1 gives 1 and seed 2 gives 0, so neighbouring seeds play different choices.
    saved.GameXuanze = setting("STUDIO_SEED", 1) % 2;
    saved.ZhuYaoLeiXing = 0;
    saved.LINSHI_GameName = saved.LINSHI_IPNAME = saved.LINSHI_GAMEIPNAME = saved.GameIpName[0].IPname;
    saved.LINSHI_SecondType = saved.LINSHI_ZHUTINAME = saved.MyGameZhuTi[0].ZhuTiName;
    saved.LINSHI_MainType = saved.GameLeiXing = "角色扮演";
    saved.zhuyaoleixing_Zhiliang = 300;
  });
  play("late");
}

}  // namespace
