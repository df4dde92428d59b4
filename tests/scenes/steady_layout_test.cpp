// Nothing moves under a finger that reaches for it: a dialog's frame and cross stay as its tabs switch.

#include <filesystem>

#include "business/factory/factory.h"
#include "core/registry.h"
#include "support/game_test.h"

namespace {

using SteadyLayoutTest = GameTest;

// Opens each dialog of the table, notes where its frame and cross lie on the tab it opens with,
// and compares every tab with that first measure rather than with the tab before, so that small
// shifts can't add up unseen. The rectangles are compared for equality, without slack.
TEST_F(SteadyLayoutTest, ADialogKeepsItsFrameAndItsCrossOnEveryTab) {
  // One row of the table: `change` is made to the record before the restart, `open` leads from the
  // first screen to the dialog, `dialog` is the id it is measured by, and `tabs` are tapped in the
  // order given. The name only tells the rows apart in a failure.
  struct TabbedDialog {
    const char* name;
    std::function<void(PlayerData&)> change;
    std::function<void()> open;
    const char* dialog;
    std::vector<std::string> tabs;
  };
  const auto nothing = [](PlayerData&) {};
  const auto with_company = [](PlayerData& saved) {
    saved.Gongsi_YesNo = true;
    saved.Player_Money = 6e9;
    saved.Yijingzhaopinyuangong(saved.ZhaopinYuangong[10]);
  };
  // Copies the ids into a vector that the returned function owns, for the array behind an
  // initializer_list is gone by the time the function runs. The views themselves point at string
  // literals, which last.
  const auto open_by = [this](std::initializer_list<std::string_view> ids) {
    return [this, ids = std::vector(ids)] {
      for (const std::string_view id : ids) tap(id);
    };
  };
  const auto open_engines = open_by({"AIYinQingJiSuan.OpenYinQing_Panel"});
  const std::vector<std::string> engine_tabs{"AIYinQingJiSuan.own_tab", "AIYinQingJiSuan.rented_tab"};
  // The shop and the backpack have a tab for each kind of furnishing, after one of their own.
  const auto rooms_after = [](std::string_view owner, std::string_view first) {
    // With ShopingQiehuan and waimai this gives ShopingQiehuan.waimai, ShopingQiehuan.jiaju and so
    // on, seven ids with the owner's own tab first.
    std::vector<std::string> tabs{cat(owner, ".", first)};
    for (const char* room : {"jiaju", "diannao", "dianzi", "fangwu", "jiadian", "zhiwu"})
      tabs.push_back(cat(owner, ".", room));
    return tabs;
  };
  const TabbedDialog dialogs[] = {
      {"engines", nothing, open_engines, "AIYinQingJiSuan.YinQingPanelZong", engine_tabs},
      {"engines with an own engine", [](PlayerData& saved) { saved.ZiyanYinqing_YesNo = true; }, open_engines,
       "AIYinQingJiSuan.YinQingPanelZong", engine_tabs},
      {"bank",
       nothing,
       [this] {
         tap_text("地图");
         tap_text("银行");
       },
       "Yinhang.DaikuanPanel",
       {"Yinhang.Yinhangdaikuan", "Yinhang.Yinhangdating"}},
      {"gym",
       nothing,
       [this] {
         tap_text("地图");
         tap("Tiyuguan.Open_Tiyuguan");
       },
       "Tiyuguan.TiyuguanPanel",
       {"Tiyuguan.Quanji", "Tiyuguan.Yaling"}},
      {"shop", nothing, open_by({"ShopingQiehuan.Open_ShopPanel"}), "ShopingQiehuan.Shop_Panel",
       rooms_after("ShopingQiehuan", "waimai")},
      {"backpack", nothing, open_by({"BeiBaoQieHuan.Open_DaojuPanel"}), "BeiBaoQieHuan.Beibao_Panel",
       rooms_after("BeiBaoQieHuan", "Daoju")},
      {"rankings",
       nothing,
       open_by({"PaiHangBang_Button.Open_Paihangbang"}),
       "PaiHangBang_Button.PaihangbangPanel",
       {"PaiHangBang_Button.GamePaihang_Pingfen", "PaiHangBang_Button.GamePaihang_shouyi",
        "PaiHangBang_Button.GamePaihang_IP", "PaiHangBang_Button.GongsiPaihang", "players_tab",
        "YunPaihang.YunPaihangbang_Laolai", "YunPaihang.YunPaihangbang_Rongyu", "YunPaihang.YunPaihangbang",
        "PaiHangBang_Button.GamePaihang"}},
      {"study",
       nothing,
       open_by({"OpenClose.Open_Canvas_Panel.study"}),
       "study",
       {"StudyQieHuan.jiesuofenlei", "StudyQieHuan.zhuanyejishu", "StudyQieHuan.Gameleixing"}},
      {"works",
       nothing,
       open_by({"ZuoPinPanel.GameZuoPing_Panel"}),
       "works",
       {"ZuoPinPanel.Lirunpaixu", "ZuoPinPanel.Timepaixu"}},
      {"help",
       nothing,
       open_by({"OpenClose.Open_Canvas_Panel.help"}),
       "help",
       {"PlayerXinXi.ShuzhishuomingButton", "PlayerXinXi.CaozuoshuomingButton"}},
      {"staff",
       with_company,
       [this] {
         tap("GongsiOpen.panduangongsi");
         tap_text("员工");
       },
       "staff",
       {"YuanGongXinXi.yuangongguanli_Button", "YuanGongXinXi.yuangongzhaopin_Button"}},
      {"factory",
       with_company,
       [] { GameGongChang::Instance().OpenGamegongchang(); },
       "GameGongChang.GameGongChang_Panel",
       {"GameGongChang.OpenXuanzeyouxiPanel", "DingDan.GameDingdanButton", "DingDan.Zizhufaxing",
        "GameGongChang.OpenGamejiagongPanel", "Gamejiagong_Toggle.huangjinbanButton",
        "Gamejiagong_Toggle.diancangbanButton", "Gamejiagong_Toggle.xinpianButton",
        "Gamejiagong_Toggle.bianchengqiButton", "Gamejiagong_Toggle.kadaiButton",
        "Gamejiagong_Toggle.Biaozhunban", "GameGongChang.OpenShebeicailiaoPanel",
        "Shebeicailiao_Toggle.suliaobanButton", "Shebeicailiao_Toggle.ChazuoButton",
        "Shebeicailiao_Toggle.DianrongdianzuButton", "Shebeicailiao_Toggle.WupinButton",
        "Shebeicailiao_Toggle.guangkeji_Toggle", "GameGongChang.Gameshoumai"}},
      {"allocation",
       [](PlayerData& saved) {
         // The page is opened by a call and not by taps, so the choices about the game are put
         // into the record beforehand.
         saved.GameXuanze = kSinglePlayer;
         saved.ZhuYaoLeiXing = 1;
         saved.LINSHI_GameName = "星际探险家";
       },
       [] { registry().Shejidapeiyemian(); },
       "SheJiDaPei.ShejiDapei_Panel",
       {"abilities_tab", "OpenClose.OpenYincangPanel", "SheJiDaPei.design_tab"}},
      {"publishers",
       [](PlayerData& saved) {
         // With these flags the evaluation page waits after the restart, and the first of the two
         // taps below is made there.
         saved.GamekaifaYesNo = saved.pingfenPanel = saved.Player_BanHao = true;
         saved.GameXuanze = kSinglePlayer;
         saved.LINSHI_GameName = "星际探险家";
       },
       open_by({"GamePingFen.Xiayiye", "GameObject_Zong.Xuanzefaxing"}),
       "GameObject_Zong.FaXingShang_Panel",
       {"XuanZeFaXingShang.BanHao_Yes", "XuanZeFaXingShang.BanHao_No"}},
      // Last, as it starts in the menu from then on, logged out.
      {"account",
       [this](PlayerData&) {
         // Reaches past the record: restart_with runs this before it builds the new driver, which
         // is handed the options as changed here.
         options.starts_in_menu = true;
         std::filesystem::remove(folder.path() + "/login");
       },
       open_by({"Zhanghaodenglu.denlgu"}),
       "account",
       {"account.log_in_tab", "AccountForm.registering"}},
  };
  // The rows play on in one data folder, and restart_with saves each change, so changes add up.
  // The row of engines without an own engine has to come before the one that sets
  // ZiyanYinqing_YesNo, and the factory row runs with_company on a save that already had it for
  // the staff.
  for (const TabbedDialog& each : dialogs) {
    SCOPED_TRACE(each.name);
    restart_with(each.change);
    each.open();
    // Answers from the cloud may still change the page, so the measure waits for them.
    wait_for_cloud();
    const auto first = frame_and_cross(each.dialog);
    for (const std::string& tab : each.tabs) {
      tap(tab);
      wait_for_cloud();
      EXPECT_EQ(frame_and_cross(each.dialog), first) << tab;
    }
  }
}

}  // namespace
