// The factory's sales and orders, and the settings that turn an order into a deal.

#include "business/factory/editions.h"
#include "business/factory/factory.h"
#include "business/factory/orders.h"
#include "scenes/business/factory_screens.h"
#include "scenes/kit/kit.h"

namespace {

using namespace kit;

Node line(std::string_view icon_name, const Content& text) {
  return row({icon(icon_name, 32), label(text).font(kSmallText).grow()}).gap(6);
}

// The row is a template for the deal with the number order, which is handed to both buttons. The
// strings given to named are names for finding the widgets and not their texts, so they must stay
// in step with the code that fills the row.
Node deal_row(int order) {
  auto& buttons = GameXiajia::Instance();
  Node sold = column({}).gap(2).grow();
  // One line per edition, named after the edition with 卖出 added, so a new entry in kEditions gets
  // its line here without further work.
  for (const Edition& edition : kEditions) sold.add(line(edition.icon, named(cat(edition.name, "卖出"))));
  return white_card({
      row({
          framed(named("员工贴图"), 110, kCard),
          column({strong(named("游戏名字")), caption(named("开发商")), caption(named("分配流量"))}).gap(2).grow(),
          column({icon("heat"), strong(named("热度NUM")), caption("热度")}).gap(0).centred(),
      }),
      row({
          sold,
          column({
              small(advert("增加热度", ON(buttons, Zengjiaredu, order))),
              small(plain("下架", ON(buttons, Gamexiajia, order))),
          }).gap(8),
      }),
  });
}

// A tap joins two actions. Only CanshushezhiPanel is given the row's number; XuanzeDingdan gets no
// argument and cannot tell from the call which order was tapped.
Node order_row(int order) {
  return card_button({row({
      picture(named("级别"), 100, 100),
      column({
          row({strong(named("游戏名称")).font(28).grow(), label(named("质量分")).font(kSmallText)}),
          row({caption(named("游戏厂商")).grow(), caption(named("利润分成"))}),
          caption(named("要求")),
      }).gap(2).grow(),
      icon("chevron", 32),
  })}, ON(GameGC_XZYuangong::Instance(), CanshushezhiPanel, order) + ON(DingDan_Button::Instance(), XuanzeDingdan));
}

// Both promotions of a grade share one price, so the same sum appears on the two options. They are
// not grouped with one_of, so nothing here stops a player from ticking both. Each has its own
// handler for that reason.
Node promotion_pair(int grade, const Content& first, const Action& first_changed, const Content& second,
                    const Action& second_changed) {
  const auto& pair = GameGC_XZYuangong::Promotions(grade);
  const auto promotion = [&pair](const Content& held, std::string_view name, const Action& changed) {
    return option(held, {row({tick_box(), column({strong(name), caption("￥" + grouped(pair.price))}).gap(0).grow()})},
                  changed).pad(18, 10);
  };
  return even_row({
      promotion(first, pair.first_name, first_changed),
      promotion(second, pair.second_name, second_changed),
  });
}

// The chosen number may have no entry in the order list, for instance when there are no orders.
// The test with has comes first, so the title is then empty and the list is not read.
std::string chosen_order() {
  const auto& orders = record().GameGCDingDan;
  const int chosen = record().DangqianxuanzeZuopin;
  return orders.has(chosen) ? cat("《", orders[chosen].GameName, "》需求:", orders[chosen].Xuqiubanben) : "";
}

}  // namespace

// The three edition icons are picked by position and paired by hand with the standard, gold and
// collector's counts. Reordering kEditions would put the wrong icon beside a count, and a fourth
// edition would not appear here, unlike in deal_row.
Node factory_sales_page() {
  auto& factory = GameGongChang::Instance();
  return column({
      card({
          row({icon("dollar", 52), heading(into(factory.Money)).grow(), small(green("提现", ON(factory, Tixian)))}),
          grid(2, {
              line(kEditions[0].icon, into(factory.Biaozhunkadai)), line("album", into(factory.Yinyueji)),
              line(kEditions[1].icon, into(factory.Huangjinkadai)), line("badge", into(factory.Huizhang)),
              line(kEditions[2].icon, into(factory.Diancangkadai)), line("traffic", into(factory.Shengyuliuliang)),
          }).gap(8),
      }),
      strong(into(factory.DangqianshangjiaGame)),
      scroll({rows(into(factory.SlotLista), "还没有上架的游戏。到「选择游戏」里接一个订单吧。", deal_row)}),
  }).grow();
}

