/*
 * Compares a screen that is drawn again and again with one drawn from scratch, pixel by pixel,
 * while widgets change above and below two dialogs. It also checks that a dialog prepared in idle
 * time opens without making new textures. The fixture builds one stage that both kinds of screen
 * draw, so a difference can only come from what the lasting screen has kept.
 */
#include <gtest/gtest.h>

#include "platform/sdl/offscreen.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"
#include "scenes/kit/pieces.h"

namespace {

using namespace kit;

// Small, since the pixels are compared one by one after each step.
constexpr int kWidth = 90;
constexpr int kHeight = 160;

/// A home with a word and a picture, under two dialogs: a screen that keeps what lies under the top one
/// must show every change as a screen that draws everything anew.
class CanvasTest : public testing::Test {
 protected:
  CanvasTest() {
    stage.add(
        stack({label("工作室").font(60).at(kStart, kStart), picture("Ditu/银行", 300, 300).at(kEnd, kEnd)})
            .fill(kPaper)
            .widget());
    // Added after the home and in this order, so the upper dialog lies over the lower one. Both
    // start hidden, and their backdrop is translucent, so a change beneath them has to show
    // through.
    for (ui::Widget** dialog : {&lower, &upper}) {
      const Node node = stack({stack({label("城市"), picture("Ditu/城市", 160, 220)}).size(200, 200)})
                            .fill({24, 14, 8, 150})
                            .hidden();
      node.widget()->rises = true;
      *dialog = &stage.add(node.widget());
    }
    lower->children().front()->set_look({kGreen, kInk, 4, 20});
    upper->children().front()->set_look({kBlue, kInk, 4, 20});
  }

  /// The pixels that differ from a drawing from scratch.
  int differences() {
    kept.draw(stage);
    sdl::Offscreen fresh(assets, kWidth, kHeight);
    fresh.draw(stage);
    int differing = 0;
    // Walks the rows from left to right: pixel 91 is column 1 of row 1. A comparison that fails
    // adds 1.
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
      differing += kept.pixel(pixel % kWidth, pixel / kWidth) != fresh.pixel(pixel % kWidth, pixel / kWidth);
    return differing;
  }

  // Declared first, because the screen and the stage are built on it and must be destroyed before
  // it.
  sdl::Assets assets;
  sdl::Offscreen kept{assets, kWidth, kHeight};
  ui::Stage stage{assets};
  ui::Widget* lower = nullptr;
  ui::Widget* upper = nullptr;
};

TEST_F(CanvasTest, WhatLiesUnderTheTopDialogShowsEveryChange) {
  ui::Widget& home = *stage.children().front();
  // The steps build on each other: each starts from the stage and the kept pixels that the one
  // before left behind. Repeating a frame without a change is a step as well.
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"home alone", [] {}},
      {"a dialog opens", [&] { lower->show(); }},
      {"the same again", [] {}},
      {"a word changes under it", [&] { home.children().front()->as<ui::Text>().set("公司"); }},
      {"a second dialog opens", [&] { upper->show(); }},
      {"the lower one changes",
       [&] {
         lower->children().front()->set_look({kRed, kInk, 4, 20});
       }},
      {"the home fades", [&] { home.set_alpha(0.5F); }},
      {"the upper one moves",
       [&] {
         upper->children().front()->set_offset({30, -40});
       }},
      {"the picture goes", [&] { home.children().back()->hide(); }},
      {"the upper one closes", [&] { upper->hide(); }},
      {"the lower one closes", [&] { lower->hide(); }},
  };
  for (const auto& [step, change] : steps) {
    change();
    EXPECT_EQ(differences(), 0) << step;
  }
}

TEST_F(CanvasTest, ADialogGotReadyWhileNothingChangedOpensWithNothingLeftToMake) {
  // The pass without idle time is the control: there, opening the dialog must make textures, or
  // the other pass would prove nothing.
  for (const bool idle : {false, true}) {
    // A new screen for each pass, so the second can't profit from textures the first one made.
    sdl::Offscreen screen(assets, kWidth, kHeight);
    lower->hide();
    screen.draw(stage);
    // Goes on until nothing is left to prepare while the dialog is still hidden.
    while (idle && screen.get_ready(stage)) {
    }
    const std::uint64_t made = screen.textures_made();
    lower->show();
    screen.draw(stage);
    EXPECT_EQ(screen.textures_made() > made, !idle) << "idle: " << idle;
  }
  // The fixture's own screen draws here for the first time, with the dialog open.
  EXPECT_EQ(differences(), 0);
}

}  // namespace
