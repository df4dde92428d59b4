#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/online/cloud.h"
#include "platform/online/cloud_types.h"
#include "platform/online/transport.h"
#include "platform/sdl/window.h"

// What the game loads at its start, and what it leaves for later.

namespace {

bool has_loaded(std::string_view library) {
  return engine::files::read("/proc/self/maps").value().find(library) != std::string::npos;
}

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

TEST_F(WindowTest, LoadsTheSoundLibraryAndOpensTheDeviceForTheFirstSound) {
  EXPECT_FALSE(has_loaded("libSDL2_mixer"));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);

  window.host().play_sound("Sound/click");
  EXPECT_TRUE(has_loaded("libSDL2_mixer"));
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

/// What reaches the terminal when the first sound finds no device, as on a machine without sound.
std::string terminal_at_the_first_sound(bool verbose) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no_such_device", 1);
  engine::log::set_verbose(verbose);
  sdl::Assets assets;
  sdl::Window window{"test", assets};
  testing::internal::CaptureStderr();
  window.host().play_sound("Sound/click");
  return testing::internal::GetCapturedStderr();
}

TEST(Speaker, LeavesWhatAlsaSaysOffTheTerminal) {
  const std::string terminal = terminal_at_the_first_sound(false);
  EXPECT_EQ(terminal.find("ALSA"), std::string::npos) << terminal;
}

TEST(Speaker, SendsWhatAlsaSaysToTheVerboseLog) {
  const std::string terminal = terminal_at_the_first_sound(true);
  EXPECT_NE(terminal.find("[info] ALSA: "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("no_such_device"), std::string::npos) << terminal;
}

TEST(HttpClient, LoadsWithTheTlsLibraryForTheFirstServer) {
  EXPECT_FALSE(has_loaded("libssl"));
  EXPECT_THROW(online::http_transport("http://192.0.2.1"), online::CloudError);
  EXPECT_FALSE(has_loaded("libssl"));

  const auto transport = online::http_transport("https://192.0.2.1");
  EXPECT_TRUE(has_loaded("libssl"));
}

TEST(Cloud, OpensTheEmbeddedDatabaseWithTheFirstRequest) {
  const std::string folder =
      std::filesystem::temp_directory_path() / ("studio-cloud-" + std::to_string(getpid()));
  {
    online::Cloud cloud({folder});
    EXPECT_FALSE(std::filesystem::exists(folder + "/online.sqlite"));
    std::ignore = cloud.current_user();
    cloud.wait_until_idle();
    EXPECT_TRUE(std::filesystem::exists(folder + "/online.sqlite"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
