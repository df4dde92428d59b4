/*
 * Builds the home card of the current game and the dialog about server load. The card has two
 * faces, one for a running sale and one for a finished game that is not yet released, and
 * record().LiJiFaBu switches between them. Most figures are registry fields that other code writes
 * to; totals, load and visibility are read from the record as they change. From here the player
 * reaches updates, server management and the release page.
 */
#include "core/registry.h"
#include "release/comments.h"
#include "release/sales_cycle.h"
#include "scenes/kit/kit.h"
#include "scenes/release/live_screens.h"
#include "scenes/release/release_screens.h"

namespace {

using namespace kit;

constexpr float kLeftWidth = 330;
constexpr float kChartHeight = 84;

// The image always has the full height, and its fill shows the value: filled upwards, a fill of
// 0.5 colours the lower 42 of 84. Code that updates the chart should therefore change the fill and
// leave the layout alone.
Node chart_bar(int /*order*/) {
  Node filled = picture(named("可视化柱状图1"), 22, kChartHeight).look(flat(kBlue, 5));
  filled.widget()->as<ui::Image>().fills_upward = true;
  return stack({filled});
}

Node chart() {
  const Node bars = rows(into(MoneyJiSuan::Instance().SlotList), "", chart_bar).gap(4).pad(11, 0).height(kChartHeight);
  // Lays the list out sideways, so that the bars stand next to one another instead of forming a
  // column.
  bars.widget()->edit_layout().flow = ui::Flow::kRow;
  const Content sold = live([] { return grouped(record().LINSHI_MaiChuFenShu); });
  return card({row({caption("总销量"), strong(sold).font(kSmallText).flush_right().grow()}).pad(12, 0), bars})
      .gap(0).pad({0, 2, 0, 6}).look(flat(kCard, 14));
}

// The feed starts hidden as a whole and is reached through WanjiapingjiaKuang; the waiting text
// inside it depends only on the list being empty.
Node comment_feed() {
  auto& feed = WanjiaPingjia::Instance();
  const auto comment = [](int /*order*/) {
    return row({icon("chat", 24), label(named("评论内容")).font(kSmallText).grow()}).gap(6).height(32);
  };
  // Captures the component and not its list, because SlotList is assigned by rows() further down.
  const Node waiting = caption("等待玩家评论…").shown_if([&feed] { return feed.SlotList->count() == 0; });
  return stack({
      scroll({rows(into(feed.SlotList), "", comment).gap(0)}).pad({0, 0, 12, 0}).height(64).as(into(feed.scrollRect)),
      waiting,
  })
      .as(into(feed.WanjiapingjiaKuang)).hidden();
}

Node server_button() {
  auto& sales = MoneyJiSuan::Instance();
  // Fill and colour are set together from the same share, so they cannot disagree. At 0.5 the bar
  // is half full and green; from 1 upwards it is red, which includes a server that is exactly
  // full.
  const Node load = bar(named("load"), kGreen).height(18).pad(3).watch([](ui::Widget& track) {
    const float share = to_float(record().Dangqian_FuwuqiPeople / record().FuwuqiPeopleMax);
    auto& filled = track.child_image("load");
    filled.set_fill(share);
    filled.set_look(flat(share >= 1 ? kRed : kGreen, 6));
  });
  return tap_area({strong("服务器").font(kSmallText).centred(), load}, ON(sales, FuwuqixinxiButton))
      .gap(0).pad(10, 4).size(106, 70).look(outlined(kCard, 20)).as(into(sales.Fuwuqixinxi_Button));
}

// All the values here are registry fields, so this layout computes nothing. The spacers spread
// price, version and days over the width.
Node figures() {
  auto& shared = registry();
  const auto pair = [](const Content& what, const Content& figure) {
    return row({caption(what), strong(figure).font(kSmallText)}).gap(4);
  };
  const auto voices = [](std::string_view icon_name, const Content& count) {
    return row({icon(icon_name, 28), strong(count).font(kSmallText).grow()}).gap(6);
  };
  return column({
      row({caption("收益"), strong(into(shared.Money_Text)).font(28).flush_right().grow()}).gap(8),
      even_row({voices("thumb_up", into(shared.haoping_Text)), voices("thumb_down", into(shared.chaping_Text))}).gap(6),
      row({
          pair("售价", into(shared.Shoujia)),
          spacer(),
          pair("版本", into(shared.Banben)),
          spacer(),
          pair("天数", into(shared.Yunyingshijian)),
      }).gap(2),
  }).gap(6);
}

Node running_sale() {
  auto& shared = registry();
  // The badge floats at the upper end corner of the update button, pushed 12 outwards and 10 up,
  // so its coming and going does not shift the button's label.
  const Node due = badge("该更新了", kRed).pad(8, 0).floating(kEnd, kStart, {12, -10}).shown_if([] {
    return record().GmaeGengxin_YesNo;
  });
  const Node update = small(plain(into(shared.TishiShifougengxin).saying("更新版本"),
                                  open_live_update())).font(28).fill(ui::kWhite).add(due);
  const auto item = [](const Content& price) { return caption(price).centred(); };
  // The last row, with the takings of the three kinds of item, is for online games only, the ones
  // that offer such items on the release page.
  return column({
      row({chart().width(kLeftWidth), figures().grow()}).gap(18),
      row({comment_feed().width(kLeftWidth), row({server_button(), Node(update).grow()}).gap(8).grow()}).gap(18),
      even_row({
          item(into(shared.Jinengzhuangbei_Money)),
          item(into(shared.Chongwujiayuan_Money)),
          item(into(shared.Pifuchenghao_Money)),
      })
          .shown_if([] { return record().GameXuanze == kOnline; }),
  }).gap(8);
}

Node unreleased() {
  OpenClose& button = panel_switch();
  // The pointer is copied at this moment, so the release page must already have put its panel into
  // the registry; otherwise the button would have no panel to open.
  button.CanvasPanel = registry().Game_Faxing_Panel;
  const Content state = live([] {
    return record().BanHao_shenqing_yesno ? "版号审批中，尚未发布" : "开发完成，尚未发布";
  });
  return row({
      icon("publisher", 48),
      label(state).grow(),
      small(primary("继续发行", ON(button, Open_XuanzefaxingshangPanel))),
  });
}

// The button closes this dialog before it opens the server screen, so the two do not lie on top of
// each other. It appears only while the record says that the player has a company.
void server_dialog() {
  auto& sales = MoneyJiSuan::Instance();
  dialog("服务器用量", into(sales.FuwuqixinxiPanel), {
      even_row({
          figure_tile("当前用量", into(sales.Dangqianyongliang)),
          figure_tile("最大容量", into(sales.Zuidayongliang)),
      }),
      bar(into(sales.Fuwuqiyongliangjindutiao), kBlue),
      note("服务器满载时卖不出游戏，也没有收入。扩容后即可恢复。"),
      blue("管理服务器", closes(sales.FuwuqixinxiPanel) + open_servers()).shown_if([] {
        return record().Gongsi_YesNo;
      }),
  });
}

}  // namespace

