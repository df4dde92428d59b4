/*
 * Drives real widgets on a stage without a screen and checks what they do, where they stand and
 * what they write. A test puts a tree of nodes on the stage, which lays it out, then sends fingers
 * or text and reads the widgets or the notes that their handlers left. Typing tests add an SDL
 * window on the dummy driver, so that keyboard events pass through the input code to the focused
 * field, and a frame must be drawn before the input area is read.
 */
#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

#include "apps/playtest/widget_ids.h"
#include "platform/sdl/input.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/stage.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/pieces.h"

namespace {

using namespace kit;
using Phase = ui::Touch::Phase;

/// Every character is as wide as it is high.
struct SquareLetters : ui::Metrics {
  // The advance counts in font sizes, so a letter of size 10 is 10 wide and the tests can work out
  // widths by hand.
  float advance(char32_t, bool) override { return 1; }
  std::optional<ui::Vec2> picture_size(std::string_view) override { return ui::Vec2{10, 10}; }
};

/// Keeps the lines that are written, and draws nothing.
struct Writing : ui::Painter {
  void clip(const ui::Rect&) override {}
  void shape(const ui::Rect&, const ui::Look&) override {}
  void text(std::u32string_view line, ui::Vec2, ui::Font, ui::Color, float) override {
    if (!line.empty()) lines.emplace_back(line);
  }
  void picture(std::string_view, const ui::Rect&, float, float) override {}

  std::vector<std::u32string> lines;
};

class WidgetsTest : public testing::Test {
 protected:
  // Settling gives the new widgets their places, without which a finger sent next would have
  // nothing to hit. The stage keeps the widget, so the reference outlives the node.
  template <class Kind = ui::Widget>
  Kind& put(const Node& node) {
    stage.add(node.widget());
    stage.settle();
    return node.widget()->as<Kind>();
  }

  // A frame passes after each event, as in play. A test that must see the state before that frame
  // calls stage.finger itself.
  void finger(Phase phase, float y) {
    stage.finger({.phase = phase, .at = {100, y}});
    stage.animate(1.F / 60);
  }

  void tap(float y) {
    finger(Phase::kBegan, y);
    finger(Phase::kEnded, y);
  }

  // Marks are appended as handlers run, so notes shows both which ran and in what order.
  Action noting(char mark) {
    return action("note", [this, mark] { notes += mark; });
  }

  // Lines are joined without a separator, so where a text wraps doesn't matter to the comparison.
  std::u32string written() {
    Writing writing;
    stage.render(writing);
    std::u32string all;
    for (const std::u32string& line : writing.lines) all += line;
    return all;
  }

