/*
 * Builds the dialog in which the player trades shares in rival companies. Each entry of kListings
 * becomes a toggle in a one-of grid, all with the same handler, and the cards below bind their
 * texts to fields of the shares singleton. A watcher calls that singleton again for as long as the
 * dialog is visible.
 */
#include "business/shares.h"
#include "scenes/business/company_screens.h"
#include "scenes/kit/kit.h"

using namespace kit;

void build_shares_screen() {
  auto& shares = Gongsishougou::Instance();
  Nodes rivals;
  for (const Listing& listing : kListings) {
    // `listing.toggle` is a pointer to member, so this picks the field of the singleton that
    // belongs to this entry. A new entry in the table therefore needs a field of its own there.
    const Content toggle = into(shares.*listing.toggle).called(cat("Gongsishougou.", listing.name));
    rivals.push_back(option(toggle, {strong(listing.name).font(24).centred()}, ON(shares, Dianjiqiehuan)).pad(6,
        14).align(kStretch, kCentre));
  }
  // The rivals go on releasing games while the screen is open.
  const auto follow_market = [&shares](ui::Widget& screen) {
    if (screen.visible()) shares.Shuaxinyemian();
  };
  dialog("股份", into(shares.GongsiShougao_Panel), {
      grid(4, rivals).gap(10).one_of(),
      card({row({
          framed("Juese/代理商", 150, kSky),
          column({
              caption(into(shares.Gongsi_Shizhi_Text)),
              heading(into(shares.Gongsi_Shizhi_Num)),
              caption(into(shares.Gongsi_Gufen_Text)),
              heading(into(shares.Gongsi_Gufen_Num)),
          }).gap(0).grow(),
      }).gap(20)}),
      white_card({
          figure_row("shares", "当前价格（每1%）", into(shares.Gongsi_Dangqian)),
          figure_row("price_tag", "上次购入价格", into(shares.Gongsi_Gouru)),
          purse(),
          button_row({plain("卖出1%", ON(shares, Maichugufen)), primary("买入1%", ON(shares, Goumaigufen))}),
      }),
      white_card({row({
          icon("bonus", 56),
          column({caption("待领分红"), heading(into(shares.Gongsi_Fenhong))}).gap(0).grow(),
          small(green("领取分红", ON(shares, LingquFenhong))),
      })}),
      note("对方每发布一款游戏，市值都会变动，你也按持股获得分红。持有全部股份后，对方免费为你代理发行。"),
  }).watch(follow_market);
}
