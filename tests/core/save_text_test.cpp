/*
 * Pins down the text of a save: the order of its keys, the form of each kind of value, and what
 * the reader fills in, accepts or refuses. Most tests go through to_save_text or from_save_text
 * alone; the round trip joins the two.
 */
#include "core/save_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "support/game_test.h"

namespace {

using testing::HasSubstr;

// Relies on the indentation: top-level keys follow exactly two spaces, nested ones at least four.
// From `  "Shop": [],` it takes the text between the quotes at 2 and 7.
std::vector<std::string> top_level_keys(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("  \"")) keys.push_back(line.substr(3, line.find('"', 3) - 3));
  return keys;
}

TEST(SaveText, HasEveryKeyInItsPlace) {
  const auto keys = top_level_keys(to_save_text(PlayerData(kNewGame)));
  // The count and four positions, both ends included, reveal a key that was added, dropped or
  // moved.
  ASSERT_EQ(keys.size(), 535U);
  EXPECT_EQ(keys[0], "Player_ID");
  EXPECT_EQ(keys[198], "AIgongsi");
  EXPECT_EQ(keys[372], "Yinliang");
  EXPECT_EQ(keys[534], "PlayerFaxingGame_num");
}

TEST(SaveText, WritesEachTypeInItsForm) {
  PlayerData data(kNewGame);
  data.Player_Fans = 1e16;
  data.Player_Heifen = 0.1 + 0.2;
  data.Player_Rongyuzhi = 0.00001;
  data.Gongsi_Name = "";
  data.LINSHI_GameName = "\"游\\戏\"\n\x01";
  // Adds the one XiaoLiangShow entry expected at the end of the list below.
  data.ShouMaiZhuZhuangtu(1, 2);
  const std::string text = to_save_text(data);
  for (const char* expected :
       {"{\n  \"Player_ID\": null,\n", R"("Gongsi_Name": "",)", R"("Player_Money": 100000.0,)",
        R"("Player_Fans": 1E+16,)", R"("Player_Heifen": 0.30000000000000004,)",
        R"("Player_Rongyuzhi": 1E-05,)", R"("Guangkeji_Money": 5000000000.0,)", R"("GameSudu": 1.4,)",
        R"("Meirijiangli_Day": "2023-05-01T00:00:00",)", R"("LINSHI_GameName": "\"游\\戏\"\n\u0001",)",
        R"("Shop": [],)", R"("Chanpinxinxi": null,)", R"("Player_Inventory": null,)",
        "\"XiaoLiangShow\": [\n    {\n      \"Xiaoliangnum\": 1,\n      \"meitianshoumai\": 2\n    }\n  ],"})
    EXPECT_THAT(text, HasSubstr(expected));
}

using SeededSave = GameTest;

TEST_F(SeededSave, ReadsBackToTheSameTextWhateverItHolds) {
  data().Player_Money = INFINITY;
  data().Player_Fans = NAN;
  data().Yinliang = -INFINITY;
  data().LINSHI_GetFans = INT64_MAX;
  data().LINSHI_GameName = "\xFF\xE6";
  data().Meirijiangli_Day = engine::today();
  data().Chanpinxinxi = List<int>{3, 4};
  const std::string text = to_save_text(data());
  // Compares texts, not data, because NaN never equals itself. INT64_MAX would lose digits if it
  // passed through a double, and the name isn't valid UTF-8.
  EXPECT_EQ(to_save_text(from_save_text(text)), text);
}

TEST(SaveText, MissingKeysKeepTheirDefaultsNotTheNewGameValues) {
  const PlayerData data = from_save_text(
      R"({"unknown": [1], "hour": 5.0, "Shop": null, "Player_Inventory": {"a": 1}, "selectedToggles": [7], "AIYinQing": [{}]})");
  // An unknown key is skipped and 5.0 passes for a whole number. The empty AIYinQing entry gets
  // its own default, 2.
  EXPECT_EQ(data.hour, 5);
  EXPECT_EQ(data.Player_JiNengDian, 1);
  EXPECT_EQ(data.GameSudu, 0);
  EXPECT_EQ(data.selectedToggles, List<int>{7});
  EXPECT_EQ(data.AIYinQing[0].AI_YinQing_DanJi_LEVEL, 2);
}

TEST(SaveText, RejectsWhatIsNotASave) {
  // Nesting this deep would exhaust the stack of a reader that calls itself for each bracket.
  const std::string deep = "{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Many of these are nearly right: 1.5 isn't whole, and 3000000000 is beyond a 32-bit int.
  for (const std::string_view text : std::initializer_list<std::string_view>{
           "", "null", "[]", R"({"hour": 1)", R"({"hour": "1"})", R"({"hour": 1.5})",
           R"({"hour": 3000000000})", R"({"LINSHI_GetFans": 1e30})", R"({"Player_Money": null})",
           R"({"Player_Money": 1e999})", R"({"Shop": [null]})", R"({"Shop": {}})",
           R"({"Meirijiangli_Day": "soon"})", R"({"Player_Sleep": 1})", deep})
    EXPECT_ANY_THROW(from_save_text(text)) << text.substr(0, 40);
}

}  // namespace
