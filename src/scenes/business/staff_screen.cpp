/*
 * Builds the staff dialog, with a hiring page and a management page under two tabs that share one
 * handler, and a live head count beside them. Both pages are built at once and bound to panels of
 * the YuanGongXinXi singleton. A tap passes on the card's number or position, and the card frames,
 * the hiring terms and the pay card read the selection back from the record through callbacks. No
 * selection is stored here, so the record is the one place to change it.
 */
#include "business/company.h"
#include "business/hiring.h"
#include "core/staff.h"
#include "scenes/business/company_screens.h"
#include "scenes/kit/kit.h"

namespace {

using namespace kit;

/// Cards are rebuilt often, so each takes its frame from the selection in the record.
Node framed_while(Node card, std::function<bool()> selected) {
  // The toggle is set from `selected` each time the watcher runs, so a rebuilt card gets its frame
  // back without a new tap. The callback is captured by value because the watcher outlives this
  // call.
  return card.watch([selected](ui::Widget& self) { self.as<ui::Toggle>().set_on_quietly(selected()); });
}

Node candidate_card(int number) {
  const Node stamp = picture(named("禁止招聘图"), 140, 140).floating(kStart, kCentre, {18, 0});
  return framed_while(selectable({}, staff_card().add(stamp)).on_tap(ON(Yuangong_Button::Instance(), click, number)),
                      [number] { return record().yuangongzhaopin_dangqianxuanze == number; });
}

// Someone counts as selected only when the _Num field is not negative and the list still has an
// entry for the selected position. With _Num at -1 the first test fails and the list is not
// consulted.
bool employee_is_selected() {
  return record().yuangongguanli_dangqianxuanze_Num >= 0 &&
         record().Guangliyuangong.has(record().yuangongguanli_dangqianxuanze);
}

Node employee_card(int position) {
  const auto& employee = record().Guangliyuangong[position];
  Node card = staff_card();
  if (employee.yuangong_Gongzuo_Yesno) {
    // Marketing and server work have labels of their own, and every other job title gets the
    // general one.
    const char* job = employee.jobTitle == kMarketingJob ? "营销中" : employee.jobTitle == kServerJob ? "运维中" : "工作中";
    card.add(badge(job, kDark).floating(kEnd, kCentre, {-22, 6}));
  }
  return framed_while(selectable({}, card, ON(Yuangongguanli_Button::Instance(), Yuangongguanli_Click, position)),
                      [position] {
                        // Comparing positions is not enough: with _Num at -1 and the position
                        // still 0, the first card would be framed though nobody is selected.
                        return employee_is_selected() && record().yuangongguanli_dangqianxuanze == position;
                      });
}

std::string hiring_terms() {
  const auto& catalogue = record().ZhaopinYuangong;
  const int number = record().yuangongzhaopin_dangqianxuanze;
  // The order matters, as `catalogue[number]` is read only once `has(number)` holds. A candidate
  // whose yuangong_Yesno is set brings up the prompt too, as if nobody were chosen.
  if (!catalogue.has(number) || catalogue[number].yuangong_Yesno) return "点击卡片选择应聘者";
  return cat("将招聘「", catalogue[number].name, "」，月薪 ", grouped(catalogue[number].yuangong_gongzi));
}

// The salary slider starts with the range 0 to 0, and its card shows only while the maximum is
// above 0, so the card stays hidden until the slider is given a real range.
Node recruitment_page() {
  auto& staff = YuanGongXinXi::Instance();
  auto& cards = Yuangong_Button::Instance();
  return column({
      scroll({rows(into(staff.SlotList), "暂时没有应聘者，刷新试试", candidate_card).gap(0)}).grow(),
      card({
          row({strong(into(staff.Name)).grow(), strong(into(staff.gongzuonengli))}),
          row({
              caption("薪资参考"),
              slider(into(cards.salary_slider), 0, 0, ON(cards, Zhaoping_Tuodongtiao)).grow(),
              label(into(cards.salary_text)).flush_right().width(116),
          }),
      }).gap(0).pad(20, 8).shown_if([&cards] { return cards.salary_slider->max() > 0; }),
      strong(live(hiring_terms)).font(24).centred(),
      button_row({
          plain(cat("刷新 ￥", kRefreshCost), ON(staff, Yuangongzhaopin)).as(into(staff.Shuaxin_Button)),
          advert("高级刷新", ON(staff, GuanggaoShuaxinZhaopin)),
          primary("招聘", ON(staff, Zhaopin)),
      }).font(24),
  }).gap(8).grow().as(into(staff.Yuangongzhaopin_Panel));
}

Node management_page() {
  auto& staff = YuanGongXinXi::Instance();
  auto& cards = Yuangongguanli_Button::Instance();
  return column({
      scroll({rows(into(staff.SlotLista), "还没有员工，先去招聘吧", employee_card, {.one_of = true}).gap(0)}).grow(),
      card({
          row({heading(into(staff.Yuangongguanli_Name)).grow(), label(into(staff.Yuangongguanli_Nenglizhi)),
               label(into(staff.Yuangongguanli_Gongzi))}),
          button_row({
              plain(into(cards.Jianxin), ON(staff, Yuangong_Jianxin)),
              green(into(cards.Jiaxin), ON(staff, Yuangong_Jiaxin)),
          }),
      }).shown_if(employee_is_selected),
      row({note("选中员工后可以调薪或开除；加薪会提高能力值。").grow(), danger("开除", ON(staff, kaichu)).width(190)}),
  }).grow().as(into(staff.Yuangongguanli_Panel));
}

}  // namespace

void build_staff_screen() {
  auto& staff = YuanGongXinXi::Instance();
  const Action switch_tab = ON(staff, Qiehuanyuangongguanli_yuangongzhaopin);
  const auto head_count = [] { return cat("员工 ",
      out_of(record().Yuangong_Yijingzhaopin, record().Gongsi_Yuangongshagnxian)); };
  // The names given to `into_panel` and `panel` must match, since the close action finds the
  // dialog by name.
  dialog("员工", into_panel("staff"), {
      row({
          tabs({
              tab("招聘", into(staff.yuangongzhaopin_Button), switch_tab),
              tab("管理", into(staff.yuangongguanli_Button), switch_tab),
          }).grow(),
          pill("staff", live(head_count)).width(180),
      }),
      recruitment_page(),
      management_page(),
  }, {.tall = true, .on_close = closes(panel("staff")) + ON(GongSiXinXi::Instance(), GongsiXinxiGengxinHanshu)});
}
