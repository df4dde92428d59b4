/*
 * Pins down the exact results of the engine's number, date, UTF-8 and resource helpers at their
 * edges: overflow, NaN, rounding ties and malformed input. Whole results are compared with
 * literals, so one changed digit or sign fails. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <tuple>

#include "platform/engine/date.h"
#include "platform/engine/format.h"
#include "platform/engine/numbers.h"
#include "platform/engine/resources.h"
#include "platform/engine/utf8.h"
#include "platform/sdl/assets.h"

namespace engine {
namespace {

// What is out of range stops at the nearest limit. The product here is -10,000,000,000, below
// INT_MIN, so it stops there instead of wrapping.
TEST(Numbers, SaturateAndRoundHalvesToEven) {
  EXPECT_EQ(to_int(-2.9), -2);
  EXPECT_EQ(to_int(1e300), INT_MAX);
  EXPECT_EQ(to_int(NAN), 0);
  EXPECT_EQ(to_long(-1e300), LLONG_MIN);
  EXPECT_EQ(add(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(multiply(-100'000, 100'000), INT_MIN);
  EXPECT_EQ(round_to_int(2.5), 2);
  EXPECT_EQ(round_to_int(3.5), 4);
}

TEST(Numbers, ReadAsThePlayerExpects) {
  // Unlike round_to_int, grouped takes halves away from zero: -1234.5 gives -1,235, where halves
  // to even would give -1,234. A result of zero loses its minus sign.
  const std::pair<std::string, const char*> cases[] = {{grouped(1e16), "10,000,000,000,000,000"},
                                                       {grouped(-1234.5), "-1,235"},
                                                       {grouped(999.5), "1,000"},
                                                       {grouped(-0.4), "0"},
                                                       {to_text(0.1 + 0.2), "0.3"},
                                                       {to_text(-0.0), "0"},
                                                       {to_text(1e15), "1E+15"},
                                                       {to_text(0.03F * 100), "3"},
                                                       {to_text(5.0F / 9), "0.5555556"},
                                                       {cat("LV", 3, "/", 2.5), "LV3/2.5"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, ShortFormsCutAtTheirUnit) {
  // Digits are cut, not rounded: 99,999 is 9.9999万 and shows as 9.99万, so it doesn't claim the 10万
  // it falls short of.
  const std::tuple<std::string, int, const char*> cases[] = {{"9999/12,345", 3, "9999/1.23万"},
                                                             {"99,999", 3, "9.99万"},
                                                             {"-1,000,000", 3, "-100万"},
                                                             {"2147483647/2147483647", 2, "21亿/21亿"},
                                                             {"1,000,000,000,000", 3, "1万亿"},
                                                             {grouped(DBL_MAX), 3, "1.79E+308"},
                                                             {to_text(1e17), 3, "1E+17"},
                                                             {"LV 12.75, 0.5E-7", 3, "LV 12.75, 0.5E-7"},
                                                             {"￥10,000,000,000,000,000", 2, "￥1E+16"}};
  for (const auto& [text, digits, expected] : cases) EXPECT_EQ(short_figures(text, digits), expected) << text;
}

TEST(Dates, ReadBackAndRejectNonsense) {
  EXPECT_EQ(DateTime::from_iso("2023-05-01T01:02:03.25").value().to_iso(), "2023-05-01T01:02:03.25");
  // 02:00 at +08:00 is 18:00 UTC on the day before, 29 February in a leap year.
  EXPECT_EQ(DateTime::from_iso("2024-03-01T02:00:00+08:00"), DateTime::from_iso("2024-02-29T18:00:00Z"));
  EXPECT_EQ(DateTime::from_iso("2026-12-26").value().weekday(), 6);
  // Wrong in turn: no text, a day that February lacks, hour 24, an offset without minutes, and a
  // month and day without leading zeros.
  for (const char* text : {"", "2023-02-30", "2023-05-01T24:00:00", "2023-05-01T00:00:00+8", "2023-5-1"})
    EXPECT_FALSE(DateTime::from_iso(text)) << text;
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(utf8::encode(utf8::decode("aé游😀")), "aé游😀");
  // Each byte of a broken sequence gives its own U+FFFD: two for the cut-off E6 B8, two for the
  // overlong C0 80, while the z between them survives.
  EXPECT_EQ(utf8::decode("\xE6\xB8z\xC0\x80"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
  EXPECT_EQ(utf8::decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Resources, PathsCannotLeaveTheStore) {
  sdl::Assets assets;
  EXPECT_TRUE(resources::find("Icon/money", ".svg"));
  EXPECT_FALSE(resources::find("../assets/Icon/money", ".svg"));
  EXPECT_FALSE(assets.picture_size("Icon/no such picture"));
  EXPECT_EQ(assets.missing_pictures(), std::vector<std::string>{"Icon/no such picture"});
}

}  // namespace
}  // namespace engine
