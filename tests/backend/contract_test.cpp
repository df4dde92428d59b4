// What a client may rely on, wherever the backend runs.

#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "backend/database.h"
#include "backend/secrets.h"
#include "cloud_fixture.h"
#include "server_process.h"

namespace online {
namespace {

using Board = std::vector<BoardEntry>;

// Runs every test twice over the same file layout, once with the backend inside the process and
// once with a server process behind HTTP, so that the two cannot drift apart.
class Contract : public CloudFixture, public testing::WithParamInterface<std::string> {
 protected:
  // Each call gives a new client on the same data. The embedded kind opens the same file again;
  // the other kind starts the server on the first call and reuses it afterwards.
  CloudClient connect() {
    if (GetParam() == "Embedded")
      return CloudClient(embedded_transport({database_, backend::HashCost::kMinimum}));
    if (!server_) server_.emplace(database_);
    return CloudClient(http_transport(server_->url()));
  }

  // Declared before client_, whose initializer calls connect() and may already start the server.
  // It also outlives client_, as members are destroyed in reverse.
  std::optional<ServerProcess> server_;
  CloudClient client_ = connect();
};

// The generator makes the parameter part of the test's name, so a failure shows which backend it
// came from.
INSTANTIATE_TEST_SUITE_P(Backend, Contract, testing::Values("Embedded", "Server"),
                         [](const auto& test) { return test.param; });

TEST_P(Contract, ASessionLastsUntilItsOwnLogout) {
  const Session first = join(client_, "小明");
  // The name given at registration becomes both nickname and username, and the avatar starts
  // empty.
  EXPECT_EQ(first.user, (User{first.user.id, "小明", "小明", "", kBorn}));
  const Session second = client_.log_in("小明", kPassword);
  // A token belongs to the user and not to the connection: a new client may present it.
  EXPECT_EQ(connect().current_user(first.token), first.user);

  client_.log_out(first.token);
  EXPECT_FAILS(client_.current_user(first.token), kNoSession);
  EXPECT_EQ(client_.current_user(second.token), first.user);
}

TEST_P(Contract, RegistrationSaysWhatIsWrong) {
  // Sixteen characters, which take 48 bytes in UTF-8. That this name is accepted and one more
  // character is not shows that the limit counts characters, not bytes.
  const std::string longest = "一二三四五六七八九十一二三四五六";
  join(client_, longest);
  EXPECT_FAILS(join(client_, longest), kNameTaken);
  for (const std::string& name :
       std::vector<std::string>{"", longest + "七", " a", "a ", "a\nb", "a\u200Bb", {"a\0b", 3}})
    EXPECT_FAILS(join(client_, name), kBadNickname) << name;
  // Not valid UTF-8 at all, so it is refused as a malformed request before any rule about names
  // applies.
  EXPECT_FAILS(join(client_, "\xFF"), kBadRequest);
  // The first password is five characters but 15 bytes, so its refusal shows that the minimum too
  // is counted in characters. The second is one beyond the 64 allowed.
  for (const std::string& password : {std::string("五个字不够"), std::string(65, 'x')})
    EXPECT_FAILS(client_.register_user("a", password, kBorn), kBadPassword);
  // 2001 was no leap year, unlike the 2000 of kBorn. Month 257 would become 1 if it were cut down
  // to a byte, and so must be refused before any narrowing.
  for (const BirthDate date : {BirthDate{2001, 2, 29}, {1899, 1, 1}, {9000, 1, 1}, {2000, 257, 1}, {}})
    EXPECT_FAILS(client_.register_user("a", kPassword, date), kBadBirthDate) << date.year;
  // The refused registrations have left no account behind, and an unknown name is answered just
  // like a wrong password.
  EXPECT_FAILS(client_.log_in("a", kPassword), kWrongNameOrPassword);
}

TEST_P(Contract, NamesThatLookAlikeAreOneName) {
  // The same visible word in two spellings: é as one code point, and e followed by a combining
  // accent.
  const std::string alice = "Alice", composed = "Caf\u00E9", decomposed = "Cafe\u0301";
  const Session first = join(client_, alice);
  // Each range of code points that displays as nothing, by its ends, those kept for later among them, and
  // the direction controls that turn a name around.
  for (const char* unseen :
       {"\u00AD",     "\u034F",     "\u061C",     "\u115F",     "\u1160",     "\u17B4",     "\u17B5",
        "\u180B",     "\u180F",     "\u200B",     "\u200F",     "\u202A",     "\u202E",     "\u2060",
        "\u2065",     "\u2066",     "\u206F",     "\u3164",     "\uFE00",     "\uFE0F",     "\uFEFF",
        "\uFFA0",     "\uFFF0",     "\uFFF8",     "\U0001BCA0", "\U0001BCA3", "\U0001D173", "\U0001D17A",
        "\U000E0000", "\U000E0001", "\U000E0041", "\U000E007F", "\U000E0080", "\U000E0100", "\U000E01EF",
        "\U000E01F0", "\U000E0FFF"})
    EXPECT_FAILS(join(client_, alice + unseen), kBadNickname) << alice + unseen;
  // A filler character on its own, which would show as an empty name.
  EXPECT_FAILS(join(client_, "\u3164"), kBadNickname);

  const Session cafe = join(client_, decomposed);
  EXPECT_EQ(cafe.user.nickname, composed) << "a name is kept in its normal form";
  EXPECT_FAILS(join(client_, composed), kNameTaken);
  // Usernames and nicknames share one set of names, so a rename cannot take what a registration
  // holds, in either spelling.
  EXPECT_FAILS(client_.save_user_keys(first.token, {{"username", decomposed}}), kNameTaken);
  for (const std::string& written : {composed, decomposed})
    EXPECT_EQ(client_.log_in(written, kPassword).user, cafe.user) << written;

  const std::string zoe = "Zo\u00EB";
  // A rename brings the name to its normal form as well, and the next check shows that it then
  // blocks registrations.
  EXPECT_EQ(client_.save_user_keys(first.token, {{"username", "Zoe\u0308"}}).username, zoe);
  EXPECT_FAILS(join(client_, zoe), kNameTaken);

  // The guesses use one spelling and the log-in after them the other. It is refused even with the
  // right password, so failures are counted for the account and not for the text as typed.
  for (int i = 0; i < 5; ++i) EXPECT_FAILS(client_.log_in(composed, "a guess"), kWrongNameOrPassword);
  EXPECT_FAILS(client_.log_in(decomposed, kPassword), kTooManyAttempts);
}

TEST_P(Contract, NamesThatOnlyLookAlikeAreOneName) {
  const Session alice = join(client_, "Alice");
  join(client_, "ABC");
  const Session carol = join(client_, "Carol");
  // Alice now holds two names, her nickname and this new username. The cases below run into both.
  client_.save_user_keys(alice.token, {{"username", "小鸟…"}});
  // Turns the outcome into a value, with nullopt for success, so that one table can hold refused
  // and accepted names. Only CloudError is caught; anything else still fails the test.
  const auto refusal = [](const std::function<void()>& call) -> std::optional<CloudError::Reason> {
    try {
      call();
    } catch (const CloudError& error) {
      return error.reason();
    }
    return std::nullopt;
  };
  using enum CloudError::Reason;
  const struct {
    std::string name;
    std::optional<CloudError::Reason> refused;
  } cases[] = {
      {"\u0410lice", kBadNickname},        // A Cyrillic "A" among Latin letters.
      {"\u0391lice", kBadNickname},        // A Greek one.
      {"\u0410\u0412\u0421", kNameTaken},  // Cyrillic letters alone, drawn as "ABC".
      {"AIice", kNameTaken},               // A capital "I" for the "l".
      {"A1ice", kNameTaken},               // A one.
      {"\uFF21lice", kNameTaken},          // A full-width "A".
      {"Alice\u2800", kBadNickname},       // The blank Braille pattern.
      {"Alice\uE000", kBadNickname},       // Private use.
      {"Alice\uFFF9", kBadNickname},       // The interlinear annotation marks.
      {"Alice\uFFFA", kBadNickname},
      {"Alice\uFFFB", kBadNickname},
      {"Alice\U0001F600", kBadNickname},  // Emoji, which the game's typeface has no glyph for, but a box.
      {"Alice\U0001F601", kBadNickname},
      {"Cafe\u0301\u0301", kBadNickname},  // One accent twice, drawn over itself.
      // An accent that no letter takes in, which the game, drawing a character at a time, draws beside its
      // letter: over the next one, as "qé", over another accent, alike in either order, or before the name.
      {"q\u0301e", kBadNickname},
      {"q\u0300\u0301", kBadNickname},
      {"\u20DDAlice", kBadNickname},
      {"小\u2EE6…", kNameTaken},     // A radical that the game's typeface draws as the character "鸟".
      {"小鸟\u22EF", kNameTaken},    // An ellipsis on the middle line, which it draws as the other.
      {"Bob1\uFF11", kBadNickname},  // Two kinds of digits.
      {"小明", std::nullopt},        // Chinese, alone or with Latin letters and digits.
      {"小明abc12", std::nullopt},
      {"张三Zhang2024", std::nullopt},
      {"阿·凡提", std::nullopt},
      {"李〇七２０２４", std::nullopt},
      {"\u0410\u043B\u0438\u0441\u0430", std::nullopt},  // Cyrillic alone.
      {"Alice2", std::nullopt},
  };
  // Carol makes all the attempts in order. A name that is accepted replaces her previous one, so
  // the accepted names do not get in each other's way.
  for (const auto& [name, refused] : cases)
    EXPECT_EQ(refusal([&] { client_.save_user_keys(carol.token, {{"username", name}}); }), refused) << name;
  // Registrations keep the same rule; an address may make only five a minute.
  EXPECT_FAILS(join(client_, "\u0410lice"), kBadNickname);
  EXPECT_FAILS(join(client_, "A1ice"), kNameTaken);
  // Carol held this name for a while in the loop. Having moved on to later ones, she no longer
  // blocks it.
  EXPECT_NO_THROW(join(client_, "小明abc12"));
  EXPECT_EQ(client_.log_in("AIice", kPassword).user.id, alice.user.id)
      << "the one name, however it is written";
}

TEST_P(Contract, ASessionEndsAfterThirtyDaysUnused) {
  using namespace std::chrono;
  // Two sessions of the same user, so that what happens to one can be seen not to depend on the
  // user but on the session.
  const Session stale = join(client_, "a");
  const Session recent = client_.log_in("a", kPassword);
  backend::Database database(database_);
  const auto now = duration<double>(system_clock::now().time_since_epoch()).count();
  const auto last_used = [&](const Session& session) {
    backend::Transaction transaction(database, backend::Transaction::kRead);
    auto row = transaction.query("SELECT last_used FROM sessions WHERE token_hash = ?",
                                 backend::hash_token(session.token));
    return row.next() ? row.real(0) : 0;
  };
  // Backdates a session directly in the file, through a connection of the test's own, which takes
  // the place of waiting for days to pass.
  const auto unused_for = [&](const Session& session, double days) {
    backend::Transaction transaction(database, backend::Transaction::kWrite);
    transaction.run("UPDATE sessions SET last_used = ? WHERE token_hash = ?", now - days * 86400,
                    backend::hash_token(session.token));
    transaction.commit();
  };
  // About a quarter of an hour past the thirty days; the other session is 2.4 hours short of them.
  unused_for(stale, 30.01);
  unused_for(recent, 29.9);

  EXPECT_FAILS(client_.current_user(stale.token), kNoSession);
  EXPECT_EQ(client_.current_user(recent.token), recent.user);
  EXPECT_GT(last_used(recent), now - 60) << "its use is written down, for thirty days more";
  client_.log_in("a", kPassword);
  // The helper gives 0 when there is no row, so this shows that the stale session was deleted and
  // not merely refused.
  EXPECT_EQ(last_used(stale), 0) << "a login clears away the sessions that have run out";
}

TEST_P(Contract, AUserHoldsTenSessionsAtMost) {
  // One session from the registration and ten from the log-ins make eleven, one too many. The
  // oldest gives way, and the newest log-in is not turned down.
  std::vector<Session> sessions{join(client_, "a")};
  const Session other = join(client_, "b");
  for (int i = 0; i < 10; ++i) sessions.push_back(client_.log_in("a", kPassword));
  EXPECT_FAILS(client_.current_user(sessions[0].token), kNoSession);
  for (std::size_t i = 1; i < sessions.size(); ++i)
    EXPECT_EQ(client_.current_user(sessions[i].token), sessions[0].user) << i;
  // The limit is counted for each user, so the many sessions of "a" cost "b" nothing.
  EXPECT_EQ(client_.current_user(other.token), other.user);
}

TEST_P(Contract, FiveWrongPasswordsLockThatAccountAlone) {
  join(client_, "a");
  join(client_, "b");
  for (int i = 0; i < 5; ++i) EXPECT_FAILS(client_.log_in("a", "a guess"), kWrongNameOrPassword);
  // The right password is refused too, since otherwise guessing could simply go on.
  EXPECT_FAILS(client_.log_in("a", kPassword), kTooManyAttempts);
  EXPECT_NO_THROW(client_.log_in("b", kPassword));
}

TEST_P(Contract, AnUnknownNameIsLockedOutLikeAKnownOne) {
  join(client_, "a");
  // Both names have to give the same answers in the same order. If an unknown name were never
  // locked, the sixth attempt would reveal which names exist.
  for (const char* nickname : {"a", "nobody"}) {
    for (int i = 0; i < 5; ++i) EXPECT_FAILS(client_.log_in(nickname, "a guess"), kWrongNameOrPassword);
    EXPECT_FAILS(client_.log_in(nickname, "a guess"), kTooManyAttempts) << nickname;
  }
}

TEST_P(Contract, AUserSavesOnlyTheirOwnWritableKeys) {
  const Session own = join(client_, "a");
  const Session other = join(client_, "b");
  // Text that would also set the avatar if it were pasted into the SQL. It has to come back
  // unchanged as the username, with the avatar being the "cat" sent beside it.
  const std::string sly = "', avatar='x' --";
  const User saved = client_.save_user_keys(own.token, {{"username", sly}, {"avatar", "cat"}});
  EXPECT_EQ(saved, (User{own.user.id, sly, "a", "cat", kBorn}));

  // One forbidden key refuses the whole request. The avatar sent along with it is not saved, as
  // the comparison with saved shows below.
  EXPECT_FAILS(client_.save_user_keys(own.token, {{"avatar", "dog"}, {"nickname", "c"}}), kForbidden);
  // The name "a" is still the first user's nickname, although that user now goes by another
  // username. Its owner may take it back, as the last check shows.
  EXPECT_FAILS(client_.save_user_keys(other.token, {{"username", "a"}}), kNameTaken);
  EXPECT_EQ(client_.current_user(own.token), saved);
  EXPECT_EQ(client_.current_user(other.token), other.user);
  EXPECT_EQ(client_.save_user_keys(own.token, {{"username", "a"}}).username, "a");
}

TEST_P(Contract, TwoClientsSeeEachOtherOnABoard) {
  CloudClient other = connect();
  const std::string a = join(client_, "a").token, b = join(other, "b").token, c = join(other, "c").token;
  // The two users with -5 are entered with c before a, yet the board lists a first: ties go by who
  // registered earlier, not by who reached the value earlier.
  other.update_statistics(c, {{kMoney, -5}});
  other.update_statistics(b, {{kMoney, 1e16}, {kTax, 1}});
  client_.update_statistics(a, {{kMoney, -5}});
  // The board shows the current username, so a rename reaches entries made before it.
  other.save_user_keys(b, {{"username", "首富"}});

  const Board board{{0, 1e16, "首富"}, {1, -5, "a"}, {2, -5, "c"}};
  EXPECT_EQ(client_.top_entries(kMoney, 0, 100), board);
  // The arguments are how many entries to skip and how many to return. The rank stays that of the
  // whole board, 1 here, and does not start again with the page.
  EXPECT_EQ(other.top_entries(kMoney, 1, 1), Board{board[1]});
  EXPECT_EQ(other.top_entries(kMoney, 900, 100), Board{}) << "the deepest page that may be asked for";
  EXPECT_EQ(client_.entries_around(a, kMoney, 1), Board{board[1]});
  EXPECT_EQ(other.entries_around(c, kMoney, 1), Board{board[2]});
  EXPECT_EQ(client_.entries_around(a, kMoney, 3), board);
  // The user at the top has no one ahead, so the window starts at rank 0 and is filled from below.
  EXPECT_EQ(other.entries_around(b, kMoney, 3), board);
  // The player has no value on this board, and gets an empty answer instead of an error. The same
  // goes for reading a board with an unknown name, whereas writing to one is refused.
  EXPECT_EQ(client_.entries_around(a, kTax, 1), Board{});
  EXPECT_EQ(client_.top_entries("unused", 0, 100), Board{});
}

TEST_P(Contract, ABoardKeepsTheHighestValueUnlessOverwritten) {
  const std::string token = join(client_, "a").token;
  // Sends a value and gives back what the board then holds. The calls build on each other: 5 after
  // 10 leaves 10, 20.5 raises it, and only the overwriting 5 brings it down.
  const auto after = [&](double value, bool overwrite) {
    client_.update_statistics(token, {{kMoney, value}}, overwrite);
    return client_.top_entries(kMoney, 0, 1).at(0).value;
  };
  EXPECT_EQ(after(10, false), 10);
  EXPECT_EQ(after(5, false), 10);
  EXPECT_EQ(after(20.5, false), 20.5);
  EXPECT_EQ(after(5, true), 5);
}

TEST_P(Contract, OnlyThePoolChangesAndItStaysFinite) {
  using Limits = std::numeric_limits<double>;
  const std::string token = join(client_, "a").token;
  // The one change that succeeds, negative and with a fraction, so that the checks further down
  // can tell it from every refused one.
  deposit(client_, token, -0.5);
  EXPECT_FAILS(client_.increment_bank(token, settings::kBankRecordId, "Lixi", 1), kForbidden);
  EXPECT_FAILS(client_.increment_bank(token, "another", "Money2", 1), kNotFound);
  EXPECT_FAILS(deposit(client_, token, Limits::quiet_NaN()), kBadRequest);
  EXPECT_FAILS(deposit(client_, token, Limits::infinity()), kBadRequest);

  const BankRecord bank = connect().query_bank("bank").at(0);
  EXPECT_EQ(bank.Money2, kOpeningPool - 0.5);
  EXPECT_EQ(bank.Lixi, 0.001);
  EXPECT_THAT((std::vector{bank.Zixun1, bank.Zixun2, bank.Zixun3}), testing::Each(testing::Ne("")));
  // The quote is matched as part of the id, so no record is found. Taken as SQL it would have
  // returned them all.
  EXPECT_TRUE(client_.query_bank("' OR 1=1 --").empty());

  // Around 1e16 neighbouring doubles are 2 apart, so -1e16 - 2 is the first value beyond the limit
  // for a single amount.
  for (const double amount : {-1e16 - 2, Limits::max(), Limits::lowest()})
    EXPECT_FAILS(deposit(client_, token, amount), kBadRequest) << amount;
  EXPECT_EQ(pool(client_), kOpeningPool - 0.5);
}

TEST_P(Contract, ThePoolMovesByEachAmountExactlyOrNotAtAll) {
  constexpr double kWhole = 9'007'199'254'740'992;  // 2^53: beyond it, a double skips whole yuan.
  const std::string token = join(client_, "a").token;
  // What decides is where the pool would end up, not where it starts. From kWhole + 2, taking 1e7
  // leads back within the bound and is allowed, whereas 2e19 less 1e16 is still far outside. The
  // bound itself may be reached from either side.
  const struct {
    double pool;
    double amount;
    bool made;
  } moves[] = {
      // clang-format off
      {kWhole - 1000, 1000, true},  // Onto the bound.
      {kWhole, 1, false},
      {kWhole - 1000, 1001, false},
      {kWhole, -1e16, true},
      {-kWhole + 5, -5, true},
      {-kWhole, -1, false},
      {kOpeningPool, 1e16, false},
      {kOpeningPool, 0.5, true},
      {2e19, 1000, false},  // As an older server let it grow, where a thousand was lost.
      {2e19, -1e16, false},
      {kWhole + 2, -1e7, true},  // A withdrawal that brings it back within.
      // clang-format on
  };
  for (const auto& [before, amount, made] : moves) {
    {
      // Sets the pool directly in the file, since several of these starting points could not be
      // reached through deposits. The change is committed before the client makes its move.
      backend::Database file(database_);
      backend::Transaction transaction(file, backend::Transaction::kWrite);
      transaction.run("UPDATE bank SET Money2 = ?", before);
      transaction.commit();
    }
    if (made) {
      EXPECT_NO_THROW(deposit(client_, token, amount)) << before << " + " << amount;
    } else {
      EXPECT_FAILS(deposit(client_, token, amount), kPoolLimit) << before << " + " << amount;
    }
    // In a double, kWhole + 1 rounds back to kWhole, so a sum made in that type could hide a lost
    // yuan. The wider type keeps the digits where the platform has one. After a refusal the pool
    // must equal its starting value.
    const long double exact = static_cast<long double>(before) + (made ? amount : 0);
    EXPECT_EQ(static_cast<long double>(pool(client_)), exact) << before << " + " << amount;
  }
}

TEST_P(Contract, ABoardTakesOnlyWhatTheGameCanMake) {
  using Limits = std::numeric_limits<double>;
  const std::string token = join(client_, "a").token;
  const struct {
    std::string statistic;
    double value;
  } refused[] = {
      {kMoney, 1e16 + 2},
      {kMoney, -1e16 - 2},
      {kMoney, Limits::max()},
      {kMoney, Limits::quiet_NaN()},
      {kTax, -1},
      {kTax, 1.01e20},
      {"money", 1},
      {"", 1},
  };
  // The limits differ by statistic: kMoney runs from -1e16 to 1e16, kTax from 0 to 1e20. The
  // values just outside are here, and the update below the loop sends the ends themselves, which
  // are accepted. Names that are no statistic are refused as well.
  for (const auto& [statistic, value] : refused)
    EXPECT_FAILS(client_.update_statistics(token, {{statistic, value}}), kBadRequest) << statistic << value;
  EXPECT_TRUE(client_.top_entries(kMoney, 0, 100).empty());

  client_.update_statistics(token, {{kMoney, -1e16}, {kTax, 1e20}, {"Player_Gongchang", 1e16}});
  EXPECT_EQ(client_.top_entries(kTax, 0, 1).at(0).value, 1e20);
}

TEST_P(Contract, EveryWriteNeedsASession) {
  join(client_, "a");
  for (const std::string& token : {std::string(), std::string(64, '0')}) {
    EXPECT_FAILS(deposit(client_, token, 1), kNoSession);
    // The statistic's name is invalid too, which on its own would give kBadRequest. Getting
    // kNoSession shows that the session is checked first.
    EXPECT_FAILS(client_.update_statistics(token, {{"money", 1}}), kNoSession);
    EXPECT_FAILS(client_.save_user_keys(token, {{"username", "b"}}), kNoSession);
  }
  EXPECT_EQ(pool(client_), kOpeningPool);
}

TEST_P(Contract, ConcurrentIncrementsSumExactly) {
  const std::string token = join(client_, "a").token;
  // Eight threads share one client and one token. The amounts and sums are whole and far below
  // 2^53, so the order of the deposits cannot change the total and any difference is a lost
  // update.
  std::vector<std::jthread> players;
  for (int amount = 1; amount <= 8; ++amount)
    players.emplace_back([&, amount] {
      for (int i = 0; i < 20; ++i) deposit(client_, token, amount);
    });
  // Destroying a jthread joins it, so every deposit is finished before the pool is read.
  players.clear();
  // The amounts 1 to 8 add up to 36, and each is paid in 20 times: 720 in all.
  EXPECT_EQ(pool(client_), kOpeningPool + 20 * 36);
}

TEST_P(Contract, AWriteTurnedDownUndoesOnlyItselfAmongOthers) {
  const Session own = join(client_, "a");
  const std::string other = join(client_, "b").token;
  std::vector<std::jthread> players;
  for (int player = 0; player < 8; ++player)
    players.emplace_back([&, player] {
      // Odd players deposit while even ones attempt a rename that fails. The refused request also
      // carries an avatar, so there is something to undo while other writes are under way.
      for (int i = 0; i < 20; ++i)
        if (player % 2)
          deposit(client_, own.token, 1);
        else
          EXPECT_FAILS(client_.save_user_keys(other, {{"avatar", "cat"}, {"username", "a"}}), kNameTaken);
    });
  players.clear();
  // Four of the eight players make 20 deposits of 1 each. A refusal that undid its neighbours'
  // work would leave fewer than 80.
  EXPECT_EQ(pool(client_), kOpeningPool + 4 * 20);
  EXPECT_EQ(client_.current_user(other).avatar, "");
}

TEST_P(Contract, TheFilesArePrivateAndHoldNoSecret) {
  const std::string token = join(client_, "a").token;
  std::string stored;
  // Takes in every file in the folder, not just the database, so whatever SQLite keeps beside it
  // is held to the same rule. The backend is still running at this point.
  for (const auto& file : std::filesystem::directory_iterator(folder_)) {
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms{0600}) << file;
    std::ifstream bytes(file.path(), std::ios::binary);
    stored.append(std::istreambuf_iterator<char>(bytes), {});
  }
  // Shows that the bytes read do include the stored password hash. Without it, the two searches
  // that must find nothing would also pass on an empty reading.
  EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
  EXPECT_EQ(stored.find(kPassword), std::string::npos);
  // The database knows a session by the hash of its token, as hash_token in the other tests shows,
  // so the token itself must not turn up.
  EXPECT_EQ(stored.find(token), std::string::npos);
}

TEST_P(Contract, NothingIsSentAfterAnAbort) {
  client_.abort();
  // The call fails at once as unreachable, the reason a client also has to handle when the backend
  // cannot be reached.
  EXPECT_FAILS(pool(client_), kUnreachable);
}

}  // namespace
}  // namespace online
