/*
 * Plays the game through its own screens while its files can't be written, then checks what
 * reached the disk and what the player was told. Writes are made to fail in three ways: a size
 * limit on the process, a small mounted disk that is filled up, and a file or folder standing
 * where another belongs. Tests change data(), save by some route and compare it with saved(),
 * which reads the file anew. Where time matters they wait for the cloud first, so that work begun
 * at the start is done before the disk fills.
 */
#include "core/save_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

#include "core/save_text.h"
#include "platform/engine/files.h"
#include "platform/online/adverts.h"
#include "platform/sdl/kept_pictures.h"
#include "support/game_test.h"
#include "support/small_disk.h"

namespace {

namespace files = engine::files;

/// While it lives, writing more than a few bytes to a file fails as on a full disk.
class FullDisk {
 public:
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write returns an error instead, as it does on a full disk.
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit shrinks. The hard limit stays as it was, because a process without
    // privileges could not raise it again in the destructor. The limit counts per file, so a file
    // of up to 1000 bytes can still be written.
    const rlimit tiny{1000, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class SaveStoreTest : public GameTest {
 protected:
  // Goes by the file and not by the running game, so it shows what a next start would find. A
  // damaged save makes from_save_text throw, which fails the test.
  PlayerData saved() { return from_save_text(files::read(save_path()).value()); }

  /// Without a login or the embedded database yet.
  void start_in_the_menu_of_a_new_device() {
    // The game must let go of its database before the files go. SQLite keeps its -wal and -shm
    // files beside the database, and they are removed with it so that no old log lies next to a
    // new database. Removing a file that isn't there does no harm.
    stop();
    for (const char* file : {"/login", "/online.sqlite", "/online.sqlite-wal", "/online.sqlite-shm"})
      std::filesystem::remove(folder.path() + file);
    options.starts_in_menu = true;
    start();
  }

  /// In the menu of a device that keeps no login.
  void register_player() {
    // Doesn't check that registering worked, since some tests want it to fail; callers look for
    // the start button or a message themselves. The birth date is an adult's, as a minor would be
    // turned away instead of getting that button.
    tap("Zhanghaodenglu.denlgu");
    wait_for_cloud();
    type("AccountForm.nickname", "小红");
    type("AccountForm.password", "secret1");
    for (const auto& [field, value] : {std::pair{"year", "1990"}, {"month", "5"}, {"day", "17"}})
      type(cat("AccountForm.", field), value);
    tap("AccountForm.Submit");
    wait_for_cloud();
  }
};

TEST_F(SaveStoreTest, GoingToTheBackgroundAndTheWaysOutSave) {
  // Each step saves another amount, so the file left by one step can't pass for the work of the
  // next.
  data().Player_Money = 1;
  game().pause(true);
  EXPECT_EQ(saved().Player_Money, 1);

  data().Player_Money = 2;
  tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"});
  EXPECT_EQ(toast_text(), "→保存成功←");
  EXPECT_EQ(saved().Player_Money, 2);

  data().Player_Money = 3;
  // No need to open the status panel again: it is still open from the manual save.
  tap("PlayerXinXi.Fanhuizhucaidan");
  wait_for_cloud();
  EXPECT_EQ(game().scene(), kMenuScene);
  EXPECT_EQ(saved().Player_Money, 3);
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldSaveSaysSoAndStopsNothing) {
  // The limit holds for the whole process, so whatever the start set going is let finish before
  // writes begin to fail.
  wait_for_cloud();
  const FullDisk full;
  // With Kejidian_Day at 4 the change of day makes the game save by itself. That save fails here,
  // and the 12 below shows that the rest of the day change still ran.
  data().Kejidian_Day = 4;
  data().Dianshi_Kejidian = 2;
  roll_over_day();
  EXPECT_EQ(data().Player_JiNengDian, 12);

  tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"});
  EXPECT_EQ(toast_text(), "→保存失败←");
  tap("PlayerXinXi.Tuichuyouxi");
  EXPECT_FALSE(game().wants_to_quit());
  tap("PlayerXinXi.LeaveUnsaved");
  EXPECT_TRUE(game().wants_to_quit());
  // The file is still the one from before the day changed. Had a failed write cut it short,
  // saved() would throw.
  EXPECT_EQ(saved().Day, 0);
}

TEST_F(SaveStoreTest, EveryWayOutOfAFailingSaveAsksThePlayer) {
  static constexpr std::string_view kDialog = "PlayerXinXi.SaveFailed_Panel";
  static constexpr std::string_view kQuit = "quit";
  // One row of the table below: how the player leaves, and where that must lead after a successful
  // retry and after giving up the save.
  struct Way {
    std::string_view name;
    std::function<void()> take;
    std::string_view leave;                     ///< What the button that leaves without saving says.
    std::string_view saved_then, left_unsaved;  ///< Where the game is then: a scene, or quit.
  };
  // A button of the status panel, which may be open still.
  const auto press = [this](std::string_view button) {
    if (!tappable(button)) tap("PlayerXinXi.Playerxinxi_Show");
    tap(button);
  };
  // The first three rows end in the same place whether or not the save succeeds. Coming back from
  // the background differs: once saved, the player is still in the game, but leaving unsaved
  // quits.
  const std::vector<Way> ways{
      {"closing the window", [this] { game().close(); }, "不保存，退出游戏", kQuit, kQuit},
      {"the quit button", [&] { press("PlayerXinXi.Tuichuyouxi"); }, "不保存，退出游戏", kQuit, kQuit},
      {"the menu button", [&] { press("PlayerXinXi.Fanhuizhucaidan"); }, "不保存，回主菜单", kMenuScene,
       kMenuScene},
      {"going to the background and back", [this] { game().pause(true), game().pause(false); },
       "不保存，退出游戏", kGameScene, kQuit},
  };
  // Asks about quitting first, because a game that is about to quit still has a scene.
  const auto where = [this] { return game().wants_to_quit() ? std::string(kQuit) : game().scene(); };
  for (const Way& way : ways) {
    // Every row needs a new game, as the row before it ended by quitting or in the menu.
    start();
    wait_for_cloud();
    data().Player_Money = 1;
    // Built in place, since a temporary copied into the optional would lift the limit again when
    // destroyed. The optional lets the test make room with reset() and fill the disk again with
    // emplace().
    std::optional<FullDisk> full(std::in_place);
    way.take();
    // Gives the game time to leave, so the check of where() shows that it waits for an answer.
    wait(0.5);
    ASSERT_TRUE(shown(kDialog)) << way.name;
    EXPECT_EQ(where(), kGameScene) << way.name;
    EXPECT_TRUE(shows_text(way.leave)) << way.name;

    // The player stays, and the game goes on; or makes room and tries again.
    tap("PlayerXinXi.StayInGame");
    EXPECT_FALSE(shown(kDialog)) << way.name;
    way.take();
    tap("PlayerXinXi.RetrySave");
    EXPECT_TRUE(shown(kDialog)) << way.name << ": the disk is still full";
    full.reset();
    tap("PlayerXinXi.RetrySave");
    EXPECT_EQ(where(), way.saved_then) << way.name;
    EXPECT_EQ(saved().Player_Money, 1) << way.name;

    // Or goes without it.
    start();
    // The second round starts from the file holding 1 and tries to leave with 2. Finding 1
    // afterwards proves that the unsaved amount was really dropped.
    wait_for_cloud();
    data().Player_Money = 2;
    full.emplace();
    way.take();
    tap("PlayerXinXi.LeaveUnsaved");
    EXPECT_EQ(where(), way.left_unsaved) << way.name;
    full.reset();
    EXPECT_EQ(saved().Player_Money, 1) << way.name;
  }
}

TEST_F(SaveStoreTest, TheWorldStandsStillWhileAFailedSaveAsksAndThenGoesOnAsItWas) {
  wait_for_cloud();
  // Both rounds run in one game, so the first must end with its dialog closed and time running. In
  // the paused round the clock would stand still anyway; what counts there is that closing the
  // dialog doesn't set time going again.
  for (const bool paused : {false, true}) {
    if (paused) tap("OpenClose.Timezhanting");
    // Taken before the dialog stops the world, as the value that must come back afterwards.
    const float scale = engine::time_scale();
    std::optional<FullDisk> full(std::in_place);
    game().close();
    const auto clock = [] { return std::tuple(data().Day, data().hour, data().Player_Baofu); };
    const auto asked = clock();
    wait(kGameDay);
    EXPECT_EQ(clock(), asked) << "paused " << paused;

    full.reset();
    tap("close");
    EXPECT_EQ(engine::time_scale(), scale) << "paused " << paused;
  }
}

TEST_F(SaveStoreTest, TheFirstOfARunOfFailedSavesTellsThePlayer) {
  constexpr std::string_view kFailed = "→存档失败，请检查存储空间←";
  // Returns the toast of this one save, or an empty text if it raised none. Without the wait, a
  // toast still showing from the last call would be taken for a new one.
  const auto autosave = [this] {
    wait(5);  // Until the last toast is gone.
    data().Kejidian_Day = 4;
    roll_over_day();
    return toast_text();
  };
  wait_for_cloud();
  std::optional<FullDisk> full(std::in_place);
  EXPECT_EQ(autosave(), kFailed);
  // The second failure in a row is silent. The success after it is silent too but ends the run, so
  // the next failure is told again.
  EXPECT_EQ(autosave(), "");
  full.reset();
  EXPECT_EQ(autosave(), "");
  full.emplace();
  EXPECT_EQ(autosave(), kFailed);
  full.reset();

  // A file where the slot's folder belongs: the game starts, but nothing can be saved, and no room would
  // help.
  std::filesystem::remove_all(folder.path() + "/Saves/0");
  files::write(folder.path() + "/Saves/0", "");
  start();
  EXPECT_EQ(toast_text(), "→存档失败，文件夹无法写入←");
}

TEST_F(SaveStoreTest, AnAdvertAnswerOrALoginThatCantBeKeptIsTold) {
  // Folders in the way of their files.
  std::filesystem::create_directory(folder.path() + "/advert-consent");
  // A folder at the file's path stops the write even for root, whom permission bits would not
  // stop.
  online::adverts().answer_consent(true);
  game().frame();
  EXPECT_EQ(toast_text(), "→广告设置没能保存：文件夹无法写入←");
  std::filesystem::remove(folder.path() + "/advert-consent");

  stop();
  files::remove(folder.path() + "/login");
  options.starts_in_menu = true;
  start();
  // Put there only after the start, so the game finds simply no login and the trouble begins when
  // it tries to keep one.
  std::filesystem::create_directory(folder.path() + "/login");
  register_player();
  EXPECT_TRUE(tappable("Zhanghaodenglu.qiehuanchangjing")) << "the login holds for this run";
  EXPECT_EQ(text("Zhanghaodenglu.Unkept_Note"), "登录信息没能保存（文件夹无法写入）。\n下次需要重新登录。");
  look_at("menu_login_unkept");
}

TEST_F(SaveStoreTest, UnreadableSavesAreSetAsideUnderNewNames) {
  for (const char* broken : {"{\"hour\": ", ""}) {
    // start() doesn't save the running game first, as restart() does, so the broken text is still
    // there to be read. The two rounds try a text cut off in the middle and an empty file.
    files::write(save_path(), broken);
    start();
    EXPECT_EQ(toast_text(), "→存档无法读取，已另存备份，开始新游戏←");
  }
  EXPECT_EQ(files::read(save_path() + ".unreadable-1"), "{\"hour\": ");
  // The second backup gets the next number, so it doesn't overwrite the first.
  EXPECT_EQ(files::read(save_path() + ".unreadable-2"), "");
  // A new game's data has an empty Shop until the game runs, so 40 entries show that the game
  // started and wrote a readable save in place of the broken one.
  EXPECT_EQ(saved().Shop.size(), 40);
}

TEST_F(SaveStoreTest, DeletingTheSaveStartsANewGameAndQuits) {
  restart_with([](PlayerData& played) { played.Player_Money = 5; });
  options.starts_in_menu = true;
  start();
  tap({"Qingchucundang.OpenPanel", "Qingchucundang.shanchucundang"});
  EXPECT_TRUE(game().wants_to_quit());
  // Comparing the texts covers every key that is written, not just the money.
  EXPECT_EQ(to_save_text(saved()), to_save_text(PlayerData(kNewGame)));
}

/// The data folder on a disk of a few megabytes, and the pictures kept in it.
class SmallDiskTest : public SaveStoreTest {
 protected:
  // Skips before the base class starts the game, so nothing runs on the ordinary disk by mistake.
  // The picture folder is announced before that start as well.
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
    pictures.keep_in(cache);
    SaveStoreTest::SetUp();
    wait_for_cloud();
  }

  // Declared ahead of the pictures, so it is there before them and outlasts them. The folder it is
  // mounted on belongs to the base class and already exists.
  SmallDisk disk{folder.path(), 5};
  std::string cache = folder.path() + "/Cache/Pictures";
  sdl::KeptPictures pictures;
};

TEST_F(SmallDiskTest, ASaveOnADiskFullOfPicturesEmptiesThemAndTriesAgain) {
  disk.fill(cache);
  data().Player_Money = 7;
  tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"});
  EXPECT_EQ(toast_text(), "→保存成功←");
  EXPECT_EQ(saved().Player_Money, 7);
  EXPECT_TRUE(std::filesystem::is_empty(cache));

  // The same again for the save made on closing, which has no button and is checked by the file
  // alone.
  disk.fill(cache);
  data().Player_Money = 8;
  restart();
  EXPECT_EQ(saved().Player_Money, 8) << "the save on closing";

  // Full of what only the player can remove, it fails and says so.
  disk.fill(folder.path() + "/Other");
  data().Player_Money = 9;
  data().Kejidian_Day = 4;
  roll_over_day();
  EXPECT_EQ(toast_text(), "→存档失败，请检查存储空间←");
  tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"});
  EXPECT_EQ(toast_text(), "→保存失败←");
  // Neither the save of the day change nor the manual one got through, so the amount saved on
  // closing is still there.
  EXPECT_EQ(saved().Player_Money, 8);
}

TEST_F(SmallDiskTest, ClosingWithTheDiskFullSaysWhereAndWhyAndWaitsForRoom) {
  disk.fill(folder.path() + "/Other");
  data().Player_Money = 9e9;  // A record of the board, which the database must write.
  game().pause(true);
  // The database is written in the background, so its failure is told only once that work has
  // ended.
  wait_for_cloud();
  EXPECT_EQ(toast_text(), "→账号数据没能保存：存储空间不足←");
  game().pause(false);
  game().close();
  EXPECT_FALSE(game().wants_to_quit());
  EXPECT_EQ(text("PlayerXinXi.SaveFailed_Why"), "存储空间不足");
  EXPECT_EQ(text("PlayerXinXi.SaveFailed_Where"), folder.path() + "/Saves/0");

  std::filesystem::remove_all(folder.path() + "/Other");
  tap("PlayerXinXi.RetrySave");
  // The retry also carries out the closing that the failed save had held up.
  EXPECT_TRUE(game().wants_to_quit());
  EXPECT_EQ(saved().Player_Money, 9e9);
}

/// A data folder of `bytes`, in the names of a player's own folders.
std::string data_folder_of(std::string folder, std::size_t bytes) {
  // Appends the names in turn while they fit whole, then lengthens the last with x to exactly
  // `bytes`. Sizes are UTF-8 bytes: the names take 13, 16, 23 and 8. From a folder of 20 to 60
  // bytes, two names give 49, the third would give 72, so 11 x follow. The rest is always shorter
  // than a name, which keeps each part far below the usual limit of 255 bytes. The folder must not
  // be longer than `bytes` to begin with, or the subtraction wraps around.
  constexpr std::string_view kNames[] = {"/我的文档", "/Games and Saves", "/一间工作室-备份", "/2026-12"};
  for (std::size_t at = 0; folder.size() + kNames[at % std::size(kNames)].size() <= bytes; ++at)
    folder += kNames[at % std::size(kNames)];
  return folder + std::string(bytes - folder.size(), 'x');
}

TEST_F(SaveStoreTest, TheDialogOfAFailedSaveHoldsTheLongestFolder) {
  stop();
  // As long as the embedded database takes, and as long as the system takes a save's path.
  for (const auto& [name, bytes] : {std::pair{"save_failed", 480}, {"save_failed_longest_path", 4040}}) {
    options.data_directory = data_folder_of(folder.path(), bytes);
    const SmallDisk disk(options.data_directory, 5);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
    start();
    // Filled only after the start, so the game comes up normally and the save on closing is the
    // one that fails.
    disk.fill(options.data_directory + "/Other");
    game().close();
    EXPECT_EQ(text("PlayerXinXi.SaveFailed_Where"), options.data_directory + "/Saves/0");
    look_at(name);
    // The game ends before the disk of this round goes out of scope, and before the next round
    // changes the folder.
    stop();
  }
}

TEST_F(SmallDiskTest, TheLoginTheDatabaseAndTheAdvertAnswerMakeRoomAsTheSaveDoes) {
  stop();
  files::remove(folder.path() + "/login");
  options.starts_in_menu = true;
  start();
  disk.fill(cache);
  register_player();
  EXPECT_TRUE(tappable("Zhanghaodenglu.qiehuanchangjing")) << "registered";
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/login"));
  EXPECT_TRUE(std::filesystem::is_empty(cache));

  tap("Zhanghaodenglu.qiehuanchangjing");
  // Registering emptied the pictures, so the disk has to be filled again for the advert answer to
  // meet the same trouble.
  disk.fill(cache);
  online::adverts().answer_consent(false);
  EXPECT_EQ(files::read(folder.path() + "/advert-consent"), "refused");
  EXPECT_TRUE(std::filesystem::is_empty(cache));
}

TEST_F(SmallDiskTest, ANewDatabaseThatFindsTheDiskFullMakesRoomAsTheSaveDoes) {
  // Where a small file still fits and the database's first pages don't, only the database says why.
  for (const int kilobytes_free : {4, 48}) {
    std::filesystem::remove_all(cache);
    // With the old database gone, registering has to create a new one, and by then the next step
    // has filled the disk.
    start_in_the_menu_of_a_new_device();
    disk.fill(cache, kilobytes_free);
    register_player();
    EXPECT_TRUE(tappable("Zhanghaodenglu.qiehuanchangjing")) << kilobytes_free << " KB free: registered";
    EXPECT_TRUE(std::filesystem::is_empty(cache)) << kilobytes_free;
  }
}

TEST_F(SmallDiskTest, ADatabaseThatFailsInTheMenuIsToldByTheAccountFormAlone) {
  start_in_the_menu_of_a_new_device();
  disk.fill(folder.path() + "/Other");
  register_player();
  EXPECT_TRUE(shows_text("无法写入游戏数据文件夹，请检查存储空间和权限。"));
  EXPECT_FALSE(shown("Zhanghaodenglu.Unkept_Note")) << "no login was made, so none went unkept";

  // Nor, once the player has made room and registered, is it told again in the game.
  std::filesystem::remove_all(folder.path() + "/Other");
  // The form is still open with what was typed, so pressing the button again is enough.
  tap("AccountForm.Submit");
  wait_for_cloud();
  tap("Zhanghaodenglu.qiehuanchangjing");
  wait(0.5);
  ASSERT_EQ(game().scene(), kGameScene);
  EXPECT_EQ(toast_text(), "");
}

TEST_F(SmallDiskTest, PicturesThatFilledTheDiskGiveWayToTheLoginWhenTheGameStarts) {
  stop();
  // As an earlier version left it, or the rest taken since: on a full disk the login can't be read.
  disk.fill(cache);
  pictures.keep_in(cache);
  options.starts_in_menu = true;
  start();
  // No form is filled in here: the start button can only come from the kept login, so the file
  // must have become readable.
  tap("Zhanghaodenglu.denlgu");
  wait_for_cloud();
  EXPECT_TRUE(tappable("Zhanghaodenglu.qiehuanchangjing")) << "logged in";
  EXPECT_FALSE(std::filesystem::is_empty(cache)) << "what leaves the disk its reserve stays";
}

TEST(SaveFileTest, AProcessKilledWhileSavingLeavesAWholeFile) {
  const TemporaryFolder folder;
  const SaveFile file(SaveFile::folder_in(folder.path()), kSlot);
  PlayerData data(kNewGame);
  // A first whole save, so there is something to load even if a child dies before finishing its
  // first write.
  ASSERT_TRUE(file.write(data));
  // Runs 28 children, killed after 500, 1200 and so on up to 19400 microseconds, so that the kill
  // falls at different points of a write.
  for (useconds_t delay = 500; delay < 20'000; delay += 700) {
    const pid_t child = fork();
    // The child passes this too and then saves in an endless loop, so it never gets back into the
    // test framework. SIGKILL can't be caught, so it has no chance to tidy up.
    ASSERT_GE(child, 0);
    while (child == 0) file.write(data);
    usleep(delay);
    kill(child, SIGKILL);
    // Once the child is reaped nothing writes any more, and the load sees the file just as the
    // kill left it.
    waitpid(child, nullptr, 0);
    ASSERT_EQ(file.load(data), SaveFile::State::kLoaded);
  }
  // The save is the only entry: the killed children left no half-written files beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "/Saves/0"), {}), 1);
}

}  // namespace