  // Declared before the stage, whose constructor takes it: members are built in this order.
  SquareLetters letters;
  ui::Stage stage{letters};
  std::string notes;
};

TEST_F(WidgetsTest, AButtonClicksOnlyUnderAFingerThatStaysOnIt) {
  auto& button = put<ui::Button>(
      tap_area({}, noting('c')).on_press(noting('p'), noting('r')).height(100).at(kStretch, kStart));
  // The tap gives press, release and click, \"prc\"; the finger that lifts at 500, outside the
  // button's 100, gives only \"pr\".
  tap(50);
  finger(Phase::kBegan, 50);
  finger(Phase::kEnded, 500);
  EXPECT_EQ(notes, "prcpr");

  // The blocker lies over the button and takes the first tap. Once it is hidden, the second tap is
  // stopped by the button being switched off.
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
  // Sent without a frame, so the position is still just the finger's way, 300 - 240 = 60. The
  // glide starts with the next animate and adds more than 40 in a tenth of a second.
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
  // The handler captures the variable list, not its value, because the rows exist only after this
  // assignment; it is read first when a row is tapped. Clearing destroys the button whose action
  // is running, yet the second half of that action must still run.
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
  // Writes the state of both toggles, so a handler that ran halfway through a switch would leave
  // 00 or 11 in place of 01.
  const Action note_state =
      action("state", [&] { notes += engine::cat(int{first->is_on()}, int{second->is_on()}, " "); });
  const Node group = column({option({}, {}, note_state).switched_on(), option({}, {}, note_state)}).one_of();
  first = &group.widget()->children()[0]->as<ui::Toggle>();
  second = &group.widget()->children()[1]->as<ui::Toggle>();
  put(group);

  tap(20);
  // Going from the first to the second runs the handlers of both, and each sees 01. The quiet
  // switch back writes nothing but still turns the second off, so turning the first off leaves 00.
  second->set_on(true);
  first->set_on_quietly(true);
  first->set_on(false);
  EXPECT_EQ(notes, "01 01 00 ");
}

TEST_F(WidgetsTest, AFieldEditsByCharacterAndLeavesCompositionToTheInputMethod) {
  auto& field = put<ui::InputField>(input({}, "", 3).at(kStretch, kStart));
  tap(20);
  ASSERT_EQ(stage.focused(), &field);
  // The line break is dropped and the limit of 3 counts characters, not bytes, so 器 no longer
  // fits.
  field.insert("游\n戏机器");
  field.compose("pin");
  // While a composition is open, backspace belongs to the input method and leaves the field's text
  // alone.
  field.backspace();
  EXPECT_EQ(field.text(), "游戏机");
  field.compose("");
  field.backspace();
  EXPECT_EQ(field.text(), "游戏");
  field.hide();
  EXPECT_EQ(stage.focused(), nullptr);
}

TEST_F(WidgetsTest, ASecretStaysHiddenWhileItIsComposed) {
  auto& field = put<ui::InputField>(input({}, "", 16).at(kStretch, kStart));
  field.secret = true;
  tap(20);
  field.insert("ab");
  field.compose("密码");
  EXPECT_EQ(written(), U"••••");
  // Committing replaces the composition: 2 letters and 2 characters make four dots, where a
  // composition left behind would make six.
  field.insert("密码");
  EXPECT_EQ(written(), U"••••");
  EXPECT_EQ(field.text(), "ab密码");
}

/// A window without a display, and the keyboard's events as the input method sends them.
class TypingTest : public WidgetsTest {
 protected:
  TypingTest() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_RESIZABLE);
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    canvas.emplace(renderer.get(), assets);
    keyboard.emplace(window, renderer.get(), *canvas, stage);
    field = &put<ui::InputField>(input({}, "", 16).at(kStretch, kStart));
  }

  ~TypingTest() override {
    // Taken down by hand, users before what they use: left to the members' own destruction, these
    // would go after SDL_Quit.
    keyboard.reset();
    canvas.reset();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void frame() {
    canvas->draw(stage);
    keyboard->follow_focus();
  }

  /// An event that carries a text, as SDL fills it in.
  void send(SDL_EventType type, const char* text) {
    SDL_Event event{};
    event.type = type;
    // This event owns its text on SDL's heap, and the receiver frees it. The other two hold a
    // fixed array, where the copy is cut at a whole character.
    if (type == SDL_TEXTEDITING_EXT) event.editExt.text = SDL_strdup(text);
    if (type == SDL_TEXTEDITING) SDL_utf8strlcpy(event.edit.text, text, sizeof event.edit.text);
    if (type == SDL_TEXTINPUT) SDL_utf8strlcpy(event.text.text, text, sizeof event.text.text);
    keyboard->handle(event);
  }

  SDL_Window* window = nullptr;
  sdl::Renderer renderer;
  sdl::Assets assets;
  // Optional, because it and the input can be built only once SDL and the renderer are up.
  std::optional<sdl::Canvas> canvas;
  std::optional<sdl::Input> keyboard;
  ui::InputField* field = nullptr;
};

