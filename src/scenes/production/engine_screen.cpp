#include "production/rented_engines.h"
#include "scenes/kit/kit.h"
#include "scenes/production/wizard_screens.h"

namespace {

using namespace kit;

Node module_button(const ModuleLook& look, const Content& hint, const Action& open) {
  return card_button({icon(look.icon, 56), strong(look.name).centred(), strong(hint).font(kSmallText).centred()}, open)
      .gap(2).pad(10, 14);
}

Node engine_card(std::string_view path, const Content& name, const Content& remark, const Content& fee,
                 const Node& rent, const Nodes& modules) {
  return card({
      row({
          picture(path, 120, 120),
          column({heading(name), label(fee), caption(remark)}).gap(2).grow(),
          Node(rent).width(160),
      }),
      even_row(modules).gap(10),
  }).gap(14).pad(18);
}

Node rented_page(AIYinQingJiSuan& engines) {
  return column({
      engine_card("SuCai5/引擎1", "单机引擎", "每次租用15天", into(engines.Danjiyinqing_Money),
          primary(into(engines.DanjiYinqingZuyong_Text), ON(engines, DanjiYinqing_ZuYong_Button))
              .as(into(engines.Danjiyinqingzuyong_Button)),
          {
              module_button(kGraphicsLook, into(engines.Danjiyinqing_Tuxingyinxiao_Text),
                            ON(engines, Tuxingyinxiao_Panel)),
              module_button(kPhysicsLook, into(engines.Danjiyinqing_Wulipengzhuang_Text),
                            ON(engines, WuliPengzhuang_Panel)),
          }),
      engine_card("SuCai5/引擎2", "网络引擎", "15天，需要公司服务器", into(engines.Wangluoyinqing_Money),
          primary(into(engines.WangluoYinqingZuyong_Text), ON(engines, WangluoYinQing_ZuYong_Button))
              .as(into(engines.Wangluoyinqingzuyong_Button)),
          {
              module_button(kGraphicsLook, into(engines.WangluoYinqing_Tuxingyinxiao_Text),
                            ON(engines, WangluoYinQing_Tuxingyinxiao_Panel)),
              module_button(kPhysicsLook, into(engines.WangluoYinqing_Wulipengzhuang_Text),
                            ON(engines, WangluoYinQing_WuliPengzhuang_Panel)),
              module_button(kNetworkLook, into(engines.WangluoYinqing_wangluotongxin_Text),
                            ON(engines, WangluoYinQing_Wangluo_Panel)),
          }),
      note("引擎每25天会出现新技术。学会之后，开发时可以分配更多能力点，但租金也会上涨。"),
  });
}

void study_dialog(AIYinQingJiSuan& engines) {
  dialog("学习引擎技术", into(engines.YinQingShengji_Level_Panel), {
      row({heading(into(engines.module_name)).grow(), label(into(engines.yinqingzuixindengji))}),
      white_card({row({
          heading(into(engines.Yinqingshengji_LevelPanel_jinenglevel1)).centred().grow(),
          icon("chevron"),
          heading(into(engines.Yinqingshengji_LevelPanel_jinenglevel2)).centred().grow(),
      })}).pad(20, 30),
      card({
          figure_row("money", "学费", into(engines.XiaohaoMoney)),
          figure_row("tech", "科技点", cat(AIYinQingJiSuan::kStudyTechPoints)),
      }),
      primary("学习", ON(engines, YinQing_Shengji)),
  });
}

}  // namespace

void build_engine_screen() {
  auto& engines = AIYinQingJiSuan::Instance();
  dialog("游戏引擎", into(engines.YinQingPanelZong), {
      tabs({
          tab("租用引擎", into(engines.rented_tab), ON(engines, Zuyong_Ziyan_Button)),
          tab("自研引擎", into(engines.own_tab), ON(engines, Zuyong_Ziyan_Button)),
      }),
      room_for({
          rented_page(engines).as(into(engines.rented_page)),
          column({}).as(into_panel("own_engine_page").also(into(engines.own_page))).hidden(),
      }),
  });
  study_dialog(engines);
}
