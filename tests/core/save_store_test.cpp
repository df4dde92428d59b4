#include "core/save_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "core/save_text.h"
#include "platform/engine/files.h"
#include "platform/sdl/kept_pictures.h"
#include "support/game_test.h"
#include "support/small_disk.h"

namespace {

namespace files = engine::files;

/// While it lives, writing more than a few bytes to a file fails as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit tiny{1000, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class SaveStoreTest : public GameTest {
 protected:
  PlayerData saved() { return from_save_text(files::read(save_path()).value()); }
};

TEST_F(SaveStoreTest, GoingToTheBackgroundAndTheWaysOutSave) {
  data().Player_Money = 1;
  game().pause(true);
  EXPECT_EQ(saved().Player_Money, 1);

  data().Player_Money = 2;
  tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"});
  EXPECT_EQ(toast_text(), "→保存成功←");
  EXPECT_EQ(saved().Player_Money, 2);

  data().Player_Money = 3;
  tap("PlayerXinXi.Fanhuizhucaidan");
  wait_for_cloud();
  EXPECT_EQ(game().scene(), kMenuScene);
  EXPECT_EQ(saved().Player_Money, 3);
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldSaveSaysSoAndStopsNothing) {
  wait_for_cloud();
  const FullDisk full;
  data().Kejidian_Day = 4;
  data().Dianshi_Kejidian = 2;
  roll_over_day();
  EXPECT_EQ(data().Player_JiNengDian, 12);

  tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"});
  EXPECT_EQ(toast_text(), "→保存失败←");
  tap("PlayerXinXi.Tuichuyouxi");
  EXPECT_FALSE(game().wants_to_quit());
  tap("PlayerXinXi.Tuichuyouxi");
  EXPECT_TRUE(game().wants_to_quit());
  EXPECT_EQ(saved().Day, 0);
}

TEST_F(SaveStoreTest, TheFirstOfARunOfFailedSavesTellsThePlayer) {
  constexpr std::string_view kFailed = "→存档失败，请检查存储空间←";
  const auto autosave = [this] {
    wait(5);  // Until the last toast is gone.
    data().Kejidian_Day = 4;
    roll_over_day();
    return toast_text();
  };
  wait_for_cloud();
  std::optional<FullDisk> full(std::in_place);
  EXPECT_EQ(autosave(), kFailed);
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

TEST_F(SaveStoreTest, UnreadableSavesAreSetAsideUnderNewNames) {
  for (const char* broken : {"{\"hour\": ", ""}) {
    files::write(save_path(), broken);
    start();
    EXPECT_EQ(toast_text(), "→存档无法读取，已另存备份，开始新游戏←");
  }
  EXPECT_EQ(files::read(save_path() + ".unreadable-1"), "{\"hour\": ");
  EXPECT_EQ(files::read(save_path() + ".unreadable-2"), "");
  EXPECT_EQ(saved().Shop.size(), 40);
}

TEST_F(SaveStoreTest, DeletingTheSaveStartsANewGameAndQuits) {
  restart_with([](PlayerData& played) { played.Player_Money = 5; });
  options.starts_in_menu = true;
  start();
  tap({"Qingchucundang.OpenPanel", "Qingchucundang.shanchucundang"});
  EXPECT_TRUE(game().wants_to_quit());
  EXPECT_EQ(to_save_text(saved()), to_save_text(PlayerData(kNewGame)));
}

/// The data folder on a disk of a few megabytes, and the pictures kept in it.
class SmallDiskTest : public SaveStoreTest {
 protected:
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
    pictures.keep_in(cache);
    SaveStoreTest::SetUp();
    wait_for_cloud();
  }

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
  EXPECT_EQ(saved().Player_Money, 8);
}

TEST_F(SmallDiskTest, PicturesThatFilledTheDiskGiveWayToTheLoginWhenTheGameStarts) {
  stop();
  // As an earlier version left it, or the rest taken since: on a full disk the login can't be read.
  disk.fill(cache);
  pictures.keep_in(cache);
  options.starts_in_menu = true;
  start();
  tap("Zhanghaodenglu.denlgu");
  wait_for_cloud();
  EXPECT_TRUE(tappable("Zhanghaodenglu.qiehuanchangjing")) << "logged in";
  EXPECT_FALSE(std::filesystem::is_empty(cache)) << "what leaves the disk its reserve stays";
}

TEST(SaveFileTest, AProcessKilledWhileSavingLeavesAWholeFile) {
  const TemporaryFolder folder;
  const SaveFile file(SaveFile::folder_in(folder.path()), kSlot);
  PlayerData data(kNewGame);
  ASSERT_EQ(file.write(data), SaveFailure::kNoFailure);
  for (useconds_t delay = 500; delay < 20'000; delay += 700) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) file.write(data);
    usleep(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(file.load(data), SaveFile::State::kLoaded);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "/Saves/0"), {}), 1);
}

}  // namespace
