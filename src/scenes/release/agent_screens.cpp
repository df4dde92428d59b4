/*
 * Builds the pop-up with a game's review score and four player comments, and the dialog for
 * negotiating with a publishing agent. Widgets are handed through into() to fields of the game
 * components, and the buttons call methods of those components, so this code holds layout and no
 * deal logic. The pop-up's button calls Faxingshang, which also owns the panel of the negotiation.
 */
#include "release/agent.h"
#include "release/comments.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"

namespace {

using namespace kit;

void score_popup() {
  auto& popup = PingfenPanel::Instance();
  const auto voice = [](const Content& line) { return white_card({row({icon("chat"), label(line).grow()})}); };
  alert("评分出炉", into(popup.Pingfen_Panel), {
      score_disc(into(popup.Pingfen), 150).at(kCentre, kCentre),
      voice(into(popup.Wanjiapingjia1)),
      voice(into(popup.Wanjiapingjia2)),
      voice(into(popup.wanjiapingjia3)),
      voice(into(popup.wanjiapingjia4)),
      primary("寻找代理发行", ON(Faxingshang::Instance(), Xuanzefaxingshang)),
  });
}

// The order travels with the tap, so one handler on the shared button component can tell which
// company was picked.
Node company_row(int order) {
  return option({}, {strong(named("公司名字")).font(24).centred()})
      .pad(8, 6).min_height(kTouchTarget).on_tap(ON(FaxingshangButton::Instance(), Xuanzefaxingshang, order));
}

// The padding of 70 lies on the side away from the bubble, so a long line cannot span the whole
// width and the two speakers stay apart.
Node chat_line(int speaker) {
  const bool mine = speaker == Duihuakuang::kPlayer;
  const Node bubble = paragraph(named("对话内容")).font(24).pad(18, 10).look(flat(mine ? kSky : ui::kWhite, 18));
  return stack({Node(bubble).at(mine ? kEnd : kStart, kStart)}).pad({mine ? 70.F : 0, 0, mine ? 0 : 70.F, 0});
}

// With closable off, the dialog itself offers two ways to end the talk: declining the agent or
// confirming the deal.
void negotiation() {
  auto& deal = Faxingshang::Instance();
  auto& chat = Duihuakuang::Instance();
  dialog("代理发行", into(deal.Faxingshang_Panel), {
      scroll({rows(into(deal.SlotList), "没有可以洽谈的公司", company_row, {.columns = 3, .one_of = true}).gap(8)}),
      row({
          heading(into(deal.Faxingshangname)).grow(),
          caption("提供流量"),
          strong(into(deal.Tigongliuliang)),
          small(plain("清空", ON(chat, qingkonganniu))).min_width(90),
      }),
      card({scroll({rows(into(chat.SlotList), "点一家公司开始洽谈。代理会带来流量，也要分走一部分收入。", chat_line)})
                .height(290).as(into(chat.scrollRect))}),
      button_row({
          blue("尝试讲价", ON(deal, Changshijiangjia)).as(into(deal.jiangjia)),
          advert("免除分成", ON(deal, Guanggaojiangjia)).as(into(deal.Guanggaodaili)),
      }),
      button_row({plain("不找代理", ON(deal, Decline)), primary("确认合作", ON(deal, Queding)).as(into(deal.Queren))}),
  }, {.layer = Layer::kAlerts, .closable = false});
}

}  // namespace

void build_agent_screens() {
  score_popup();
  negotiation();
}
