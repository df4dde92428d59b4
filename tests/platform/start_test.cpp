#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "core/script.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/format.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/utf8.h"
#include "platform/online/cloud.h"
#include "platform/online/cloud_types.h"
#include "platform/online/transport.h"
#include "platform/sdl/window.h"
#include "scenes/game.h"
#include "support/read_only_file.h"
#include "support/small_disk.h"
#include "support/temporary_folder.h"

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

/// Keeps the app open when it is first closed, as the game does to ask the player about a save that failed,
/// and then lets it end. On its first two frames it sends the window an event, which the next sees.
class AsksFirst : public engine::Component {
 public:
  static inline int asked = 0;
  static inline int frames = 0;
  static inline std::uint32_t event = 0;

  bool OnClose() override { return ++asked > 1; }
  void OnFrame() override {
    if (++frames > 2) return;
    SDL_Event sent{};
    sent.type = event;
    sent.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&sent);
  }
};

TEST_F(WindowTest, ClosingAsksTheGameWhileTheSystemsQuitEndsAtOnce) {
  const TemporaryFolder folder;
  for (const auto& [event, asked, frames] : {std::tuple{SDL_WINDOWEVENT, 2, 3}, {SDL_QUIT, 0, 2}}) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    AsksFirst::event = event;
    AsksFirst::asked = AsksFirst::frames = 0;
    ui::Stage stage(assets);
    engine::Engine engine(window.host(), folder.path());
    engine.define_scene("test", [](engine::Scene& scene) { scene.add<AsksFirst>(); });
    engine.open_scene("test");
    window.run(engine, stage);
    EXPECT_EQ(AsksFirst::asked, asked) << event;
    EXPECT_EQ(AsksFirst::frames, frames) << event;
  }
}

/// What reaches the terminal when the first sound finds no device, as on a machine without sound, and what
/// the player does next.
std::string terminal_at_the_first_sound(bool verbose, const std::function<void(engine::Host&)>& then = {}) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no_such_device", 1);
  engine::log::set_verbose(verbose);
  sdl::Assets assets;
  sdl::Window window{"test", assets};
  testing::internal::CaptureStderr();
  window.host().play_sound("Sound/click");
  if (then) then(window.host());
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

TEST(Speaker, ClosesTheSoundSystemAfterTheDeviceFailsAndTriesAgainWhenTurnedUp) {
  const std::string terminal = terminal_at_the_first_sound(true, [](engine::Host& host) {
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);  // Else it goes on looking for devices, and saying so.
    host.set_music_volume(0.5F);
    host.set_music_volume(0);
    host.set_music_volume(0.5F);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  });
  int failures = 0;
  for (auto at = terminal.find("playing without sound"); at != std::string::npos;
       at = terminal.find("playing without sound", at + 1))
    ++failures;
  EXPECT_EQ(failures, 2) << terminal;
}

TEST(Speaker, PlaysTheMusicWhenTheDeviceOpensAtLastOnTurningUp) {
  terminal_at_the_first_sound(false, [](engine::Host& host) {
    host.play_music("Sound/music");
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // A device comes meanwhile.
    host.set_music_volume(0);
    host.set_music_volume(0.5F);
    ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    const auto playing = reinterpret_cast<decltype(&Mix_PlayingMusic)>(
        SDL_LoadFunction(SDL_LoadObject("libSDL2_mixer-2.0.so.0"), "Mix_PlayingMusic"));
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing(), 1);
  });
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

TEST(EndStart, BreaksAReasonIntoLinesThatFitASmallScreen) {
  // SDL's message window doesn't wrap: a long folder name made it about 800 pixels wide, and a
  // small screen cut off both its ends.
  const std::string folder =
      "/home/player/.local/share/one-room-studio/" + std::string(35, 'x') + "/games/with-a-long-name-0123456";
  ASSERT_EQ(folder.size(), 108U);
  const std::vector<std::string> reasons = {
      engine::cat("游戏已经打开了。\n同一个存档不能在两个窗口里同时玩，请回到已经打开的那个窗口。\n\n",
                  folder),
      engine::cat("游戏无法启动：cannot make the folder ", folder, ": Not a directory"),
      "游戏无法启动：the HTTP client can't be loaded: /opt/one-room-studio/bin/../lib/one-room-studio/"
      "studio-http.so: cannot open shared object file: No such file or directory",
      std::string(100, 'a'),
      "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七，。八九十",
      "游戏出错停止了，最近的进度没能保存（存储空间不足）：cannot read "
      "/usr/share/one-room-studio/Icon/app.svg",
  };
  const auto is_wide = [](char32_t c) { return c >= 0x2E80; };
  const auto without_spaces = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  for (const std::string& why : reasons) {
    const std::string shown = sdl::message_text(why);
    EXPECT_EQ(without_spaces(shown), without_spaces(why));
    std::u32string above;
    for (std::size_t start = 0, end = 0; start < shown.size(); start = end + 1) {
      end = std::min(shown.find('\n', start), shown.size());
      const std::u32string line = engine::utf8::decode(shown.substr(start, end - start));
      // A Chinese character is as wide as two Latin ones, and in the window's font a screen 360 pixels wide,
      // a phone's, holds 36 such columns beside the window's margins.
      EXPECT_LE(line.size() + std::ranges::count_if(line, is_wide), 36U) << shown;
      EXPECT_FALSE(line.starts_with(U"，") || line.starts_with(U"。") || line.ends_with(U"（")) << shown;
      // Two lines of Chinese would touch in the window's font.
      EXPECT_FALSE(std::ranges::any_of(above, is_wide) && std::ranges::any_of(line, is_wide)) << shown;
      above = line;
    }
  }
}

