/*
 * Builds the dialog of released works and returns the action that fills and opens it. Building and
 * opening are one call here: open_works_list adds the ZuoPinPanel component, binds the dialog to
 * it and then returns the action. There is a list for each sort order, both made of the same rows,
 * and the tabs refresh them through the component.
 */
#include "platform/engine/scene.h"
#include "release/works_list.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"

namespace {

using namespace kit;

// The order is not needed, as the rows are all built alike. Their texts are marked with names
// instead of contents, so these strings have to agree with the names used by whoever fills a row.
Node work_row(int /*order*/) {
  const auto figure = [](std::string_view icon_name, std::string_view name) {
    return row({icon(icon_name, 32), strong(named(name)).font(24).grow()}).gap(8);
  };
  const auto fact = [](std::string_view name) { return caption(named(name)); };
  return white_card({
      row({
          column({
              heading(named("游戏名称")),
              dotted({named("主要类型"), named("自选主题"), named("单机还是网络")}),
          }).gap(0).grow(),
          caption("评分"),
          score_disc(named("评分"), 76),
      }),
      card({grid(2, {
          figure("money", "赚取金钱"), figure("chart", "售卖份数"), figure("bill", "各种费用"), figure("fans", "获得粉丝"),
      }).gap(6)}).pad(14, 10),
      fact("IP"),
      grid(2, {fact("发行商"), fact("平台"), fact("引擎"), fact("获奖")}).gap(4),
  }).gap(6);
}

Node works_page(const Content& page, const Content& list) {
  return scroll({rows(list, "还没有作品。游戏下架后会收录在这里。", work_row)}).as(page);
}

Node order_tab(const Content& text, const Content& toggle) {
  Node node = tab(text, toggle);
  // The tab is already built here, so this replaces only the look it has while switched on.
  node.widget()->as<ui::Toggle>().on_look = flat(kDark, 32);
  return node;
}

}  // namespace

Action open_works_list() {
  auto& works = engine::scene().add<ZuoPinPanel>();
  const Action list = ON(works, GameZuoPing_Panel);
  dialog("我的作品", into_panel("works"), {
      tabs({
          order_tab(into(works.Shijianpaixu).saying("时间排序"), into(works.Timepaixu)).on_tap(list.suffixed("time")),
          order_tab(into(works.LirunpaixuText).saying("利润排序"),
                    into(works.Lirunpaixu)).on_tap(list.suffixed("profit")),
      }),
      works_page(into(works.Time_Paixu), into(works.SlotList)),
      works_page(into(works.Lirun_Plaixu), into(works.lirun_SlotList)).hidden(),
  }, {.tall = true});
  // The component's method runs first and the panel opens after it. The profit page starts hidden,
  // so the time order is on view.
  return list + opens(panel("works"));
}
