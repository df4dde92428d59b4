// A whole career, from the login screen and an empty data folder, by taps alone. The record is only read.

#include "support/game_test.h"

namespace {

class CareerTest : public GameTest {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp().
  CareerTest() { options.starts_in_menu = true; }

  /// Lets time pass, answering whatever comes up, until the condition holds.
  void live_until(const std::function<bool()>& condition) {
    // The condition is checked before any time passes, so one that already holds costs nothing.
    // More than 3,000 seconds without it throws, which GoogleTest reports as a failure instead of
    // looping on.
    for (int seconds = 0; !condition(); seconds += 2) {
      if (seconds > 3000) throw std::runtime_error("lived in vain");
      wait(2);
      answer_interruptions();
    }
  }

  void answer_interruptions() {
    // Loops because closing one interruption can leave another. Defence and bill are recognised by
    // their buttons; any other pause is taken to be the score, and the agent is declined.
    while (engine::time_scale() == 0) {
      if (tappable("HeikeGongji.QuedingxuanzeButton")) {
        tap("HeikeGongji.QuedingxuanzeButton");
      } else if (tappable("ZhangDan.Putongfukuan")) {
        tap("ZhangDan.Putongfukuan");
        ++bills_paid;
      } else {
        tap({"Faxingshang.Xuanzefaxingshang", "Faxingshang.Decline"});
      }
    }
  }

  void register_and_start() {
    tap("Zhanghaodenglu.denlgu");
    // Login and registration both go through the cloud, so the next tap has to wait for the
    // answer.
    wait_for_cloud();
    for (const auto& [field, typed] : {std::pair{"nickname", "小舟"},
                                       {"password", "secret1"},
                                       {"year", "1999"},
                                       {"month", "1"},
                                       {"day", "2"}})
      type(cat("AccountForm.", field), typed);
    tap("AccountForm.Submit");
    wait_for_cloud();
    tap("Zhanghaodenglu.qiehuanchangjing");
  }

  void rest() {
    // Food comes first, then sleep. Each loop repeats until the record reaches its mark, so it
    // depends on the purchase or the sleep raising the value.
    while (data().Player_Baofu < 70) {
      tap({"ShopingQiehuan.Open_ShopPanel", "ShopGoumaiButton.Goumai[2]", "ShopGoumaiButton.PutongGoumai",
           "close"});
    }
    while (data().Player_TiLi < 60) {
      tap("PlayerXinXi.Shuijiao");
      live_until([] { return !data().Player_Sleep; });
    }
  }

  void find_inspiration() {
    rest();
    tap_text("地图");
    tap({"LingGanHuoQu.LingGan_Panel", "LingGanHuoQu.KaishiZhixing"});
    wait(2);
    tap("LingGanHuoQu.GuanggaoZhixing");
    watch_advert();
    tap({"OpenClose.Close_Canvas_Panel.LingGanHuoQu.LingGanPanel", "Tiyuguan.Close_Ditupanel"});
  }

  /// Makes an action game with the ideal design, and leaves it on the release page.
  void develop(std::string_view mode, int kind) {
    // Rest follows the search for inspiration, so the game begins with energy whatever the trip
    // used up.
    if (data().Player_LingGan < 25) find_inspiration();
    rest();
    tap("AIYinQingJiSuan.OpenYinQing_Panel");
    const char* rent = kind == kOnline ? "AIYinQingJiSuan.WangluoYinQing_ZuYong_Button"
                                       : "AIYinQingJiSuan.DanjiYinqing_ZuYong_Button";
    // The engine may still be rented from an earlier game, and then the button cannot be tapped.
    if (tappable(rent)) tap(rent);
    tap({"close", "OpenClose.KaifaGame", mode, "GameObject_Zong.Kaifafangshi_Xiayibu"});
    // The mode tapped above has set KaiFaFangShi. A sequel must also name its predecessor, here
    // the first work on the list.
    if (data().KaiFaFangShi == kSequel)
      tap({"Zijianzhuti.lishizuopin_Panel", "LiShiZhuTiButton.Click[0]", "LiShiZhuTiButton.Queren_Zuopin"});
    tap({"OpenClose.Open_Canvas_Panel.genres", "QueRen.Dongzuo_Queren", "Zijianzhuti.lishizhuti_Panel",
         "LiShiZhuTiButton.Queren", "LingGan.SuiJiXingGamename",
         kind == kOnline ? "GameObject_Zong.WangLuoGame" : "GameObject_Zong.DanJiGame",
         "OpenClose.GmaeYinqingXuanze_Button", "AIYinQingShowButton.querenxuanze", "tianjia.tianjiazhuti"});
    slide("SheJiDaPei.Meishu", 2);
    slide("SheJiDaPei.Jiqiao", 4);
    slide("SheJiDaPei.Yinyue", 2);
    // The two sliders below are on this tab, so it has to be opened before they are moved.
    tap("abilities_tab");
    slide("SheJiDaPei.Cehuashuiping", 1);
    slide("SheJiDaPei.Daimashuiping", 1);
    tap({"SheJiDaPei.SheJiDaPei_Go", "Yanfajindu.KaifaGameGo"});
    // Waits through live_until, so an attack or a bill that stops the clock during development is
    // answered.
    live_until([] { return !data().GameChanshengBug; });
    tap("Yanfajindu.GuagngaoXiufu");
    watch_advert();
    while (data().LINSHI_GuanggaoPingfen < 60) {
      tap("GameObject_Zong.GuanggaoJiaPingfen");
      watch_advert();
    }
    tap("GamePingFen.Xiayiye");
  }

