/*
 * Serves three boards through one table of member pointers, indexed by the button pressed. Open
 * shows the panel, empties the rows of all the boards and starts Load, which asks the cloud for
 * the top entries and then for the player's own. Load takes a number from presses_ and compares it
 * after both waits, so a late answer to an earlier press writes nothing.
 */
#include "life_online/leaderboards.h"

#include <array>

#include "core/registry.h"
#include "platform/online/cloud.h"

namespace {

constexpr int kTopEntries = 100;

struct Board {
  std::string_view statistic, prefix;
  ui::Widget* YunPaihang::*panel;
  ui::Rows* YunPaihang::*rows;
  ui::Text* YunPaihang::*own_rank;
  ui::Text* YunPaihang::*own_name;
  ui::Text* YunPaihang::*own_value;
};

// The order must match the indices that the three public buttons pass to Open.
constexpr std::array kBoards{
    Board{online::kAssetsBoard, "￥", &YunPaihang::PlayerPaihang_Panel, &YunPaihang::YunPaihang_Weizhi,
          &YunPaihang::Player_Num, &YunPaihang::Player_Name, &YunPaihang::Player_Money},
    Board{online::kTaxBoard, "纳税额:", &YunPaihang::Rongyupaihang_Panel,
          &YunPaihang::YunPaihang_Rongyu_Weizhi, &YunPaihang::Player_RongyuNum,
          &YunPaihang::Player_RongyuName, &YunPaihang::Player_Rongyuzhi},
    Board{online::kFactoryBoard, "美元:", &YunPaihang::Laolai_Panel, &YunPaihang::YunPaihang_Laolai_Weizhi,
          &YunPaihang::Player_LaolaiNum, &YunPaihang::Player_LaolaiName, &YunPaihang::Player_Laolaizhi},
};

void show_entry(const online::BoardEntry& entry, const Board& board, ui::Text& rank, ui::Text& name,
                ui::Text& value) {
  // Ranks arrive counted from zero, so rank 0 is shown as 1.
  rank.set(engine::add(entry.rank, 1));
  name.set(entry.username);
  value.set(board.prefix, grouped(entry.value));
}

}  // namespace

void YunPaihang::Open(int board_index) {
  click();
  (this->*engine::at(kBoards, board_index).panel)->show();
  for (const Board& board : kBoards) (this->*board.rows)->clear();
  // Reset before the request, so a board still waiting does not pass for an empty one.
  is_empty_ = false;
  StartRoutine(Load(board_index));
}

Routine YunPaihang::Load(int board_index) {
  const Board& board = engine::at(kBoards, board_index);
  const int press = ++presses_;
  const auto top = co_await online::cloud().top_entries(board.statistic, 0, kTopEntries);
  if (press != presses_) co_return;
  is_empty_ = top.empty();
  for (const online::BoardEntry& entry : top) {
    ui::Widget& row = (this->*board.rows)->add_row(entry.rank);
    show_entry(entry, board, row.child_text("名次"), row.child_text("名字"), row.child_text("资产"));
  }
  const auto own = co_await online::cloud().entries_around_user(board.statistic, 1);
  // Without an own entry, the texts keep what they showed before.
  if (press == presses_ && !own.empty())
    show_entry(own.front(), board, *(this->*board.own_rank), *(this->*board.own_name),
               *(this->*board.own_value));
}