// The first tab leads to a fixed text without any data. The orders are rows of SlotLista, each
// built by order_row from its number.
Node factory_orders_page() {
  auto& orders = DingDan::Instance();
  return column({
      tabs({
          tab("自主发行", into(orders.Zizhufaxing)).on_tap(ON(orders, ZiZhuFaxingButton)),
          tab("接取订单", {}).on_tap(ON(orders, GameDingdanButton)),
      }),
      column({
          icon("order", 140),
          paragraph("工厂目前只为其他厂商的游戏发行卡带。\n点上方的「接取订单」看看吧。").colour(kFaintInk).centred(),
      }).pad(20, 120).as(into(orders.Zizhufaxing_Panel)),
      scroll({rows(into(orders.SlotLista), "暂时没有订单。其他厂商每发布一款游戏，就会来一个订单。", order_row)})
          .as(into(orders.Dingdan_Panel)),
  }).grow();
}

// The dialog is bound to a field in each of two classes because tapping an order calls both of
// them: GameGC_XZYuangong through Canshushezhi and DingDan_Button through ShezhiFaxing.
void build_publish_settings() {
  auto& deal = GameGC_XZYuangong::Instance();
  auto& picker = GongChangYuangongXuanZe::Instance();
  dialog("发行设置", into(deal.Canshushezhi).also(into(DingDan_Button::Instance().ShezhiFaxing)), {
      strong(live(chosen_order)).centred(),
      card_button({row({
          framed(into(deal.YuangongTuxiang), 110, kCard),
          column({strong("负责人"), caption("能力越高，卖得越多")}).gap(2).grow(),
          strong(into(deal.YuangongNenglizhi)),
          icon("chevron", 32),
      })}, ON(picker, OpenYuangongPanel)),
      card({slider_row(into(deal.FenpeiliuliangText), live([&deal] {
        // The slider's maximum doubles as the traffic available, so whoever sets the maximum
        // updates this label too. With the starting range of 0 to 1 it reads 可用 1. The slider is
        // bound in the same expression, so this must not run before the dialog is built.
        return "可用 " + grouped(deal.Fenpeiliuliang->max());
      }),
                       slider(into(deal.Fenpeiliuliang), 0, 1, ON(deal, FenpeiliuliangSlider)))}),
      promotion_pair(0, into(deal.Shaoliangguanggao), ON(deal, Shaoliangguanggao_Tuiguang),
                     into(deal.pingtaituiguang), ON(deal, pingtaituiguang_Tuiguang)),
      promotion_pair(1, into(deal.Mouyinguanggao), ON(deal, Mouyinguanggao_Tuiguang),
                     into(deal.zhubotuiguang), ON(deal, zhubotuiguang_Tuiguang)),
      promotion_pair(2, into(deal.Quanqiuguanggao), ON(deal, Quanqiuguanggao_Tuiguang),
                     into(deal.meitituiguang), ON(deal, meitituiguang_Tuiguang)),
      heading(into(deal.Tuiguanghuafei)).centred(),
      primary("确认发行", ON(deal, Queren)),
  });

  // The rows belong to the picker, but the tap goes to the deal with nothing but the row's number.
  // Both classes must therefore list the employees in the same order, or the wrong one is put in
  // charge.
  const auto employee = [&deal](int order) {
    return card_button({framed(named("员工图像"), 140, kCard), strong(named("姓名")), caption(named("员工能力"))},
                       ON(deal, XuanzeYuangong, order)).gap(2).centred();
  };
  dialog("选择负责人", into(picker.YuangongPanel), {
      scroll({rows(into(picker.SlotLista), "没有空闲的员工", employee, {.columns = 3})}),
  });
}
