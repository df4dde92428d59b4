/*
 * Builds the rankings dialog with its tabs for games, companies and players. The first two take
 * their lists from PaiHangBang_Button, which also hears about their tabs. The players' boards
 * belong to YunPaihang, and their pages are tied to the toggles by page_of, with a load started by
 * each tap. Every row on every board is put together by ranked.
 */
#include "life_online/leaderboards.h"
#include "life_online/rankings.h"
#include "scenes/kit/kit.h"
#include "scenes/life_online/life_screens.h"
#include "scenes/scenes.h"

namespace {

using namespace kit;

/// Dark, for the gold, light blue and green of the first three.
Node ranked(const Content& rank, const Nodes& rest) {
  // The rank has a fixed width of 64, so the names start at the same place in each row, whether
  // the rank has one digit or three.
  Node line = row({heading(rank).centred().width(64)});
  for (const Node& piece : rest) line.add(piece);
  // This fill replaces the kDark that dark_card sets, and a caller can replace it once more, as
  // board does with kWood for the player's own row.
  return dark_card({line}).pad({10, 14, 20, 14}).fill(kInk).colour(kPaper);
}

Node game_row(int /*order*/) {
  return ranked(named("名次"), {
      column({
          row({strong(named("游戏名")).font(28).grow(), strong(named("评分")).font(28)}),
          row({label(named("游戏公司")), label(named("收益")).flush_right().grow()}).font(kSmallText),
      }).gap(2).grow(),
  });
}

Node company_row(int /*order*/) {
  return ranked(named("名次"), {strong(named("游戏公司")).font(28), label(named("收益")).flush_right().grow()});
}

// Serves two uses: rows of a list pass named parts, while the player's own row passes fields of
// the component.
Node player_row(const Content& rank, const Content& name, const Content& value) {
  return ranked(rank, {strong(name), wraps_when_long(label(value).flush_right()).grow()});
}

Node games_page(PaiHangBang_Button& local) {
  // One action serves the three tabs and carries no argument, so the component has to tell from
  // its toggles which one is on.
  const Action changed = ON(local, Paihangqiehuan);
  constexpr std::string_view kNoGames = "还没有游戏上市";
  return column({
      tabs({
          tab(into(local.GamePaihang_Pingfen_Text).saying("评分"), into(local.GamePaihang_Pingfen), changed),
          tab(into(local.GamePaihang_Shouyi_Text).saying("收益"), into(local.GamePaihang_shouyi), changed),
          tab(into(local.GamePaihang_IP_Text).saying("IP"), into(local.GamePaihang_IP), changed),
      }),
      scroll({rows(into(local.GamePaihang_Pingfen_WeiZhi), kNoGames, game_row)})
          .as(into(local.Gamepaihang_Pingfen_Panel)),
      scroll({rows(into(local.GamePaihang_Shouyi_WeiZhi), kNoGames, game_row)})
          .as(into(local.Gamepaihang_Shouyi_Panel)),
      scroll({rows({}, "IP榜暂时没有内容", game_row)}).as(into(local.Gamepaihang_IP_Panel)),
  }).grow();
}

// The list gets no text of its own for being empty, since the note beside it asks YunPaihang and
// not the number of rows. The player's own row is outside the scroll, so it stays in view, and
// says that the player is not ranked until the component writes a name.
Node board(const Content& list, const Content& own_rank, const Content& own_name, const Content& own_value) {
  return column({
      scroll({
          rows(list, "", [](int) { return player_row(named("名次"), named("名字"), named("资产")); }),
          empty_note("榜上还没有人").shown_if([] { return YunPaihang::Instance().is_empty(); }),
      }),
      caption("我的名次"),
      player_row(own_rank.saying("-"), own_name.saying("未上榜"), own_value).fill(kWood),
  }).gap(8).grow();
}

/// Choosing `outer_tab` loads the first board.
Node players_page(YunPaihang& cloud, Node outer_tab) {
  // These three tabs are bound to no field of the component. They are kept as Nodes because each
  // is needed twice, in the strip and as the switch of its page.
  const Node assets = tab("资产", {}).on_tap(ON(cloud, YunPaihangbang));
  const Node tax = tab("纳税", {}).on_tap(ON(cloud, YunPaihangbang_Rongyu));
  const Node dollars = tab("美元", {}).on_tap(ON(cloud, YunPaihangbang_Laolai));
  // The first board is loaded here by hand, so its toggle is turned on quietly; otherwise its own
  // tap action could load the board a second time. The reference to the toggle holds because the
  // strip below keeps that widget.
  outer_tab.on_tap(action("players_tab", [&cloud, &first = assets.widget()->as<ui::Toggle>()] {
    first.set_on_quietly(true);
    cloud.YunPaihangbang();
  }));
  // The inner pages lie within the outer one, so a board needs both the outer tab and its own tab
  // to be on.
  return page_of(outer_tab, column({
      tabs({assets, tax, dollars}),
      page_of(assets, board(into(cloud.YunPaihang_Weizhi), into(cloud.Player_Num), into(cloud.Player_Name),
                            into(cloud.Player_Money)).as(into(cloud.PlayerPaihang_Panel))),
      page_of(tax, board(into(cloud.YunPaihang_Rongyu_Weizhi), into(cloud.Player_RongyuNum),
                         into(cloud.Player_RongyuName), into(cloud.Player_Rongyuzhi))
                       .as(into(cloud.Rongyupaihang_Panel))),
      page_of(dollars, board(into(cloud.YunPaihang_Laolai_Weizhi), into(cloud.Player_LaolaiNum),
                             into(cloud.Player_LaolaiName), into(cloud.Player_Laolaizhi))
                           .as(into(cloud.Laolai_Panel))),
  }).grow());
}

}  // namespace

void add_ranking_components(engine::Scene& scene) { scene.add_all<PaiHangBang_Button, YunPaihang>(); }

void build_ranking_screens() {
  auto& local = PaiHangBang_Button::Instance();
  // Made ahead of the dialog because the same tab goes into the strip and to players_page, which
  // hangs the loading on it. A second tab made there would never be tapped.
  const Node players = tab("玩家榜", {});
  dialog("排行榜", into(local.PaihangbangPanel), {
      tabs({
          tab("游戏榜", into(local.GamePaihang), ON(local, Paihangqiehuan)),
          tab(into(local.GamePaihang_Gongsi_Shizhi_Text).saying("公司榜"), into(local.GongsiPaihang),
              ON(local, Paihangqiehuan)),
          players,
      }),
      games_page(local).as(into(local.GamePaihang_Panel)),
      scroll({rows(into(local.Gampaihang_Gongsi_Shizhi), "还没有公司", company_row)}).as(into(local.GongsiPaihang_Panel)),
      players_page(YunPaihang::Instance(), players),
  }, {.tall = true});
}
