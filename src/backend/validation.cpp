#include "backend/validation.h"

#include <utf8proc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "backend/refusal.h"

namespace backend {
namespace {

/// Controls, odd spaces, line breaks and what displays as nothing (joiners, direction marks, variation
/// selectors, tags, Hangul fillers), with which one name could pass for another. Code points not yet
/// assigned too: the library marks as displaying as nothing only those assigned, where the ranges kept for
/// more of them display as nothing as well, and a later Unicode could give any of them another normal form.
bool is_invisible(char32_t character) {
  const auto code_point = static_cast<utf8proc_int32_t>(character);
  switch (utf8proc_category(code_point)) {
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    case UTF8PROC_CATEGORY_ZS: return character != U' ';
    default: return utf8proc_get_property(code_point)->ignorable;
  }
}

/// The code points of valid UTF-8.
std::u32string characters_of(std::string_view utf8) {
  std::u32string characters;
  auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  for (auto left = static_cast<utf8proc_ssize_t>(utf8.size()); left > 0;) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = std::max<utf8proc_ssize_t>(utf8proc_iterate(bytes, left, &character), 1);
    characters.push_back(static_cast<char32_t>(character));
    bytes += length;
    left -= length;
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

std::string normal_form(std::string_view text) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length = utf8proc_map(
      reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
      &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0) return std::string(text);
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, std::free);
  return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

std::string checked_name(std::string_view sent) {
  std::string name = normal_form(sent);
  const std::u32string characters = characters_of(name);
  if (characters.empty() || characters.size() > 16)
    throw Refusal(kBadNickname, "a name has 1 to 16 characters");
  if (name.starts_with(' ') || name.ends_with(' ') || std::ranges::any_of(characters, is_invisible))
    throw Refusal(kBadNickname, "a name has no invisible characters and no space at either end");
  return name;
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
