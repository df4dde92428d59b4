// A button stays where the finger is going: nothing moves while the player fills a page, switches tabs or
// slides a price.

#include <map>

#include "core/registry.h"
#include "support/game_test.h"

namespace {

using Rects = std::map<std::string, ui::Rect>;

class SteadyLayoutTest : public GameTest {
 protected:
  /// The frame of the dialog and its cross.
  Rects frame_and_cross(std::string_view dialog) {
    const ui::Widget& frame = *dialog_frame(game().widget(dialog));
    const ui::Widget* cross = nullptr;
    for (const auto& part : frame.children())
      if (std::ranges::find(part->ids, "close") != part->ids.end()) cross = part.get();
    return {{"frame", frame.rect()}, {"close", cross ? cross->rect() : ui::Rect{}}};
  }

  /// Every control that is shown in the dialog.
  Rects controls_of(std::string_view dialog) {
    Rects rects;
    ui::Widget* whole = &game().widget(dialog);
    for (const playtest::Shown& each : game().shown()) {
      bool inside = false;
      for (const ui::Widget* outer = each.widget; outer && !inside; outer = outer->parent())
        inside = outer == whole;
      if (inside && dynamic_cast<ui::Control*>(each.widget)) rects[each.id] = each.widget->rect();
    }
    return rects;
  }
};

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
  };
  for (const TabbedDialog& each : dialogs) {
    SCOPED_TRACE(each.name);
    restart_with(each.change);
    each.open();
    wait_for_cloud();
    const Rects first = frame_and_cross(each.dialog);
    for (const char* tab : each.tabs) {
      tap(tab);
      wait_for_cloud();
      EXPECT_EQ(frame_and_cross(each.dialog), first) << tab;
    }
  }
}

TEST_F(SteadyLayoutTest, TheWizardsButtonsStayPutWhileItsFirstPageIsFilledIn) {
  tap({"AIYinQingJiSuan.OpenYinQing_Panel", "AIYinQingJiSuan.DanjiYinqing_ZuYong_Button", "close",
       "OpenClose.KaifaGame", "GameObject_Zong.YuanChuang", "GameObject_Zong.Kaifafangshi_Xiayibu"});
  const auto buttons = [this] {
    return Rects{{"next", game().widget("tianjia.tianjiazhuti").rect()},
                 {"back", game().widget("OpenClose.OC_Two_Chuangkou").rect()}};
  };
  const Rects first = buttons();
  for (const char* step :
       {"OpenClose.Open_Canvas_Panel.genres", "QueRen.Dongzuo_Queren", "Zijianzhuti.lishizhuti_Panel",
        "LiShiZhuTiButton.Clicka[1]", "LiShiZhuTiButton.Queren", "LingGan.SuiJiXingGamename",
        "GameObject_Zong.DanJiGame", "OpenClose.GmaeYinqingXuanze_Button",
        "AIYinQingShowButton.querenxuanze"}) {
    tap(step);
    if (shown("GameObject_Zong.KaiFaYouXi_One")) {
      EXPECT_EQ(buttons(), first) << "after " << step;
    }
  }
  EXPECT_TRUE(data().YesNoGameYinqing);
}

struct PriceCase {
  const char* name;
  std::function<void(PlayerData&)> change;
  const char* slider;
  std::vector<float> values;
};

TEST_F(SteadyLayoutTest, TheReleasePageStaysStillWhileAPriceIsSlid) {
  const auto single_player = [](PlayerData& saved) {
    saved.GamekaifaYesNo = saved.pingfenPanel = true;
    saved.GameXuanze = kSinglePlayer;
    saved.ZhuYaoLeiXing = 1;
    saved.GameLeiXing = saved.LINSHI_MainType = "动作";
    saved.LINSHI_GameName = saved.LINSHI_IPNAME = saved.LINSHI_GAMEIPNAME = "星际探险家";
    saved.LINSHI_SecondType = saved.LINSHI_ZHUTINAME = saved.MyGameZhuTi[0].ZhuTiName;
    saved.LINSHI_Yinqing = saved.AIYinQing[0].AI_YinQingName;
  };
  const PriceCase cases[] = {
      {"adverts", single_player, "HuanYingDu.Guanggaoshoufei", {0, 1, 3, 5, 7, 9, 10, 0}},
      {"buyout",
       [&](PlayerData& saved) {
         single_player(saved);
         saved.Player_BanHao = true;
       },
       "HuanYingDu.MaiDuanshoufei",
       {0, 1, 9, 10, 33, 66, 99, 0}},
      {"in-game purchases",
       [&](PlayerData& saved) {
         single_player(saved);
         saved.GameXuanze = kOnline;
         saved.Player_BanHao = true;
       },
       "GameNeiGou.Shichang",
       {1, 2, 5, 9, 10, 1}},
  };
  for (const PriceCase& each : cases) {
    SCOPED_TRACE(each.name);
    restart_with(each.change);
    tap("GamePingFen.Xiayiye");
    const Rects first = controls_of("GameObject_Zong.Game_Faxing_Panel");
    EXPECT_TRUE(first.contains(each.slider));
    for (const float value : each.values) {
      slide(each.slider, value);
      EXPECT_EQ(controls_of("GameObject_Zong.Game_Faxing_Panel"), first) << "at " << value;
    }
  }
}

}  // namespace
