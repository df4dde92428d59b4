// Dialogs over dialogs: only the one on top can be worked.

#include "support/game_test.h"

namespace {

using DialogStackTest = GameTest;

/// The ids of the shown crosses.
std::vector<std::string> crosses(playtest::Driver& game) {
  std::vector<std::string> ids;
  for (const playtest::Shown& each : game.shown())
    if (std::ranges::find(each.widget->ids, "close") != each.widget->ids.end()) ids.push_back(each.id);
  return ids;
}

TEST_F(DialogStackTest, OnlyTheDialogOnTopShowsItsCross) {
  restart_with([](PlayerData& saved) { saved.Gongsi_YesNo = true; });
  tap("GongsiOpen.panduangongsi");
  const std::vector<std::string> company = crosses(game());
  ASSERT_EQ(company.size(), 1);
  tap_text("公关");
  const std::vector<std::string> over_it = crosses(game());
  ASSERT_EQ(over_it.size(), 1);
  EXPECT_NE(over_it, company) << "the company's cross stands out above the dialog over it";
  look_at("public_relations_over_company");
  tap("close");
  EXPECT_EQ(crosses(game()), company);
}

}  // namespace
