#include "backend/validation.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/refusal.h"

namespace backend {
namespace {

using Range = std::pair<UChar32, UChar32>;

/// The code points that the game's typeface has a glyph for, as ranges from first to last, found when the
/// server was built.
constexpr Range kDrawn[] = {
#include "backend/drawn_characters.inc"
};

bool has_glyph(UChar32 character) {
  const auto after = std::ranges::upper_bound(kDrawn, character, {}, &Range::first);
  return after != std::begin(kDrawn) && character <= std::prev(after)->second;
}

/// The code points that the typeface draws with one glyph, each beside the first drawn with it, in order.
constexpr std::pair<UChar32, UChar32> kSharedGlyphs[] = {
#include "backend/shared_glyphs.inc"
};

/// The code point that stands in a key for one that the typeface draws with the glyph of others, which looks
/// like each of them: the first of them that is not a radical, as a radical is drawn as the character that it
/// stands for, whose look-alikes Unicode knows.
UChar32 drawn_as(UChar32 character) {
  static const std::vector<UChar32> stand_ins = [] {  // Of each in kSharedGlyphs.
    std::map<UChar32, UChar32> of_glyph;              // By the first code point drawn with it.
    for (const auto& [shared, first] : kSharedGlyphs) {
      UChar32& chosen = of_glyph.try_emplace(first, shared).first->second;
      if (u_hasBinaryProperty(chosen, UCHAR_RADICAL) && !u_hasBinaryProperty(shared, UCHAR_RADICAL))
        chosen = shared;
    }
    std::vector<UChar32> chosen;
    for (const auto& [shared, first] : kSharedGlyphs) chosen.push_back(of_glyph.at(first));
    return chosen;
  }();
  const auto found =
      std::ranges::lower_bound(kSharedGlyphs, character, {}, &std::pair<UChar32, UChar32>::first);
  if (found == std::end(kSharedGlyphs) || found->first != character) return character;
  return stand_ins[static_cast<std::size_t>(found - std::begin(kSharedGlyphs))];
}

/// Controls, format characters (the interlinear annotation marks among them), line breaks and the
/// characters that display as nothing (joiners, direction marks, variation selectors, tags, Hangul fillers).
bool displays_as_nothing(UChar32 character) {
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

/// Whether the game draws a character of a name in canonical composition as itself: not as nothing, as a
/// blank, or as the box of a code point that its typeface has no glyph for (emoji among them), which looks
/// like any other's. Nor a code point not yet assigned, which a later Unicode could give another normal form
/// or make display as nothing. Nor a mark that composition left apart from its letter: the game draws a
/// character at a time, so that it would stand beside the letter, over the next one ("q" with an accent
/// before "e" shows as "qé"), over another mark alike in either order, or before the name.
bool is_drawn_as_itself(UChar32 character) {
  if (displays_as_nothing(character)) return false;
  switch (u_charType(character)) {
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK: return false;
    case U_SPACE_SEPARATOR: return character == U' ';
    default: return has_glyph(character);
  }
}

/// Its code points.
std::vector<UChar32> characters_of(const icu::UnicodeString& text) {
  std::vector<UChar32> characters;
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1))
    characters.push_back(text.char32At(at));
  return characters;
}

icu::UnicodeString from_utf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string to_utf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

void check_status(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("names: ") + u_errorName(status));
}

/// Refuses a name that mixes scripts beyond Latin with one other (not Cyrillic nor Greek, whose letters
/// pass for Latin ones) or Chinese, Japanese or Korean with Latin; that holds two kinds of digits; or in
/// which a mark stands twice over one letter, or hides in a letter's own.
const USpoofChecker* spoof_checker() {
  static const icu::LocalUSpoofCheckerPointer checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUSpoofCheckerPointer made(uspoof_open(&status));
    uspoof_setChecks(
        made.getAlias(),
        USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS | USPOOF_HIDDEN_OVERLAY, &status);
    uspoof_setRestrictionLevel(made.getAlias(), USPOOF_MODERATELY_RESTRICTIVE);
    check_status(status);
    return made;
  }();
  return checker.getAlias();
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

std::string name_key(std::string_view name) {
  icu::UnicodeString shown;
  for (const UChar32 character : characters_of(from_utf8(name)))
    if (!displays_as_nothing(character))
      shown.append(u_charType(character) == U_SPACE_SEPARATOR ? UChar32{U' '} : drawn_as(character));
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(spoof_checker(), 0, shown.trim(), skeleton, &status);
  check_status(status);
  return to_utf8(skeleton);
}

std::string checked_name(std::string_view sent) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString name =
      icu::Normalizer2::getNFCInstance(status)->normalize(from_utf8(sent), status);
  check_status(status);
  const std::vector<UChar32> characters = characters_of(name);
  if (characters.empty() || characters.size() > 16)
    throw Refusal(kBadNickname, "a name has 1 to 16 characters");
  if (characters.front() == U' ' || characters.back() == U' ' ||
      !std::ranges::all_of(characters, is_drawn_as_itself))
    throw Refusal(kBadNickname, "a name has no space at either end, and only characters that the game draws");
  const int32_t failed = uspoof_check2UnicodeString(spoof_checker(), name, nullptr, &status);
  check_status(status);
  if (failed != 0)
    throw Refusal(kBadNickname,
                  "a name mixes no scripts whose letters pass for one another, nor two kinds of digits, and "
                  "has no mark over another alike");
  return to_utf8(name);
}

void check_password(std::string_view password) {
  const int32_t length = from_utf8(password).countChar32();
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