  void tap_those_in_reach(std::initializer_list<std::string_view> outlets) {
    // What can be tapped depends on the progress of the career, so the rest is passed over.
    // Callers put the confirm button last, after the choices it confirms.
    for (const std::string_view outlet : outlets)
      if (const std::string id = cat("XuanZeFaXingShang.", outlet); tappable(id)) tap(id);
  }

  void release_and_sell_out() {
    tap("GameObject_Zong.Xuanzefaxing");
    tap_those_in_reach({"Faxingshang1_No", "faxingshang2_No", "faxingshang3_No", "FaXingShang_xuanze"});
    tap("GameObject_Zong.XuanzePingtai");
    tap_those_in_reach({"PingTai1", "PingTai2", "PingTai3", "Fabupingtai_Xuanze"});
    // An online game earns through in-game offers and a single-player game through the advert
    // price, so each kind has its own control.
    data().GameXuanze == kOnline ? tap("GameNeiGou.Jinengzhuangbei") : slide("HuanYingDu.Guanggaoshoufei", 3);
    tap_text("立即发布");
    ASSERT_TRUE(data().LiJiFaBu) << toast_text();
    live_until([] { return !data().LiJiFaBu; });
    tap_text("完成");
  }

  void study_action_games_to_level(int level) {
    // One advert per round, with a rest before it, until the level is reached.
    while (data().Player_Dongzuo_Level < level) {
      rest();
      tap_text("学习");
      tap_text("动作");
      tap("StudyShengji.Guanggaoshengji");
      watch_advert();
      tap({"OpenClose.Close_Canvas_Panel.StudyShengji.Shengjijiemian", "OpenClose.Close_Canvas_Panel.study"});
    }
  }

  void found_a_company_with_servers() {
    tap("GongsiOpen.panduangongsi");
    type("GameObject_Zong.GongsiName", "一间工作室");
    tap_text("创建公司");
    ASSERT_TRUE(data().Gongsi_YesNo) << toast_text();
    tap_text("员工");
    // The first offer is an index into ZhaopinYuangong, and the person is then tapped by name.
    tap_text(data().ZhaopinYuangong[data().Yuangongzhaopin_chushi[0]].name);
    tap({"YuanGongXinXi.Zhaopin", "OpenClose.Close_Canvas_Panel.staff"});
    tap_text("服务器");
    tap_text("安排员工");
    tap({"WangluofuwuqiButton.New_Wangluofuwuqi_Click[0]", "WangluofuwuqiXinxi.Wangluofuwuqi_Queren",
         "OpenClose.Close_Canvas_Panel.server_team", "OpenClose.Close_Canvas_Panel.GongsiOpen.GongsiPanela"});
  }

  void obtain_a_licence() {
    // An application can fail, so it is repeated until the licence is there; each try needs money
    // for the fee.
    while (!data().Player_BanHao) {
      tap_text("申请版号");
      tap("BanHaoShenQing.Guanggaoshenqing");
      watch_advert();
    }
  }

  // Counted in answer_interruptions and read by the test, which has to know that a bill was really
  // paid.
  int bills_paid = 0;
};

TEST_F(CareerTest, FromTheLoginToALicensedOnlineGameAndTheFirstBill) {
  register_and_start();
  tap({"Meirijiangli.MeirijiangliPanel", "Meirijiangli.Guanggaolignqu"});
  watch_advert();
  tap("close");
  study_action_games_to_level(3);

  develop("GameObject_Zong.YuanChuang", kSinglePlayer);
  release_and_sell_out();
  develop("GameObject_Zong.IPYanXu", kSinglePlayer);
  release_and_sell_out();
  // More games are made until there are 1,500 fans. The limit of ten works ends the loop if the
  // fans do not come.
  while (data().Player_Fans < 1500 && data().GameZuoPin.size() < 10) {
    develop("GameObject_Zong.YuanChuang", kSinglePlayer);
    release_and_sell_out();
  }
  // A failed ASSERT leaves just the helper it stands in; this wrapper makes it end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(found_a_company_with_servers());
  develop("GameObject_Zong.YuanChuang", kOnline);
  // Must come before the release, because an online game without a licence is refused.
  obtain_a_licence();
  release_and_sell_out();
  live_until([this] { return bills_paid > 0 && !data().Gongsi_ZhangdanYesNo; });

  // Skips the login screen, so the checks below read the career as it was saved.
  options.starts_in_menu = false;
  restart();
  EXPECT_EQ(data().GameZuoPin[1].GameIpName, data().GameZuoPin[0].GameName);
  EXPECT_EQ(data().GameZuoPin.back().DanjiOrWangluo.str(), "网络游戏");
  EXPECT_GT(data().GameZuoPin.back().GetMoney, 0);
  EXPECT_GT(data().Player_Nashui_Num, 0);
}

}  // namespace