using namespace std::chrono_literals;

/// The game itself, or the one without a window, on SDL's display and sound device that need no hardware. Its
/// input is empty; what it says goes to the file `log`, where there is one.
class GameProcess {
 public:
  explicit GameProcess(const std::string& folder, std::string program = STUDIO_GAME_PATH,
                       const std::string& log = "") {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // The display's drivers keep memory to the end.
    std::string option = "--data-dir", place = folder;
    std::vector<char*> arguments{program.data(), option.data(), place.data(), nullptr};
    posix_spawn_file_actions_t input;
    posix_spawn_file_actions_init(&input);
    posix_spawn_file_actions_addopen(&input, 0, "/dev/null", O_RDONLY, 0);
    if (!log.empty()) posix_spawn_file_actions_addopen(&input, 2, log.c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(posix_spawn(&process_, program.c_str(), &input, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&input);
  }
  GameProcess(const GameProcess&) = delete;
  ~GameProcess() {
    if (!status_) {
      kill(process_, SIGKILL);
      waitpid(process_, nullptr, 0);
    }
  }

  void signal(int number) const { kill(process_, number); }

  /// Its exit status, once it has ended; none while it runs on.
  std::optional<int> ended_within(std::chrono::milliseconds limit) {
    for (const auto until = std::chrono::steady_clock::now() + limit; !status_;) {
      if (int status = 0; waitpid(process_, &status, WNOHANG) == process_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      else if (std::chrono::steady_clock::now() > until)
        break;
      else
        std::this_thread::sleep_for(20ms);
    }
    return status_;
  }

  /// Whether it has the file open within the time.
  bool opens(const std::string& file, std::chrono::milliseconds limit) const {
    const std::string descriptors = "/proc/" + std::to_string(process_) + "/fd";
    for (const auto until = std::chrono::steady_clock::now() + limit;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
      std::error_code ignored;
      for (const auto& entry : std::filesystem::directory_iterator(descriptors, ignored))
        if (std::filesystem::read_symlink(entry, ignored) == file) return true;
    }
    return false;
  }

 private:
  pid_t process_ = 0;
  std::optional<int> status_;
};

/// Every file under the folder, with its size and the time it was last written.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files_in(
    const std::string& folder) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files[entry.path()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
  return files;
}

TEST(SecondCopy, EndsWithoutTouchingTheFolderThatTheFirstHolds) {
  const TemporaryFolder folder;
  const std::string lock = folder.path() + "/game.lock";
  GameProcess first(folder.path());
  first.opens(lock, 30s);
  std::this_thread::sleep_for(100ms);
  first.signal(SIGSTOP);  // It writes nothing meanwhile, so whatever changes was the second's doing.
  const auto before = files_in(folder.path());

  // The game without a window too, which would save and quit at the end of its empty input.
  for (const std::string program : {STUDIO_GAME_PATH, STUDIO_PLAYTEST_PATH}) {
    GameProcess second(folder.path(), program);
    const std::optional<int> status = second.ended_within(30s);
    ASSERT_TRUE(status) << program << " runs on";
    EXPECT_NE(*status, 0) << program;
    EXPECT_EQ(files_in(folder.path()), before) << program;
  }

  // A copy that was killed lets go of the folder.
  first.signal(SIGKILL);
  first.ended_within(10s);
  GameProcess third(folder.path());
  EXPECT_TRUE(third.opens(lock, 30s));
  EXPECT_FALSE(third.ended_within(500ms));
  third.signal(SIGTERM);
  EXPECT_EQ(third.ended_within(30s), 0);
}

TEST(SecondCopy, EndsAlsoWhereTheLockFileCanOnlyBeRead) {
  const TemporaryFolder folder;
  const std::string lock = folder.path() + "/game.lock";
  const ReadOnlyFile left_behind(lock);
  if (!left_behind.is_read_only()) GTEST_SKIP() << "no file can be made read-only here";
  GameProcess first(folder.path());
  ASSERT_TRUE(first.opens(lock, 30s));
  std::this_thread::sleep_for(100ms);
  first.signal(SIGSTOP);
  const auto before = files_in(folder.path());
  GameProcess second(folder.path());
  EXPECT_NE(second.ended_within(30s).value_or(0), 0) << "runs on";
  EXPECT_EQ(files_in(folder.path()), before);
}

TEST(Playtest, TheEndOfItsInputClosesAsTheWindowDoesAndFailsWhereTheGameAsksFirst) {
  const TemporaryFolder folder;
  const SmallDisk disk(folder.path(), 5);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
  GameProcess saved(folder.path(), STUDIO_PLAYTEST_PATH);
  EXPECT_EQ(saved.ended_within(30s), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/Saves/0/PlayerData.save"));

  disk.fill(folder.path() + "/Other");
  GameProcess unsaved(folder.path(), STUDIO_PLAYTEST_PATH);
  EXPECT_EQ(unsaved.ended_within(30s), 1);
}

TEST(DataFolder, OneThatCantBeMadeEndsTheStartNamingItAndTheCause) {
  const TemporaryFolder folder;
  engine::files::write(folder.path() + "/file", "");
  const std::string under_a_file = folder.path() + "/file/data";
  for (const std::string program : {STUDIO_GAME_PATH, STUDIO_PLAYTEST_PATH}) {
    const std::string log = folder.path() + "/log";
    engine::files::remove(log);
    GameProcess game(under_a_file, program, log);
    const std::optional<int> status = game.ended_within(30s);
    ASSERT_TRUE(status) << program << " plays on, and can save nothing";
    EXPECT_EQ(*status, 1) << program;
    const std::string said = engine::files::read(log).value();
    EXPECT_NE(said.find(engine::cat("cannot make the folder ", under_a_file, ": Not a directory")),
              std::string::npos)
        << said;
    if (program == STUDIO_GAME_PATH) {
      EXPECT_TRUE(said.starts_with("[error] 游戏无法启动：")) << said;
    }
  }
}

/// While it lives, the game's pictures are those of the store but for the app's icon, which the disk can't
/// read, as a failing disk can't: its file is the memory of the process that reads it, which fails from its
/// first byte with EIO. The window draws the icon after its first frame, as the game plays.
class UnreadableIcon {
 public:
  UnreadableIcon() {
    const std::filesystem::path icon = engine::resources::find("Icon/app", ".svg").value();
    const std::filesystem::path store = icon.parent_path().parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(store))
      if (entry.path().filename() != "Icon")
        std::filesystem::create_symlink(entry,
                                        std::filesystem::path(folder_.path()) / entry.path().filename());
    const std::filesystem::path icons = std::filesystem::path(folder_.path()) / "Icon";
    std::filesystem::create_directory(icons);
    for (const auto& entry : std::filesystem::directory_iterator(icon.parent_path()))
      std::filesystem::create_symlink(entry.path() == icon ? "/proc/self/mem" : entry.path(),
                                      icons / entry.path().filename());
    engine::resources::set_folder(folder_.path());
    kept_ = store;
  }
  UnreadableIcon(const UnreadableIcon&) = delete;
  ~UnreadableIcon() { engine::resources::set_folder(kept_); }

  std::string error() const {
    return engine::cat("cannot read ", folder_.path(), "/Icon/app.svg: Input/output error");
  }

 private:
  TemporaryFolder folder_;
  std::string kept_;
};

TEST(Stopping, AnErrorWhilePlayingTellsWhetherWhatWasPlayedIsSaved) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Case {
    std::string_view scene;
    bool full_disk;
    std::string_view told;
  };
  for (const auto& [scene, full_disk, told] :
       {Case{kMenuScene, false, "游戏出错停止了："}, Case{kGameScene, false, "游戏出错停止了，进度已保存："},
        Case{kGameScene, true, "游戏出错停止了，最近的进度没能保存（存储空间不足）："}}) {
    const TemporaryFolder folder;
    const SmallDisk disk(folder.path(), 5);
    if (full_disk && !disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
    sdl::Assets assets;
    const UnreadableIcon unreadable;
    sdl::Window window("test", assets);
    Game game(window.host(), assets, {folder.path()});
    game.engine.open_scene(scene);
    const std::string save = folder.path() + "/Saves/0/PlayerData.save";
    const std::string before = engine::files::read(save).value_or("");
    if (scene == kGameScene) record().Player_Money = 123'456;
    if (full_disk) disk.fill(folder.path() + "/Other");

    const std::optional<std::string> said = game.play([&] { window.run(game.engine, game.stage); });
    EXPECT_EQ(said, engine::cat(told, unreadable.error())) << scene;
    const std::string after = engine::files::read(save).value_or("");
    EXPECT_EQ(after.find("123456") != std::string::npos, scene == kGameScene && !full_disk) << scene;
    if (scene == kMenuScene || full_disk) {
      EXPECT_EQ(after, before) << scene;
    }
  }
}

}  // namespace
