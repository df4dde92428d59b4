/*
 * Builds the dialogs for choosing a publisher and for choosing the platforms of a release. Both
 * draw their rows by index, tying each row to an entry in the arrays of XuanZeFaXingShang and to
 * an id of its own. Publishers are split over two tabs, without and with a licence, and one can be
 * chosen; platforms can be combined. The panels themselves belong to the registry.
 */
#include "core/registry.h"
#include "release/publishers.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"

namespace {

using namespace kit;

// The order carries meaning: the ids for the tab without a licence come first, then those for the
// tab with one, matching the order of chooser.publishers. The uneven capitals are part of the ids.
constexpr std::array kPublisherIds{"Faxingshang1_No",  "faxingshang2_No",  "faxingshang3_No",  "faxingshang4_No",
                                   "Faxingshang1_Yes", "Faxingshang2_Yes", "Faxingshang3_Yes", "Faxingshang4_Yes"};
constexpr std::array kPlatformIcons{"handheld", "console", "pc"};

/// Hands a widget to a row of the chooser, under the row's id.
template <class Kind>
Content part(Kind*& field, std::string_view row_id, std::string_view suffix = "") {
  // The id is replaced because the same code serves many rows and each needs its own. Row
  // "PingTai1" with the suffix ".name" becomes "XuanZeFaXingShang.PingTai1.name".
  Content content = field_content(field, "");
  content.ids = {cat("XuanZeFaXingShang.", row_id, suffix)};
  return content;
}

// The caller fixes the width so that the figures form straight columns down the list, whatever
// their number of digits.
Node figure(const Content& what, const Content& value, float width) {
  return column({strong(value).font(28), caption(what)}).gap(0).width(width).centred();
}

Node publisher_row(int index) {
  auto& widgets = engine::at(XuanZeFaXingShang::Instance().publishers, index);
  const char* id = engine::at(kPublisherIds, index);
  Node whole = stack({option(part(widgets.toggle, id), {row({
      icon("publisher", 56),
      strong(part(widgets.name, id, ".name")).font(28).grow(),
      figure("流量", part(widgets.traffic, id, ".traffic"), 130),
      figure("分成", part(widgets.cut, id, ".cut"), 80),
  })}).min_height(112)});
  // The remainder makes both tabs use the same quality steps: the first publisher of each tab
  // reads entry 0. A requirement of 0 builds no cover, so widgets.cover is not filled here for
  // that row.
  if (const int needed = engine::at(kPublisherQuality, index % kPublishersPerTab); needed > 0)
    whole.add(cover(part(widgets.cover, id, ".cover"), cat("游戏质量需要达到", needed, "分")).fill(kDark));
  return whole;
}

Node publisher_tab(int first) {
  Node page = column({});
  for (int index = first; index < first + kPublishersPerTab; ++index) page.add(publisher_row(index));
  return page;
}

// Index 0 gives the id "PingTai1". The suffix on the action tells apart the three rows, which
// share one handler. The icons must stay in the order of chooser.platforms.
Node platform_row(int index) {
  auto& chooser = XuanZeFaXingShang::Instance();
  auto& widgets = engine::at(chooser.platforms, index);
  const std::string id = cat("PingTai", index + 1);
  return option(part(widgets.toggle, id), {
      row({
          tick_box(),
          icon(engine::at(kPlatformIcons, index), 64),
          heading(part(widgets.name, id, ".name")).grow(),
          figure("市场份额", part(widgets.share, id, ".share"), 104),
          figure("研究费", part(widgets.fee, id, ".fee"), 90),
      }),
      caption(part(widgets.requirement, id, ".requirement").saying("没有质量要求")),
  }, ON(chooser, Shebeixuanze_jisuan).suffixed(id));
}

}  // namespace

// The one_of() group wraps the lists of both tabs instead of each list having its own. The
// licensed list starts hidden, and the tab buttons call the chooser's methods.
void build_publisher_screens() {
  auto& chooser = XuanZeFaXingShang::Instance();
  dialog("选择发行商", into(registry().FaXingShang_Panel), {
      tabs({
          tab(into(chooser.meiyoubanhao_Text).saying("无版号"),
              into(chooser.BanHao_No)).on_tap(ON(chooser, Meiyoubanhao_Button)),
          tab(into(chooser.youbanhao_Text).saying("有版号"),
              into(chooser.BanHao_Yes)).on_tap(ON(chooser, Youbanhao_Button)),
      }),
      stack({
          publisher_tab(0).as(into(chooser.Meiyoubanhao_Panel)),
          publisher_tab(kPublishersPerTab).as(into(chooser.Youbanhao_Panel)).hidden(),
      }).one_of(),
      note("流量越大，买家越多；分成从每笔收入里扣除。").centred(),
      primary("确定", ON(chooser, FaXingShang_xuanze)),
  });
  dialog("选择平台", into(registry().Pigntai_Panel), {
      platform_row(0),
      platform_row(1),
      platform_row(2),
      note("可以多选。份额越大销量越高，研究费计入结算成本。").centred(),
      primary("确定", ON(chooser, Fabupingtai_Xuanze)),
  });
}
