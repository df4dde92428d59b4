/*
 * Takes the player from the menu through the account form to the start button, mostly on the
 * embedded database and once against a real server process. The start button is the sign of
 * success throughout: it appears once somebody is logged in and may play. The failure tests also
 * read the error log, which must give the cause that the form only hints at. The last two tests
 * cover the play-time rule by itself and the opening of links.
 */
#include "life_online/login.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <vector>

#include "backend/server_process.h"
#include "platform/engine/files.h"
#include "platform/engine/scene.h"
#include "platform/online/play_time.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kStart = "Zhanghaodenglu.qiehuanchangjing";

class LoginTest : public GameTest {
 protected:
  // Set in the constructor, because the game is started before a test's own body runs.
  LoginTest() { options.starts_in_menu = true; }

  // Opens the account form if no login is kept; otherwise it logs in with the kept one and no form
  // is needed.
  void press_login() {
    tap("Zhanghaodenglu.denlgu");
    wait_for_cloud();
  }

  // The year decides what is done: with one, a new account is registered; without one, the form is
  // switched to logging in to an account that exists. The nickname is the same in both, so a later
  // login finds the account registered before.
  void submit(std::string_view password, std::string_view year = "") {
    if (year.empty()) tap("account.log_in_tab");
    type("AccountForm.nickname", "小明");
    type("AccountForm.password", password);
    if (!year.empty()) {
      type("AccountForm.year", year);
      type("AccountForm.month", "5");
      type("AccountForm.day", "17");
    }
    tap("AccountForm.Submit");
    wait_for_cloud();
  }
};

TEST_F(LoginTest, RegistersKeepsTheLoginAndLogsOut) {
  look_at("menu");
  press_login();
  tap("account.cancel");
  wait_for_cloud();
  EXPECT_FALSE(shown(kStart));

  press_login();
  submit("secret1", "19x0");
  EXPECT_EQ(text("account.problem"), "请填写正确的出生日期。");
  look_at("account");
  submit("secret1", "1990");
  EXPECT_TRUE(tappable(kStart));
  look_at("menu_start");
  using std::filesystem::perms;
  // Only the owner may read the file, as it holds the session token.
  EXPECT_EQ(std::filesystem::status(folder.path() + "/login").permissions(),
            perms::owner_read | perms::owner_write);

  restart();
  // Logs in with the login kept across the restart, which is why the button for logging out can be
  // pressed next.
  press_login();
  tap("Zhanghaodenglu.tuichu");
  EXPECT_FALSE(shown(kStart));
  press_login();
  submit("wrong password");
  EXPECT_FALSE(shown(kStart));
  submit("secret1");
  tap(kStart);
  EXPECT_EQ(game().scene(), kGameScene);
}

TEST_F(LoginTest, TheBirthDateHintsReadAsNoDate) {
  press_login();
  for (const char* field : {"AccountForm.year", "AccountForm.month", "AccountForm.day"}) {
    const std::string& hint = game().widget(field).as<ui::InputField>().placeholder;
    int number = 0;
    // from_chars stops at the first character that isn't part of a number. A hint such as 2000
    // would be read to its end and look like a date already filled in.
    EXPECT_NE(std::from_chars(hint.data(), hint.data() + hint.size(), number).ptr, hint.data() + hint.size())
        << field << " hints " << hint;
  }
}

TEST_F(LoginTest, ADamagedDatabaseDoesNotLockThePlayerOut) {
  // A folder of its own, so the game finds the damaged file there and not the database it began
  // with. The 5000 letters lack the header of a SQLite file.
  options.data_directory += "/damaged";
  engine::files::write(options.data_directory + "/online.sqlite", std::string(5000, 'x'));
  start();
  press_login();
  submit("secret1", "1990");
  EXPECT_TRUE(tappable(kStart));
}

/// Writes into the folder until there is no room left.
void fill(const std::string& folder) {
  const int file = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const std::vector<char> block(65536);
  // A write that only partly fits still counts as progress, so the loop goes on until nothing more
  // can be written.
  while (write(file, block.data(), block.size()) > 0) {
  }
  close(file);
}

