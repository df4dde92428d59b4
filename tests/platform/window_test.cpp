/*
 * Checks through the process's own memory map that a window starts without the mixer library or
 * SDL's audio subsystem, and that the first sound played brings in both.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/files.h"

namespace {

/// The window on SDL's display and sound device that need no hardware.
class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set before a test constructs its window, since SDL looks up the driver names when the
    // subsystems start.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  static bool has_loaded(std::string_view library) {
    return engine::files::read("/proc/self/maps").value().find(library) != std::string::npos;
  }

  sdl::Assets assets;
  sdl::Window window{"test", assets};
};

TEST_F(WindowTest, LoadsTheSoundLibraryAndOpensTheDeviceForTheFirstSound) {
  EXPECT_FALSE(has_loaded("libSDL2_mixer"));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);

  window.host().play_sound("Sound/click");
  EXPECT_TRUE(has_loaded("libSDL2_mixer"));
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

}  // namespace
