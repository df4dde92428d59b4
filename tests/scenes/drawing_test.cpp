/*
 * Prepares the game's hidden dialogs ahead, then opens them one after another and draws each
 * twice: once from what was prepared, and once after edit_layout has been called on the widgets in
 * it. The two pictures must agree in every pixel. Each dialog is hidden again before the next is
 * shown, so that it doesn't get into the later pictures.
 */
#include "platform/sdl/offscreen.h"
#include "platform/ui/stage.h"
#include "support/game_test.h"

namespace {

using DrawingTest = GameTest;

std::vector<ui::Color> pixels_of(const sdl::Offscreen& screen, int width, int height) {
  std::vector<ui::Color> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(screen.pixel(x, y));
  return pixels;
}

int differences(const std::vector<ui::Color>& some, const std::vector<ui::Color>& others) {
  int differing = 0;
  for (std::size_t i = 0; i < some.size(); ++i) differing += some[i] != others[i];
  return differing;
}

TEST_F(DrawingTest, EveryDialogGotReadyWhileHiddenOpensAsItIsLaidOutAnew) {
  constexpr int kWidth = 180;
  constexpr int kHeight = 320;
  sdl::Assets assets;
  sdl::Offscreen screen(assets, kWidth, kHeight);
  ui::Stage& stage = ui::Stage::current();
  screen.draw(stage);
  // Goes on until nothing is left to prepare; a dialog left out would be laid out afresh for both
  // pictures, and comparing them would prove nothing.
  while (screen.get_ready(stage)) {
  }

  std::vector<ui::Widget*> dialogs;
  stage.for_each([&](ui::Widget& widget) {
    if (widget.rises && !widget.visible()) dialogs.push_back(&widget);
  });
  EXPECT_GT(dialogs.size(), 50);
  for (ui::Widget* dialog : dialogs) {
    dialog->show();
    screen.draw(stage);
    const auto as_got_ready = pixels_of(screen, kWidth, kHeight);
    dialog->for_each([](ui::Widget& widget) { widget.edit_layout(); });
    screen.draw(stage);
    EXPECT_EQ(differences(as_got_ready, pixels_of(screen, kWidth, kHeight)), 0) << dialog->ids.front();
    dialog->hide();
  }
}

}  // namespace
