/*
 * Builds the dialog in which the player buys advertising traffic. It shows the money at hand,
 * offers four channels as a single choice, and ends in a button that calls Touru_Button. Price and
 * traffic cap come from kChannels, the number of days from Channel::kDays, and the rest from
 * widgets that Chanpinyingxiao fills.
 */
#include "release/marketing.h"
#include "scenes/kit/kit.h"
#include "scenes/release/live_screens.h"

namespace {

using namespace kit;

// The index selects the entry of kChannels, but icon, name and fields come from the caller. If the
// table is reordered, the calls below must follow, or a channel would show another one's price and
// cap.
Node channel(int index, std::string_view icon_name, std::string_view name, const Content& toggle,
             const Content& traffic, const Content& days) {
  const Channel& terms = engine::at(kChannels, index);
  return option(toggle, {row({
      icon(icon_name, 72),
      column({strong(name).font(28), caption(cat("￥", grouped(terms.price), " / 次"))}).gap(0).grow(),
      column({
          row({caption("流量"), strong(traffic), caption(cat("/ ", terms.cap))}).gap(6).align(kEnd, kCentre),
          caption(days).flush_right(),
      }).gap(0),
  })}, ON(Chanpinyingxiao::Instance(), Touru_Liuliang_Button_Show));
}

}  // namespace

void build_marketing_screen() {
  auto& ads = Chanpinyingxiao::Instance();
  dialog("投放广告", into(ads.Chanpinyingxiao_Panel), {
      card({
          figure_row("money", "现有资金", live([] { return grouped(record().Player_Money); })),
          figure_row("traffic", "上次投放后的总流量", into(ads.Chanpinyingxiao_Tigongliuliang)),
      }),
      column({
          channel(0, "channel_media", "自媒体", into(ads.Zimeiti), into(ads.Zimeiti_Liuliang), into(ads.Zimeiti_Time)),
          channel(1, "channel_streamer", "大V主播", into(ads.DaVzhubo), into(ads.DaVzhubo_Liuliang),
                  into(ads.DaVzhubo_Time)),
          channel(2, "channel_star", "明星代言", into(ads.Mingxingdaiyan), into(ads.Mingxingdaiyan_Liuliang),
                  into(ads.Mingxing_Time)),
          channel(3, "channel_award", "游戏颁奖礼", into(ads.TGA), into(ads.TGA_Liuliang), into(ads.TGA_Time)),
      }).gap(10).one_of(),
      note(cat("一个渠道的流量在最后一次投放的", Channel::kDays, "天后全部失效。")).centred(),
      strong(into(ads.Button_Liuliang)).centred(),
      primary(into(ads.Button_Touru), ON(ads, Touru_Button)),
  });
  // Comes after the dialog because building it is what fills Zimeiti. One channel is thereby
  // selected from the start.
  ads.Zimeiti->set_on_quietly(true);
}
