#include "production/own_engine.h"
#include "scenes/kit/kit.h"
#include "scenes/production/wizard_screens.h"
#include "scenes/production/workshop_screens.h"

namespace {

using namespace kit;

constexpr std::string_view kEnginePicture = "SuCai5/引擎2";
constexpr ui::Color kNearBlack = ui::Color::hex(0x1C1210);  ///< Both white and red read well on it.

/// The engine page stands where the unlock panel stood. Both follow it while the tab is hidden too, as the
/// dialog keeps room for the tab's page.
bool has_own_engine() { return record().ZiyanYinqing_YesNo; }

Node unlock_panel(ZiYanYinQing& own) {
  const auto server = [] { return record().Gongsi_Wangluofuwuqi_YESNO ? "已搭建" : "未搭建"; };
  return column({
      picture(kEnginePicture, 180, 180).at(kCentre, kStart),
      paragraph("研发自己的引擎：不用再付租金，其他公司用它做游戏还要付给你提成。"),
      input(into(own.ZiyanyinqingName), "给引擎起个名字", 10),
      card({
          figure_row("money", "研发费用", grouped(ZiYanYinQing::kUnlockPrice)),
          figure_row("server", "公司网络服务器", live(server)),
      }),
      purse_row(),
      primary("解锁自研引擎", ON(own, JiesuoZiyanyinqing_Button)),
  }).as(into(own.JiesuoYanjiu_Panel)).shown_if([] { return !has_own_engine(); });
}

Node module_card(const ModuleLook& look, const Content& level, const Content& progress, const Action& open) {
  return card_button({icon(look.icon, 56), strong(look.name).centred(), label(level).centred(), bar(progress, kBlue)},
                     open).pad(14);
}

Node engine_page(ZiYanYinQing& own) {
  const auto levels = [] {
    const auto& engines = record().AIYinQing;
    return cat("总等级 ", engines[kOwnEngine].AI_YinQing_DanJi_LEVEL, " · 网络引擎 ",
               engines[kOnlineEngine].AI_YinQing_DanJi_LEVEL);
  };
  return column({
      card({
          row({
              picture(kEnginePicture, 110, 110),
              column({heading(into(own.ZIYANYINQINGNAMETEXT)), label(live(levels)), caption("点击模块进行研究")})
                  .gap(2).grow(),
          }),
          even_row({
              module_card(kGraphicsLook, into(own.Tuxingyinxiao_Level), into(own.graphics_bar),
                          ON(own, Tuxingyinxiao_Panel)),
              module_card(kPhysicsLook, into(own.Wulipengzhuang_Level), into(own.physics_bar),
                          ON(own, Wulipengzhuang_Panel)),
              module_card(kNetworkLook, into(own.Wangluoyinqing_Level), into(own.network_bar),
                          ON(own, Wangluoyinqing_Panel)),
          }).gap(10),
      }).pad(18),
      white_card({
          // A lead beyond the odds table writes no text, and always wins the licence.
          slider_row(into(own.MeiyueJiage), into(own.Zuyonggailv).saying("被租用概率100%"),
                     slider(into(own.JiageShezhi), 0, 1, ON(own, Jiagetuodongtiao))),
          note("总等级比网络引擎高得越多、提成越低，越容易被其他公司租用。"),
      }),
      card({row({
          column({strong(into(own.MeiyueShouyou)).font(28), label(into(own.Gameshiyongliang))}).gap(2).grow(),
          small(green("提取收益", ON(own, Tiqushouyi))),
      })}),
  }).shown_if(has_own_engine);
}

Node cost_row(std::string_view icon_name, const Content& cost) {
  return row({icon(icon_name), strong(cost).font(28).grow()});
}

void research_dialog(ZiYanYinQing& own) {
  const auto level = [](const Content& name, const Content& figure) {
    return column({heading(figure), caption(name)}).gap(0).centred().grow();
  };
  dialog("研究引擎模块", into(own.Yanjiu_Panel), {
      white_card({row({
          level(into(own.YanjiuYinqingPanel_Text1), into(own.YanjiuYinqing_Level1)),
          icon("chevron"),
          level(into(own.YanjiuYinqingPanel_Text2), into(own.YanjiuYinqing_Level2)),
      })}).pad(20, 24),
      card({
          caption("研究消耗").colour(kSand),
          cost_row("money", into(own.XiaohaoMoney)),
          cost_row("stamina", into(own.Xiaohaotili)),
          cost_row("tech", into(own.Xiaohaokejidian)),
      }).fill(kNearBlack),
      purse_row(),
      strong(live([&own] { return std::string(own.Hindrance()); })).colour(kRed).centred()
          .shown_if([&own] { return !own.Hindrance().empty(); }),
      primary("开始研究", ON(own, Button_Level)),
  });
}

}  // namespace

void build_own_engine_screen() {
  auto& own = ZiYanYinQing::Instance();
  PanelRef(panel("own_engine_page"))->add(column({unlock_panel(own), engine_page(own)}).widget());
  research_dialog(own);
}
