#include "backend/validation.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "backend/refusal.h"

namespace backend {
namespace {

/// Controls, odd spaces and direction marks, with which one name could pass for another.
constexpr std::pair<char32_t, char32_t> kInvisibleRanges[] = {
    {0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFEFF, 0xFEFF},
};

bool is_invisible(char32_t character) {
  return std::ranges::any_of(
      kInvisibleRanges, [&](auto range) { return range.first <= character && character <= range.second; });
}

std::u32string characters_of(std::string_view utf8) {
  std::u32string characters;
  for (const char unit : utf8) {
    const auto byte = static_cast<unsigned char>(unit);
    const int marker_bits = std::countl_one(byte);
    const char32_t payload = byte & (0x7Fu >> marker_bits);
    if (marker_bits == 1 && !characters.empty())
      characters.back() = characters.back() << 6 | payload;
    else
      characters.push_back(payload);
  }
  return characters;
}

bool is_past_day(Date date) {
  using namespace std::chrono;
  if (date.year < 1900 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31)
    return false;
  const year_month_day calendar_day = year{date.year} / date.month / date.day;
  constexpr hours kEarliestTimeZone{14};
  return calendar_day.ok() && sys_days{calendar_day} <= floor<days>(system_clock::now() + kEarliestTimeZone);
}

const Statistic* board_named(std::string_view name) {
  const Statistic* statistic = std::ranges::find(kStatistics, name, &Statistic::name);
  return statistic == std::end(kStatistics) ? nullptr : statistic;
}

}  // namespace

void check_name(std::string_view name) {
  const std::u32string characters = characters_of(name);
  if (characters.empty() || characters.size() > 16)
    throw Refusal(kBadNickname, "a name has 1 to 16 characters");
  if (name.starts_with(' ') || name.ends_with(' ') || std::ranges::any_of(characters, is_invisible))
    throw Refusal(kBadNickname, "a name has no invisible characters and no space at either end");
}

void check_password(std::string_view password) {
  const std::size_t length = characters_of(password).size();
  if (length < 6 || length > 64) throw Refusal(kBadPassword, "a password has 6 to 64 characters");
}

void check_birth_date(Date date) {
  if (!is_past_day(date)) throw Refusal(kBadBirthDate, "a birth date is a real day between 1900 and today");
}

void check_avatar(std::string_view avatar) {
  if (avatar.size() > 512) throw Refusal(kBadRequest, "an avatar has at most 512 bytes");
}

void check_statistic(std::string_view name, double value) {
  const Statistic* statistic = board_named(name);
  if (!statistic) throw Refusal(kBadRequest, "no board has that statistic");
  if (!(statistic->lowest <= value && value <= statistic->highest))
    throw Refusal(kBadRequest, "that value is beyond what the game can make");
}

double within_board(std::string_view name, double value) {
  const Statistic* statistic = board_named(name);
  if (!statistic || std::isnan(value)) return value;
  return std::clamp(value, statistic->lowest, statistic->highest);
}

void check_increment(double amount) {
  if (!(std::abs(amount) <= kMaxMoney))
    throw Refusal(kBadRequest, "an increment is at most what one player can hold");
}

}  // namespace backend
