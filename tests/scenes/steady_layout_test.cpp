// Nothing moves under a finger that reaches for it: a dialog's frame and cross stay as its tabs switch.

#include "support/game_test.h"

namespace {

using SteadyLayoutTest = GameTest;

TEST_F(SteadyLayoutTest, ADialogKeepsItsFrameAndItsCrossOnEveryTab) {
  struct TabbedDialog {
    const char* name;
    std::function<void(PlayerData&)> change;
    std::function<void()> open;
    const char* dialog;
    std::vector<const char*> tabs;
  };
  const auto open_engines = [this] { tap("AIYinQingJiSuan.OpenYinQing_Panel"); };
  const std::vector engine_tabs{"AIYinQingJiSuan.own_tab", "AIYinQingJiSuan.rented_tab"};
  const TabbedDialog dialogs[] = {
      {"engines", [](PlayerData&) {}, open_engines, "AIYinQingJiSuan.YinQingPanelZong", engine_tabs},
      {"engines with an own engine", [](PlayerData& saved) { saved.ZiyanYinqing_YesNo = true; }, open_engines,
       "AIYinQingJiSuan.YinQingPanelZong", engine_tabs},
      {"bank",
       [](PlayerData&) {},
       [this] {
         tap_text("地图");
         tap_text("银行");
       },
       "Yinhang.DaikuanPanel",
       {"Yinhang.Yinhangdaikuan", "Yinhang.Yinhangdating"}},
      {"gym",
       [](PlayerData&) {},
       [this] {
         tap_text("地图");
         tap("Tiyuguan.Open_Tiyuguan");
       },
       "Tiyuguan.TiyuguanPanel",
       {"Tiyuguan.Quanji", "Tiyuguan.Yaling"}},
  };
  for (const TabbedDialog& each : dialogs) {
    SCOPED_TRACE(each.name);
    restart_with(each.change);
    each.open();
    wait_for_cloud();
    const auto first = frame_and_cross(each.dialog);
    for (const char* tab : each.tabs) {
      tap(tab);
      wait_for_cloud();
      EXPECT_EQ(frame_and_cross(each.dialog), first) << tab;
    }
  }
}

}  // namespace
