#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

#include "apps/playtest/widget_ids.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/stage.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/pieces.h"

namespace {

using namespace kit;
using Phase = ui::Touch::Phase;

/// Every character is as wide as it is high.
struct SquareLetters : ui::Metrics {
  float advance(char32_t, bool) override { return 1; }
  std::optional<ui::Vec2> picture_size(std::string_view) override { return ui::Vec2{10, 10}; }
};

class WidgetsTest : public testing::Test {
 protected:
  template <class Kind = ui::Widget>
  Kind& put(const Node& node) {
    stage.add(node.widget());
    stage.settle();
    return node.widget()->as<Kind>();
  }

  void finger(Phase phase, float y) {
    stage.finger({.phase = phase, .at = {100, y}});
    stage.animate(1.F / 60);
  }

  void tap(float y) {
    finger(Phase::kBegan, y);
    finger(Phase::kEnded, y);
  }

  Action noting(char mark) {
    return action("note", [this, mark] { notes += mark; });
  }

  SquareLetters letters;
  ui::Stage stage{letters};
  std::string notes;
};

TEST_F(WidgetsTest, AButtonClicksOnlyUnderAFingerThatStaysOnIt) {
  auto& button = put<ui::Button>(
      tap_area({}, noting('c')).on_press(noting('p'), noting('r')).height(100).at(kStretch, kStart));
  tap(50);
  finger(Phase::kBegan, 50);
  finger(Phase::kEnded, 500);
  EXPECT_EQ(notes, "prcpr");

  ui::Widget& blocker = put(stack({}).blocking());
  tap(50);
  blocker.hide();
  button.set_interactable(false);
  tap(50);
  EXPECT_EQ(notes, "prcpr");
}

TEST_F(WidgetsTest, ADragOnAButtonScrollsGlidesAndDoesNotClick) {
  auto& view =
      put<ui::ScrollView>(scroll({tap_area({}, noting('c')).height(5000)}).height(400).at(kStretch, kStart));
  finger(Phase::kBegan, 300);
  for (const float y : {280.F, 260.F, 240.F}) finger(Phase::kMoved, y);
  stage.finger({.phase = Phase::kEnded, .at = {100, 240}});
  EXPECT_EQ(view.position(), 60);
  stage.animate(0.1F);
  EXPECT_GT(view.position(), 100);
  tap(500);  // The button reaches here, but is cut off.
  EXPECT_EQ(notes, "");
  tap(100);
  EXPECT_EQ(notes, "c");
}

TEST_F(WidgetsTest, ARowMayDestroyItselfInItsHandler) {
  ui::Rows* list = nullptr;
  list = &put<ui::Rows>(rows(
      {}, "", [&](int) { return card_button({}, action("clear", [&] { list->clear(); }) + noting('c')); }));
  list->add_row();
  tap(20);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(notes, "c");
}

TEST_F(WidgetsTest, AGroupSettlesBeforeItsHandlersRun) {
  ui::Toggle* first = nullptr;
  ui::Toggle* second = nullptr;
  const Action note_state =
      action("state", [&] { notes += engine::cat(int{first->is_on()}, int{second->is_on()}, " "); });
  const Node group = column({option({}, {}, note_state).switched_on(), option({}, {}, note_state)}).one_of();
  first = &group.widget()->children()[0]->as<ui::Toggle>();
  second = &group.widget()->children()[1]->as<ui::Toggle>();
  put(group);

  tap(20);
  second->set_on(true);
  first->set_on_quietly(true);
  first->set_on(false);
  EXPECT_EQ(notes, "01 01 00 ");
}

TEST_F(WidgetsTest, AFieldEditsByCharacterAndLeavesCompositionToTheInputMethod) {
  auto& field = put<ui::InputField>(input({}, "", 3).at(kStretch, kStart));
  tap(20);
  ASSERT_EQ(stage.focused(), &field);
  field.insert("游\n戏机器");
  field.compose("pin");
  field.backspace();
  EXPECT_EQ(field.text(), "游戏机");
  field.compose("");
  field.backspace();
  EXPECT_EQ(field.text(), "游戏");
  field.hide();
  EXPECT_EQ(stage.focused(), nullptr);
}

TEST_F(WidgetsTest, LinesKeepWordsWholeAndPunctuationOffTheirStart) {
  const std::vector<std::u32string> expected{U"一二三", U"四，修", U"BUG", U"好"};
  EXPECT_EQ(ui::break_lines(U"一二三四，修BUG\n好", {.size = 10}, 40), expected);
}

TEST_F(WidgetsTest, ATestsNameForAWidgetMeansOneOrFails) {
  ui::Widget& screen = put(stack({tap_area({}, {}), tap_area({}, {}), tap_area({}, {})}));
  const auto name = [&](int child, std::vector<std::string> ids) { screen.children()[child]->ids = ids; };
  name(0, {"OpenClose.Open_Canvas_Panel.map", "OpenClose.Open_Canvas_Panel"});
  name(1, {"close"});
  name(2, {"OpenClose.Open_Canvas_Panel.penalty", "OpenClose.Open_Canvas_Panel", "close"});
  const std::vector<playtest::Shown> shown = playtest::list_shown(stage);
  const auto named = [&](std::string_view id) { return playtest::named(shown, id)->widget; };

  EXPECT_EQ(named("close"), screen.children()[1].get());
  EXPECT_EQ(named("OpenClose.Open_Canvas_Panel.map"), screen.children()[0].get());
  EXPECT_EQ(playtest::named(shown, "share"), nullptr);
  try {
    named("OpenClose.Open_Canvas_Panel");
    ADD_FAILURE() << "the name of two was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "OpenClose.Open_Canvas_Panel names several widgets: OpenClose.Open_Canvas_Panel.map, "
                 "OpenClose.Open_Canvas_Panel.penalty");
  }
}

TEST_F(WidgetsTest, ALongTextShrinksBeforeItIsCutOff) {
  auto& text = put<ui::Text>(label("一二三四五").size(100, 36));
  EXPECT_EQ(text.fitted_size(), 20);
  EXPECT_FALSE(text.clipped());
  text.set(std::string(50, '\xFF'));
  stage.settle();
  EXPECT_TRUE(text.clipped());
}

}  // namespace
