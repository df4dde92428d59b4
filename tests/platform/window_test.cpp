#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// The window on SDL's display and sound device that need no hardware.
class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  sdl::Assets assets;
  sdl::Window window{"test", assets};
};

TEST_F(WindowTest, OpensTheSoundDeviceForTheFirstSoundAndNotBefore) {
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  window.host().play_sound("Sound/click");
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

}  // namespace
