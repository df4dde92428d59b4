/*
 * Rebuilds a ranking whenever a tab changes: the toggles decide which panels show, then the stored
 * list is sorted from the highest down and its rows are added. Score and income share RankGames,
 * which is told the field to sort by. Every build first clears all three row lists, so one ranking
 * at a time has rows.
 */
#include "life_online/rankings.h"

#include <array>

#include "core/registry.h"

namespace {

using Rankings = PaiHangBang_Button;

constexpr int kMostGames = 30;
constexpr ui::Color kOtherTab{9, 93, 131};
constexpr std::array kPodium{ui::Color{255, 235, 107}, ui::Color{94, 206, 244}, ui::Color{97, 173, 125}};

struct GamesTab {
  ui::Toggle* Rankings::*toggle;
  ui::Text* Rankings::*label;
  ui::Widget* Rankings::*panel;
};

constexpr std::array kGamesTabs{
    GamesTab{&Rankings::GamePaihang_Pingfen, &Rankings::GamePaihang_Pingfen_Text,
             &Rankings::Gamepaihang_Pingfen_Panel},
    GamesTab{&Rankings::GamePaihang_shouyi, &Rankings::GamePaihang_Shouyi_Text,
             &Rankings::Gamepaihang_Shouyi_Panel},
    GamesTab{&Rankings::GamePaihang_IP, &Rankings::GamePaihang_IP_Text, &Rankings::Gamepaihang_IP_Panel},
};

/// Adds the next rank's row with these named texts. The first three have their own colours.
void add_rank(ui::Rows& rows, std::vector<std::pair<std::string_view, std::string>> texts) {
  // The rows already present give the place, so the list must be cleared before the first call.
  // The first row gets place 0, rank 1 and the first podium colour.
  const int place = rows.count();
  ui::Widget& row = rows.add_row(place);
  // Joins the other texts so that the loop colours the rank as well.
  texts.emplace_back("名次", cat(place + 1));
  for (const auto& [name, text] : texts) {
    row.child_text(name).set(text);
    if (place < std::ssize(kPodium)) row.child_text(name).set_colour(engine::at(kPodium, place));
  }
}

}  // namespace

void PaiHangBang_Button::Open_Paihangbang() {
  PaihangbangPanel->show();
  GamePaihang->set_on_quietly(true);
  GamePaihang_Pingfen->set_on_quietly(true);
  // Reads both toggles set above, so it has to run last.
  Paihangqiehuan();
}

void PaiHangBang_Button::Paihangqiehuan() {
  click();
  GamePaihang_Panel->set_visible(GamePaihang->is_on());
  GongsiPaihang_Panel->set_visible(GongsiPaihang->is_on());
  if (GongsiPaihang->is_on()) {
    GamePaihang_Gongsi_Shizhi_Text->set_colour(ui::kWhite);
    AI_Gongsi_Shizhi();
  }
  // Building a games ranking would clear the company rows just added, so the games' tabs are left
  // alone unless their page is on.
  if (!GamePaihang->is_on()) return;
  for (const GamesTab& tab : kGamesTabs) {
    const bool on = (this->*tab.toggle)->is_on();
    (this->*tab.label)->set_colour(on ? ui::kWhite : kOtherTab);
    (this->*tab.panel)->set_visible(on);
  }
  if (GamePaihang_Pingfen->is_on()) AI_Zuopin();
  if (GamePaihang_shouyi->is_on()) AI_Zuopin_Shouyi();
}

void PaiHangBang_Button::ClearRows() {
  for (ui::Rows* rows : {GamePaihang_Pingfen_WeiZhi, GamePaihang_Shouyi_WeiZhi, Gampaihang_Gongsi_Shizhi})
    rows->clear();
}

void PaiHangBang_Button::RankGames(double PlayerData::AIZUOPIN::*key, ui::Rows& rows) {
  ClearRows();
  // Stable, so ties keep the order the list had: after a ranking by income, games of equal score
  // stay in order of income.
  std::ranges::stable_sort(data->AIzupin, std::greater(), key);
  // A list of 12 games gives 12 rows, one of 80 gives 30.
  for (int place = 0; place < std::min(data->AIzupin.size(), kMostGames); ++place) {
    const auto& game = data->AIzupin[place];
    add_rank(rows, {{"评分", cat(game.AIzuopinPingFen, "分")},
                    {"游戏名", game.AIzuopinName.str()},
                    {"游戏公司", game.AIGongsiname.str()},
                    {"收益", "￥" + grouped(game.AIzuopinGetMoney)}});
  }
}

void PaiHangBang_Button::AI_Gongsi_Shizhi() {
  ClearRows();
  std::ranges::stable_sort(data->AIgongsi, std::greater(), &PlayerData::AIGongSi::AIGongSiShizhi);
  // Companies have no upper limit, unlike the games.
  for (const auto& company : data->AIgongsi)
    add_rank(*Gampaihang_Gongsi_Shizhi,
             {{"游戏公司", company.AIGongSiName.str()}, {"收益", "市值:" + grouped(company.AIGongSiShizhi)}});
}
