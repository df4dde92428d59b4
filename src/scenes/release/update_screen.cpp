/*
 * Builds the dialog in which the three entries of a live update are rolled, locked and paid for,
 * and supplies the action that starts it. GameGengXin owns the state: it gets the widgets through
 * its fields, and the buttons call back into its methods. The version numbers are the exception,
 * read live from the player's record. Each entry's strip watches its own text and adapts its
 * colours to it. GameGengXin has to exist before the screen is built.
 */
#include "release/live_update.h"
#include "scenes/kit/kit.h"
#include "scenes/release/live_screens.h"

namespace {

using namespace kit;

/// Blue and gold entries read well on a dark strip, purple ones on a light one.
void suit_strip_to(const ui::Text& entry, ui::Widget& strip) {
  // Green alone separates the colours: a gold of 255, 215, 0 has 215 and counts as light, a purple
  // of 160, 32, 240 has 32 and does not.
  constexpr int kLeastGreenOfLightText = 128;
  // An empty entry takes the light strip whatever colour its text widget was left with, because
  // the placeholder is shown there.
  const bool light_text = !entry.text().empty() && entry.colour().g >= kLeastGreenOfLightText;
  const ui::Look look = light_text ? outlined(kInk, 20) : ui::Look{ui::kWhite, kSand, 3, 20};
  // This runs from a watch, so the look is set only on a change. Comparing the fills is enough as
  // long as the two looks differ in fill.
  if (strip.look().fill != look.fill) strip.set_look(look);
}

Node slot(const Content& entry, const Content& lock) {
  const Node text = strong(entry).centred();
  // The placeholder and the strip's watch both hold this reference, so they follow the text widget
  // itself and see whatever the component writes to it later.
  const ui::Text& shown = text.widget()->as<ui::Text>();
  const Node empty = caption("空词条").font(kBodyText).centred().shown_if([&shown] { return shown.text().empty(); });
  return row({
      stack({text, empty}).align(kStretch, kCentre).pad(14, 0).height(80).grow()
          .watch([&shown](ui::Widget& strip) { suit_strip_to(shown, strip); }),
      option(lock, {row({tick_box(), strong("锁定").font(24)}).gap(8)}),
  }).gap(10);
}

// The spacer pushes the button to the bottom, which keeps the buttons of two neighbouring columns
// level even if their lines differ in height.
Node odds(const Nodes& lines, const Node& refresh) { return column({
    column(lines).gap(0).centred(),
    spacer(),
    refresh,
}).gap(4); }

}  // namespace

kit::Action open_live_update() { return ON(GameGengXin::Instance(), GameGengxinButton); }

void build_update_screen() {
  auto& update = GameGengXin::Instance();
  // Evaluated live, so it moves on by itself after an update: with 3 in the record it reads 3 → 4.
  const Content next = live([] {
    return cat("版本 ", record().GameDangqianGengxinBanen, " → ", record().GameDangqianGengxinBanen + 1);
  });
  dialog("更新版本", into(update.GameGengxin_Panel), {
      card({row({
          framed(into(update.Yuangong_Photo), 110, kSky),
          column({
              row({heading(into(update.Yuangong_Text)).grow(), badge(next, kWood)}),
              row({
                  label(into(update.YuangongNengli_Text)).grow(),
                  caption("剩余"),
                  strong(into(update.ShuaxinCishu)),
              }).gap(6),
          }).gap(6).grow(),
      }).gap(18)}),
      column({
          slot(into(update.Citiao1), into(update.Suoding1)),
          slot(into(update.Citiao2), into(update.Suoding2)),
          slot(into(update.Citiao3), into(update.Suoding3)),
          note("每次只刷新第一个未锁定的词条；锁定它，再刷新下一个。").centred(),
      }).gap(10),
      even_row({
          odds({caption(into(update.Gailvshuoming1)), caption(into(update.Gailvshuoming2)),
                caption(into(update.Gailvshuoming3))},
               blue("刷新词条", ON(update, DianjishuaxinButton))),
          odds({caption("不消耗刷新次数"), caption(into(update.Gailvshuoming4)), caption(into(update.Gailvshuoming5))},
               advert("高级刷新", ON(update, Guanggao_Gengxin))),
      }),
      card({
          figure_row("money", "更新费用", into(update.GengxinNeedMoney)),
          note("含以往付费更新的词条费用。付费更新还会提升热度。"),
      }).gap(2),
      button_row({
          primary("付费更新", ON(update, QuedingGengxin)),
          advert("免费更新", ON(update, GuanggaoQuerengengxin)),
      }),
  });
}