TEST_F(LoginTest, AFolderThatCantBeWrittenIsNamedAsSuch) {
  if (geteuid() != 0) GTEST_SKIP() << "a file system of its own needs root";
  enum class Folder { kReadOnly, kFull, kFullAfterRegistering };
  for (const Folder state : {Folder::kReadOnly, Folder::kFull, Folder::kFullAfterRegistering}) {
    const std::string place = folder.path() + "/" + std::to_string(static_cast<int>(state));
    std::filesystem::create_directories(place);
    // Each state gets its own small file system, mounted read-only from the outset in the first
    // case. Permission bits would not do, since the test runs as root.
    if (mount("tmpfs", place.c_str(), "tmpfs", state == Folder::kReadOnly ? MS_RDONLY : 0, "size=256k") != 0)
      GTEST_SKIP() << "no file system can be mounted here";
    if (state == Folder::kFull) fill(place);
    options.data_directory = place;
    start();
    if (state == Folder::kFullAfterRegistering) {
      // The database is there and open when the disk fills.
      press_login();
      submit("secret1", "1990");
      tap("Zhanghaodenglu.tuichu");
      fill(place);
    }
    // Captured only around the attempt that must fail, so earlier messages can't satisfy the
    // checks.
    testing::internal::CaptureStderr();
    press_login();
    submit("secret1", state == Folder::kFullAfterRegistering ? "" : "1990");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text("account.problem"), "无法写入游戏数据文件夹，请检查存储空间和权限。") << place;
    const auto line = log.find("[warning] cannot ");
    EXPECT_NE(line, std::string::npos) << log;
    // The folder must be named in the same line as the warning. If it isn't there at all, find
    // returns npos, the largest value, and the check fails too.
    EXPECT_LT(log.find(place + "/", line), log.find('\n', line)) << log;

    // The player makes room, or the folder writable, and tries again.
    if (state == Folder::kReadOnly)
      ASSERT_EQ(mount(nullptr, place.c_str(), nullptr, MS_REMOUNT, "size=256k"), 0);
    else
      std::filesystem::remove(place + "/filler");
    submit("secret1", state == Folder::kFullAfterRegistering ? "" : "1990");
    EXPECT_TRUE(tappable(kStart)) << place;
    // The game quits before its disk is taken away. MNT_DETACH removes the mount at once, even if
    // a file on it is still open.
    game().quit();
    umount2(place.c_str(), MNT_DETACH);
  }
}

TEST_F(LoginTest, ACertificateThatDoesNotVerifyIsLoggedWithWhy) {
  const std::string key = folder.path() + "/key.pem", certificate = folder.path() + "/certificate.pem";
  const std::string make =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
      key + "' -out '" + certificate + "' 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const ServerProcess server(folder.path() + "/server.sqlite", {"--cert", certificate, "--key", key});
  options.server_url = server.url();
  // The login kept from an earlier run is checked first; without one, the player fills in the form.
  for (const bool kept : {true, false}) {
    // The file holds the server's address and then the token, so the game has a login for this
    // very server and contacts it without asking the player.
    if (kept)
      engine::files::write(folder.path() + "/login", server.url() + "\nan earlier token");
    else
      engine::files::remove(folder.path() + "/login");
    start();
    testing::internal::CaptureStderr();
    press_login();
    if (!kept) submit("secret1", "1990");
    const std::string log = testing::internal::GetCapturedStderr();
    if (!kept) {
      EXPECT_EQ(text("account.problem"), "无法连接服务器，请检查网络后重试。");
    }
    const auto line = log.find("[warning] ");
    EXPECT_NE(line, std::string::npos) << kept << log;
    // The reason has to stand in the warning's own line, not somewhere later in the log.
    EXPECT_LT(log.find("self-signed certificate", line), log.find('\n', line)) << log;
  }
}

TEST_F(LoginTest, AMinorIsTurnedAwayAndMaySwitchAccounts) {
  press_login();
  submit("secret1", "2015");
  look_at("play_time");
  EXPECT_FALSE(shown(kStart));
  // Switching drops the kept login, so the next press opens the form instead of turning the same
  // player away again.
  tap("play_time.switch_account");
  press_login();
  EXPECT_TRUE(shown("account"));
}

TEST(PlayTimeRule, MinorsPlayOneHourOnWeekendEvenings) {
  // Turns 18 on 4 January 2027, a Monday. Until then the hour from 20:00 up to but not including
  // 21:00 is open: Thursday the 24th is refused, Friday the 25th is allowed from 20:00:00, and
  // Sunday the 27th ends at 20:59:59. At midnight on the birthday the limit is gone.
  const online::BirthDate born{2009, 1, 4};
  const std::pair<const char*, bool> cases[] = {
      {"2026-12-24T20:30:00", false}, {"2026-12-25T19:59:59", false}, {"2026-12-25T20:00:00", true},
      {"2026-12-27T20:59:59", true},  {"2026-12-27T21:00:00", false}, {"2027-01-03T23:59:59", false},
      {"2027-01-04T00:00:00", true}};
  for (const auto& [moment, allowed] : cases)
    EXPECT_EQ(online::may_play(born, engine::DateTime::from_iso(moment).value()), allowed) << moment;
}

TEST_F(LoginTest, OnlyAWebLinkIsOpened) {
  EXPECT_FALSE(tappable("Community.JoinGroup"));
  auto& community = engine::scene().add<Community>();
  for (const char* link : {"file:///etc/passwd", "https://example.org/group"}) {
    community.link = link;
    // Called directly because the button can't be tapped here. The file link is dropped without a
    // trace, so only the web address is in the list.
    community.JoinGroup();
  }
  EXPECT_EQ(game().opened_links(), std::vector<std::string>{"https://example.org/group"});
}

}  // namespace
