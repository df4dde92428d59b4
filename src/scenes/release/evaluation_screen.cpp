/*
 * Builds the two dialogs that frame a game's sale: the evaluation before release and the
 * settlement when the game leaves the market. Fields of GamePingFen, GameJieSuan and the registry
 * receive the widgets, while a few texts are computed live from the record. The settlement also
 * borrows its experience card from GamePingFen, so a change to that component can touch both
 * dialogs. Neither dialog is closable, so the player moves on through its primary button.
 */
#include "core/project.h"
#include "core/registry.h"
#include "release/evaluation.h"
#include "release/settlement.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"

namespace {

using namespace kit;

/// Hides a line of the summary while its text is empty.
Node fact(const Content& what, const Content& text) {
  // Kept in a local because the condition below watches this very widget. The row receives a copy
  // of the Node, and the condition relies on that copy sharing the same widget, so a text set
  // later brings the row back.
  const Node figure = strong(text).font(24).flush_right().grow();
  return row({caption(what), figure})
      .shown_if([&shown = figure.widget()->as<ui::Text>()] { return !shown.text().empty(); });
}

// The player and the company share this layout. The minimum widths at both ends keep the two bars
// lined up, and the bar takes the room between them.
Node experience_row(const Content& level, const Node& progress, const Nodes& figures) {
  return row({
      strong(level).font(24).min_width(130),
      Node(progress).grow(),
      row(figures).gap(0).min_width(110).align(kEnd, kCentre),
  });
}

// The company's upper limit is read live from the record, so a Gongsi_Max of 300 reads "/300",
// while the player's limit is a field that the component fills. The badge and the caption about
// having no company start hidden and are reached through their fields.
Node experience_card() {
  auto& award = GamePingFen::Instance();
  const Content company_needs = live([] { return cat("/", record().Gongsi_Max); });
  return card({
      row({strong("获得经验").grow(), badge("新组合 · 经验×2", kRed).as(into(award.jingyan)).hidden()}),
      experience_row(into(award.Playerdengji), bar(into(award.Zuopinzuowanjingyantiao)),
                     {label(into(award.dangqianjingyan)), label(into(award.zuidajingyan))}),
      experience_row(into(award.Gongsi_Dengji), bar(into(award.Gongsi_Zuopinzuowanjingyantiao), kBlue),
                     {label(into(award.Gongsi_Dagnqianjingyan)), label(company_needs)})
          .as(into(award.Gongsijingyan_Panel)),
      caption("还没有公司；创建后公司也能获得经验").as(into(award.No_Gongsi_Panel)).hidden(),
  }).gap(6);
}

}  // namespace

// The panel and the three figures of the white card belong to the registry, the rest to
// GamePingFen. The bonus line follows the record: with LINSHI_GuanggaoPingfen at 2 it ends in
// "+2".
void build_evaluation_screen() {
  auto& shared = registry();
  auto& page = GamePingFen::Instance();
  const Content bonus = live([] { return cat("上市后的玩家评分 +", record().LINSHI_GuanggaoPingfen); });
  dialog("游戏评测", into(shared.Game_PingFen_Panel), {
      card({
          heading(into(page.name_text)).font(38).centred(),
          dotted({into(page.genre_text), into(page.theme_text)}).align(kCentre, kCentre),
          row({
              strong(into(page.player_level)).font(24),
              row({strong(into(page.company_level)).font(24), bar(into(page.company_bar), kBlue).grow()})
                  .grow(),
          }).gap(24).align(kCentre, kCentre),
          row({
              icon("star", 72),
              big_figure(into(page.quality_text)).font(88),
              icon("star", 72),
          }).gap(24).align(kCentre, kCentre),
          caption("游戏质量").font(24).centred(),
          badge("新组合！结算时经验翻倍", kRed).at(kCentre, kCentre).as(into(page.Xinzuhe)).hidden(),
      }).gap(6),
      white_card({
          figure_row("engine", "引擎发挥", into(shared.YinQingfahui)),
          figure_row("skill_design", "设计重点命中", into(shared.shejizhongdian)),
          figure_row("bug", "剩余BUG", into(shared.bugshengyu)),
      }),
      row({label(bonus).grow(), small(advert("评分+2", ON(shared, GuanggaoJiaPingfen)))}),
      primary("下一步：发行", ON(page, Xiayiye)),
  }, {.closable = false});
}

// The four tiles keep their place, whereas the facts below them drop out when they have no text.
// GetMoney stands under the caption for copies sold; the income goes to Shijishouyi.
void build_settlement_screen() {
  auto& summary = GameJieSuan::Instance();
  dialog("下架结算", into(summary.GamejiesuanPanel), {
      row({
          column({
              heading(into(summary.Gamename)),
              dotted({into(summary.zhuyaoleixing), into(summary.zhuti), into(summary.danjiwangluo)}),
          }).gap(0).grow(),
          caption("评分"),
          score_disc(into(summary.Pingfen), 88),
      }),
      grid(2, {
          figure_tile("实际收益", into(summary.Shijishouyi)),
          figure_tile("游戏成本", into(summary.Gamechengben)),
          figure_tile("卖出份数", into(summary.GetMoney)),
          figure_tile("获得粉丝", into(summary.GetFans)),
      }),
      white_card({
          fact("IP", into(summary.IP)),
          fact("引擎", into(summary.yinqing)),
          fact("发行商", into(summary.fuwushang)),
          fact("代理发行", into(summary.faxingshang)),
          fact("平台", into(summary.pingtai)),
      }).gap(4),
      experience_card(),
      primary("完成", closes(summary.GamejiesuanPanel)),
  }, {.closable = false});
}
