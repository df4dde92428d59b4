/*
 * Checks that only one copy of the game writes to a folder, even where the lock file is odd or the
 * folder was read-only at the start. The first tests use the lock alone, and the later ones run
 * the whole game on a disk that is mounted read-only and then made writable. Which copy takes the
 * lock first after that decides everything: the other one must not write there again.
 */
#include "platform/engine/folder_lock.h"

#include <filesystem>
#include <map>

#include "platform/engine/files.h"
#include "platform/online/adverts.h"
#include "support/game_test.h"
#include "support/read_only_file.h"
#include "support/small_disk.h"

namespace {

namespace files = engine::files;
using State = files::FolderLock::State;

TEST(FolderLock, ALockFileThatCanOnlyBeReadLocksAllTheSame) {
  const TemporaryFolder folder;
  const ReadOnlyFile left_behind(folder.path() + "/game.lock");
  // For some users a file stays writable whatever its mode says, and then there is nothing to
  // test.
  if (!left_behind.is_read_only()) GTEST_SKIP() << "no file can be made read-only here";
  const files::FolderLock first(folder.path());
  EXPECT_EQ(first.state(), State::kHeld);
  // A second lock in the same process is refused too, so one test can play both copies.
  EXPECT_EQ(files::FolderLock(folder.path()).state(), State::kHeldElsewhere);
}

TEST(FolderLock, ALockFileThatIsAFolderLocksAllTheSame) {
  const TemporaryFolder folder;
  // A folder takes the name of the lock file, so it can't be opened for writing as a file.
  std::filesystem::create_directory(folder.path() + "/game.lock");
  const files::FolderLock first(folder.path());
  EXPECT_EQ(first.state(), State::kHeld);
  EXPECT_EQ(files::FolderLock(folder.path()).state(), State::kHeldElsewhere);
}

/// A folder that could not be written when the game started: a disk mounted read-only.
class ReadOnlyFolder : public testing::Test {
 protected:
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
  }

  // The disk is mounted on this folder, so it must be declared after it, to be unmounted before
  // the folder is removed.
  TemporaryFolder folder;
  SmallDisk disk{folder.path(), 1, /*read_only=*/true};
  std::string save = folder.path() + "/save";
};

TEST_F(ReadOnlyFolder, TheFirstWriteOnceItCanBeWrittenTakesTheLock) {
  const files::FolderLock game(folder.path());
  // Not yet a conflict: nobody holds the lock, it just couldn't be taken.
  EXPECT_EQ(game.state(), State::kUnlockable);
  EXPECT_THROW(files::write(save, "1"), std::system_error);

  disk.set_read_only(false);
  // Only a path is passed, yet the write makes the lock object above take its lock first, which
  // changes its state.
  files::write(save, "1");
  EXPECT_EQ(game.state(), State::kHeld);
  EXPECT_EQ(files::FolderLock(folder.path()).state(), State::kHeldElsewhere) << "a second copy";
}

TEST_F(ReadOnlyFolder, ACopyThatAnotherCameBeforeWritesNothingThere) {
  const files::FolderLock game(folder.path());
  disk.set_read_only(false);
  // Optional, so that the second copy can end in the middle of the test.
  std::optional<files::FolderLock> second_copy(std::in_place, folder.path());
  EXPECT_EQ(second_copy->state(), State::kHeld);
  // The folder is writable by now, so the refusal comes from the lock, with an error type of its
  // own.
  EXPECT_THROW(files::write(save, "1"), files::HeldElsewhere);
  // Nor once that copy has ended, which may have saved meanwhile.
  second_copy.reset();
  EXPECT_THROW(files::write(save, "1"), files::HeldElsewhere);
  EXPECT_FALSE(std::filesystem::exists(save));
  const TemporaryFolder elsewhere;
  files::write(elsewhere.path() + "/save", "1");  // Outside it, anything goes.
}

/// Every file under the folder, with a sum of its content.
std::map<std::string, std::size_t> contents(const std::string& folder) {
  // Folders count as 0, so a new empty one shows up in a comparison as well.
  std::map<std::string, std::size_t> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    found[entry.path()] =
        entry.is_regular_file() ? std::hash<std::string>()(files::read(entry.path()).value()) : 0;
  return found;
}

/// The game, started on a folder that could not be written then.
class UnlockedGameTest : public GameTest {
 protected:
  void SetUp() override {
    // The disk is a member and already mounted here, so the game below starts on a read-only
    // folder.
    if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
    GameTest::SetUp();
    wait_for_cloud();
  }

  // Saves by hand, as a player does from the player's panel; the toast then tells whether it
  // worked.
  void save() { tap({"PlayerXinXi.Playerxinxi_Show", "GlobalController.Savacundang"}); }

  SmallDisk disk{folder.path(), 5, /*read_only=*/true};
};

TEST_F(UnlockedGameTest, ItsFirstSaveOnceTheFolderCanBeWrittenKeepsASecondCopyOff) {
  disk.set_read_only(false);
  save();
  EXPECT_EQ(toast_text(), "→保存成功←");
  EXPECT_EQ(files::FolderLock(folder.path()).state(), State::kHeldElsewhere);
}

TEST_F(UnlockedGameTest, NothingOfItsIsWrittenWhereASecondCopyCameFirst) {
  disk.set_read_only(false);
  const files::FolderLock second_copy(folder.path());
  ASSERT_EQ(second_copy.state(), State::kHeld);
  // Taken after the second copy has its lock, so that its lock file is part of the picture.
  const auto before = contents(folder.path());

  // Makes the save differ from what was loaded, so a write that got through would show.
  data().Player_Money = 1;
  save();
  EXPECT_EQ(toast_text(), "→保存失败←");
  // Another thing the game would like to store.
  online::adverts().answer_consent(true);
  game().quit();  // It saves, and asks the embedded database for the player.
  EXPECT_EQ(contents(folder.path()), before);
}

TEST_F(UnlockedGameTest, TheDialogWhereASecondCopyCameFirstPromisesNoTryThatCantWork) {
  disk.set_read_only(false);
  std::optional<files::FolderLock> second_copy(std::in_place, folder.path());
  ASSERT_EQ(second_copy->state(), State::kHeld);
  // Closing tries to save first; as that fails, the dialog opens instead.
  game().close();
  ASSERT_TRUE(shown("PlayerXinXi.SaveFailed_Panel"));

  // Even with that copy ended, this one never writes over what it may have saved.
  second_copy.reset();
  game().close();
  EXPECT_TRUE(shown("PlayerXinXi.SaveFailed_Panel"));
  // A new try is bound to fail, so there is no button for it, and neither text may contain the
  // words for trying again.
  EXPECT_FALSE(shown("PlayerXinXi.RetrySave"));
  for (const char* told : {"PlayerXinXi.SaveFailed_Why", "PlayerXinXi.SaveFailed_Hint"})
    EXPECT_EQ(text(told).find("再试"), std::string::npos) << text(told);
  look_at("save_failed_second_copy");
  // The only way out is to leave without saving.
  tap("PlayerXinXi.LeaveUnsaved");
  EXPECT_TRUE(game().wants_to_quit());
}

}  // namespace