TEST_F(TypingTest, ALongCompositionShowsWholeAndIsCommittedWhole) {
  send(SDL_TEXTEDITING_EXT, "wo");  // No field has the focus, and the text is freed all the same.
  tap(20);
  // An editing event replaces the composition, an input event adds to the text. The long phrase
  // has 11 characters of 3 bytes, 33 in all, so its commit is split after 10 characters, at 30
  // bytes.
  const struct {
    SDL_EventType type;
    const char* text;
    std::u32string shown;
  } steps[] = {{SDL_TEXTEDITING, "wo'ai'zhong", U"wo'ai'zhong"},
               {SDL_TEXTEDITING_EXT, "我爱中华人民共和国万岁", U"我爱中华人民共和国万岁"},
               {SDL_TEXTEDITING, "", U""},
               // A commit comes in pieces of 31 bytes.
               {SDL_TEXTINPUT, "我爱中华人民共和国万", U"我爱中华人民共和国万"},
               {SDL_TEXTINPUT, "岁", U"我爱中华人民共和国万岁"},
               {SDL_TEXTEDITING, "ma", U"我爱中华人民共和国万岁ma"}};
  for (const auto& [type, text, shown] : steps) {
    send(type, text);
    EXPECT_EQ(written(), shown) << text;
  }
}

TEST_F(TypingTest, TheInputMethodOpensItsListAtTheCaretWhereverItGoes) {
  const auto list = [this] {
    frame();
    const std::optional<SDL_Rect> area = keyboard->input_area();
    return area ? std::vector{area->x, area->y, area->w, area->h} : std::vector<int>{};
  };
  EXPECT_EQ(list(), std::vector<int>{});
  tap(20);
  // The text stays from step to step, so \"ab\" is there to the end. Its letters are 28 wide: 20 +
  // 2 * 28 = 76. A window 1080 wide adds a margin of (1080 - 720) / 2 = 180, giving 256, and one
  // twice the size doubles all four numbers.
  const struct {
    int width, height;
    const char* typed;
    std::vector<int> list;
  } steps[] = {{720, 1280, "", {20, 23, 3, 34}},
               {720, 1280, "ab", {76, 23, 3, 34}},
               {1080, 1280, "", {256, 23, 3, 34}},  // The canvas stands in the middle.
               {1440, 2560, "", {152, 46, 6, 68}}};
  for (const auto& [width, height, typed, expected] : steps) {
    SDL_SetWindowSize(window, width, height);
    field->insert(typed);
    EXPECT_EQ(list(), expected) << width << "x" << height;
  }
  stage.focus(nullptr);
  EXPECT_EQ(list(), std::vector<int>{});
}

TEST_F(WidgetsTest, LinesKeepWordsWholeAndPunctuationOffTheirStart) {
  // Four letters of 10 fit in 40. The comma would come fifth and may not start a line, so 四 moves
  // down with it; after 修 there is room for one letter, but BUG isn't split.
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
  // Only for names that are found, as it follows the pointer; a name that nothing bears gives null
  // and is looked up directly below.
  const auto named = [&](std::string_view id) { return playtest::named(shown, id)->widget; };

  // The name is the first id of the middle child and the last of the third, and means the middle
  // one.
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
  // Five square letters share a width of 100, so 20 is the largest size that keeps them on one
  // line.
  EXPECT_EQ(text.fitted_size(), 20);
  EXPECT_FALSE(text.clipped());
  text.set(std::string(50, '\xFF'));
  stage.settle();
  EXPECT_TRUE(text.clipped());
}

TEST_F(WidgetsTest, RoomKeptForWhatIsHiddenFollowsItsChangesAndMovesNothingBelow) {
  const Node first = stack({}).height(40);
  const Node second = column({stack({}).height(30)}).gap(0).hidden();
  const Node below = stack({}).height(10);
  // The room is as high as the higher of the two, shown or not: 40 against 30, then 60 once the
  // hidden column has grown. Swapping which one is shown then leaves it at 60.
  put(column({room_for({first, second}), below}).gap(0).at(kStart, kStart));
  EXPECT_EQ(below.widget()->rect().y, 40);

  second.widget()->add(stack({}).height(30).widget());  // 60 high now, though hidden.
  stage.settle();
  EXPECT_EQ(below.widget()->rect().y, 60);
  first.widget()->hide();
  second.widget()->show();
  stage.settle();
  EXPECT_EQ(below.widget()->rect().y, 60);
}

}  // namespace
