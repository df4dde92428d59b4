/*
 * Checks the pictures from both ends: a path quoted in the source folder must have a size in the
 * store, and an .svg among the resources must change enough pixels when drawn over a plain ground.
 * The first test asks the game's own stage, while the second builds a stage with a single image
 * and swaps what it shows.
 */
#include <filesystem>
#include <regex>

#include "platform/engine/files.h"
#include "platform/engine/resources.h"
#include "platform/sdl/offscreen.h"
#include "platform/ui/stage.h"
#include "scenes/kit/pieces.h"
#include "support/game_test.h"

namespace {

const std::string kPicturePath =
    "(?:Advert|Ditu|FangjianNew|GongsiSuCai|Icon|JinbiLinggan|Juese|Menu|Shop|Su[Cc]ai[256])/[^\"]+";

using PicturesTest = GameTest;

TEST_F(PicturesTest, EveryPathInTheCodeAndItsTablesIsInTheStore) {
  // The group inside kPicturePath doesn't capture, so str(1) is the whole path without its quotes:
  // a quoted Sucai2/a.svg gives Sucai2/a.svg, while Sucai3/a.svg isn't matched.
  const std::regex literal('"' + ("(" + kPicturePath) + ")\"");
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(STUDIO_SOURCE_FOLDER)) {
    if (!file.is_regular_file()) continue;
    const std::string code = engine::files::read(file.path()).value();
    for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match, ++found)
      EXPECT_TRUE(ui::Stage::current().metrics().picture_size(match->str(1))) << file.path();
  }
  // Catches a pattern or folder that matches nothing, with which the loop above would pass without
  // a check.
  EXPECT_GT(found, 150);
}

TEST(Pictures, EachDrawsSomething) {
  constexpr int kWidth = 45;
  constexpr int kHeight = 80;
  constexpr ui::Color kBackground{1, 2, 3};
  sdl::Assets assets;
  sdl::Offscreen screen(assets, kWidth, kHeight);
  ui::Stage stage(assets);
  auto& image = stage.add(kit::picture({}, 720, 1280).fill(kBackground).widget()).as<ui::Image>();
  for (const std::string& path : engine::resources::list("", ".svg")) {
    image.set_picture(path);
    screen.draw(stage);
    int inked = 0;
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
      inked += screen.pixel(pixel % kWidth, pixel / kWidth) != kBackground;
    EXPECT_GT(inked, 10) << path;
  }
}

}  // namespace
