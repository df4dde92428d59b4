#include "core/registry.h"
#include "production/allocation.h"
#include "production/developer_pick.h"
#include "scenes/kit/kit.h"
#include "scenes/production/wizard_screens.h"

namespace {

using namespace kit;

constexpr float kPageHeight = 620;

Node aspect(std::string_view icon_name, const Content& name, const Content& held, const Content& figure) {
  const Node control = slider(held, 1, 4, ON(SheJiDaPei::Instance(), Shejizhongdian_Num));
  return white_card({row({icon(icon_name, 60), slider_row(name, figure, control).grow()}).gap(18)}).pad(20, 10);
}

Node design_page(SheJiDaPei& page) {
  return column({
      aspect("skill_art", "美术", into(page.Meishu), into(page.Meishu_Num)),
      aspect("story", "剧情", into(page.Juqing), into(page.Juqing_Num)),
      aspect("gameplay", "技巧", into(page.Jiqiao), into(page.Jiqiao_Num)),
      aspect("music", "音乐", into(page.Yinyue), into(page.Yinyue_Num)),
      note("每种类型都有最合适的搭配。上次猜中的数值会标在括号里。"),
      note("别忘了到「引擎能力」里分配科技点，它对质量影响很大。").colour(kRed).shown_if([&page] {
        return page.Cehuashuiping->value() == 0 && page.Daimashuiping->value() == 0;
      }),
  }).gap(12);
}

Node ability(const ModuleLook& look, const Content& held, const Content& figure, const Action& changed,
             const Content& cap, const Content& effect) {
  return white_card({row({
      icon(look.icon, 60),
      column({
          slider_row(look.name, figure, slider(held, 0, 1, changed)),
          row({caption(cap).colour(kAvailableBlue).bold().grow(), caption(effect)}),
      }).gap(0).grow(),
  }).gap(18)}).pad(20, 12);
}

Node ability_page(SheJiDaPei& page) {
  auto& shared = registry();
  return column({
      card({figure_row("tech", "可用科技点", into(page.KeYongJiNengDian_Num))}),
      ability(kGraphicsLook, into(page.Cehuashuiping), into(page.Cehuashuiping_Num),
              ON(page, Cehuashuiping_Nenglifenpei_Num), into(shared.tuxingyinxiaoLevelUp), into(page.fans)),
      ability(kPhysicsLook, into(page.Daimashuiping), into(page.Daimashuiping_Num),
              ON(page, Daimashuiping_Nenglifenpei_Num), into(shared.wulipengzhuagnLevelUp),
              into(page.xiaoliang).saying("游戏销量+0%")),
      ability(kNetworkLook, into(page.Yinqingshuiping), into(page.Yinqingshuiping_Num),
              ON(page, Yinqingshuiping_Nenglifenpei_Num), into(shared.wangluoyinqingLevelUp), ""),
      note("把引擎的能力分配满，游戏质量会大幅提高。"),
  }).gap(12);
}

Node developer_page(XuanzeYuanGong& pick) {
  const auto is_picked = [&pick] { return !pick.Name->text().empty(); };
  return column({
      framed(into(pick.Yuangongtupian), 200, kCard),
      column({
          row({heading(into(pick.Name)), label(into(pick.Jibie)), label(into(pick.nenglizhi))})
              .gap(24).align(kCentre, kCentre),
          card({label(into(pick.shuoming1)), label(into(pick.shuoming2))}).centred(),
      }).shown_if(is_picked),
      note("创建公司后，可以请一名空闲的员工负责开发，提高游戏质量。不选也没关系，由你亲自开发。")
          .font(kBodyText).shown_if([is_picked] { return !is_picked(); }),
      blue("选择员工", ON(pick, YuangongPanel)),
  }).gap(20).align(kStretch, kCentre);
}

void developer_list(XuanzeYuanGong& pick) {
  dialog("选择员工", into(pick.YuangongxuanzePanel), {
      scroll({rows(into(pick.SlotLista), "没有空闲的员工", [](int order) {
        return tap_area({staff_card(false)}, ON(XuanzeyuangongButton::Instance(), XuanzhongYuangong, order));
      })}),
  });
}

Node cost(std::string_view icon_name, const Content& price, const Content& held) {
  return white_card({row({icon(icon_name), column({strong(price), caption(held)}).gap(0).grow()})}).pad(18, 10);
}

}  // namespace

void build_allocation_screen() {
  auto& page = SheJiDaPei::Instance();
  auto& pick = XuanzeYuanGong::Instance();
  OpenClose& opener = panel_switch();
  opener.Open_YincangPanel = page.ShejiDapei_Panel;
  opener.Xuanzeyuangong = panel("developer_page");
  opener.shejizhongdian = page.Shejizhongdian_Panel;
  opener.yinqingsheji = page.Yinqingsheji_Panel;

  const Node design = tab("设计重点", into(page.design_tab)).on_tap(ON(opener, OpenNenglifenpei));
  const Node abilities = tab("引擎能力", {}).id("abilities_tab").on_tap(ON(opener, OpenNenglifenpei));
  const Node developer = tab("开发员工", {}).on_tap(ON(opener, OpenYincangPanel));
  const Content project = live([] { return cat("《", record().LINSHI_GameName, "》 ", record().GameLeiXing); });
  dialog("设计搭配", into(page.ShejiDapei_Panel).also(into(registry().ShejiDapei_Panel)), {
      strong(project).centred(),
      tabs({design, abilities, developer}),
      stack({
          page_of(design, design_page(page).as(into(page.Shejizhongdian_Panel))),
          page_of(abilities, ability_page(page).as(into(page.Yinqingsheji_Panel))),
          page_of(developer, developer_page(pick).as(into_panel("developer_page"))),
      }).min_height(kPageHeight),
      even_row({
          cost("inspiration", into(page.linggan), live([] { return cat("现有", record().Player_LingGan); })),
          cost("stamina", into(page.Tili), live([&page] {
            return cat("现有", record().Player_TiLi, page.xiayibu->interactable() ? "" : "，先去睡一觉");
          })),
      }),
      primary("完成立项", ON(page, SheJiDaPei_Go)).as(into(page.xiayibu)),
  });
  developer_list(pick);

  home_card(into_panel("allocation_card"), {
      row({
          icon("new_game", 56),
          column({strong(project), caption("已立项，还没有开始开发")}).gap(0).grow(),
          small(primary("继续", ON(opener, OpenNenglifenpei).suffixed("resume"))),
      }),
  }).shown_if([] { return registry().project_awaits_start; });
}