void build_sales_card() {
  auto& shared = registry();
  const auto on_sale = [] { return record().LiJiFaBu; };
  // The word for quality is the last of the dotted words, and the figure is added after it without
  // a dot, so the line ends like "· 质量 85".
  const Node about = dotted({into(shared.meMainType), into(shared.GameScendType), into(shared.GameZhonglei), "质量"})
                         .add(caption(into(shared.GameZhiliangfen)));
  // The evaluation dialog offers the same advert action, so the suffix "card" keeps this button
  // distinct from that one.
  const Node score = row({
      small(advert("+2", ON(shared, GuanggaoJiaPingfen).suffixed("card"))).min_width(80).pad({10, 4, 10, 7}),
      caption("评分"),
      score_disc(into(shared.GamePingfenShow), 70),
  }).gap(8);
  // Starts hidden and is shown through the registry field, independently of the load bar's own
  // colour. Floating above the card's top edge, it needs no room in the layout.
  const Node full = badge("服务器已满，暂无收入", kRed).floating(kCentre, kStart, {0, -26});
  home_card(into(shared.Game_Xiaoliang_Panel), {
      row({
          column({strong(into(shared.GameNameShow)).font(28), about}).gap(0).grow(),
          Node(score).shown_if(on_sale),
      }).gap(8),
      running_sale().shown_if(on_sale),
      unreleased().shown_if([=] { return !on_sale(); }),
      Node(full).as(into(shared.Fuwuqirenshushangxiantishi)).hidden(),
  });
  server_dialog();
}
