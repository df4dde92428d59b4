/*
 * Turns numbers into display text and shortens the numbers inside finished text. The to_text
 * overloads for floating point go through general, which handles zero, NaN and infinity before
 * formatting. short_figures walks a text, finds where each number ends, reduces it to its whole
 * digits and swaps in the short form if there is one. The helpers work on digits as text, so
 * cutting never rounds up.
 */
#include "platform/engine/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool is_digit(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

bool is_at(std::string_view text, std::size_t at, std::string_view marks) {
  return at < text.size() && marks.find(text[at]) != std::string_view::npos;
}

/// Where a number that starts at `from` ends: digits grouped by commas, a fraction, an exponent.
std::size_t end_of_number(std::string_view text, std::size_t from) {
  // A comma, point or exponent counts only with a digit behind it, so in "1,234, 5" the number
  // ends after the 4 and the second comma stays plain text.
  std::size_t end = from;
  while (is_digit(text, end) || (is_at(text, end, ",") && is_digit(text, end + 1))) ++end;
  if (is_at(text, end, ".") && is_digit(text, end + 1))
    for (++end; is_digit(text, end);) ++end;
  if (is_at(text, end, "E") && is_at(text, end + 1, "+-") && is_digit(text, end + 2))
    for (end += 2; is_digit(text, end);) ++end;
  return end;
}

/// The digits of its whole part, without grouping or leading zeros.
std::string whole_digits(std::string_view number) {
  std::string digits;
  if (number.find('E') != std::string_view::npos) {
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    digits = fmt::format("{:.0f}", std::trunc(value));
  } else {
    for (const char each : number.substr(0, number.find('.')))
      if (each != ',') digits += each;
  }
  // For nothing but zeros the search gives npos, and the minimum then erases the whole string, so
  // zero yields no digits and counts as short.
  return digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
}

/// Empty where the number is short already.
std::string short_number(std::string_view digits, int significant) {
  constexpr std::array<std::string_view, 4> kUnits{"", "万", "亿", "万亿"};
  constexpr std::size_t kUnitDigits = 4;
  if (digits.size() <= kUnitDigits) return {};
  // Ten digits give unit 2 and two whole digits: "2147483647" splits into "21" and the rest.
  // Taking one off first keeps eight digits in unit 1, as "1234" before 万, instead of leaving no
  // whole digits.
  const std::size_t unit = (digits.size() - 1) / kUnitDigits;
  const bool has_unit = unit < kUnits.size();
  const std::size_t whole = has_unit ? digits.size() - unit * kUnitDigits : 1;
  std::string text(digits.substr(0, whole));
  // The whole part is never cut: with 3 significant digits, "12345678" keeps all of "1234" and
  // gets an empty fraction.
  std::string_view fraction = digits.substr(whole, std::max<std::size_t>(significant, whole) - whole);
  // If the fraction is all zeros, npos + 1 wraps to 0 and nothing is left of it, point included.
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text.append(".").append(fraction);
  return has_unit ? text.append(kUnits.at(unit)) : text.append(fmt::format("E+{}", digits.size() - 1));
}

}  // namespace

std::string short_figures(std::string_view text, int digits) {
  std::string shortened;
  for (std::size_t at = 0; at < text.size();) {
    if (!is_digit(text, at)) {
      shortened += text[at++];
      continue;
    }
    const std::size_t end = end_of_number(text, at);
    const std::string_view number = text.substr(at, end - at);
    const std::string short_form = short_number(whole_digits(number), digits);
    // A short number goes out as it was written, with its fraction: "1234.5" stays, while
    // "12345.6" loses the .6 and reads "1.23万" with 3 digits.
    shortened += short_form.empty() ? number : short_form;
    at = end;
  }
  return shortened;
}

std::string grouped(double value) {
  if (!std::isfinite(value)) return to_text(value);
  const double whole = std::round(value);
  std::string text = fmt::format("{:.0f}", std::abs(whole));
  // Works from the right, so an inserted comma doesn't shift the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567".
  for (std::size_t left = text.size(); left > 3;) {
    left -= 3;
    text.insert(left, 1, ',');
  }
  // The sign is judged after rounding: -0.4 rounds to negative zero, which isn't below 0, and
  // prints "0".
  return whole < 0 ? "-" + text : text;
}

// Adding 0.0 turns a negative zero into a positive one, so -0.001 prints "0.00".
std::string two_decimals(double value) { return fmt::format("{:.2f}", std::round(value * 100) / 100 + 0.0); }

std::string general(double value, int digits) {
  if (value == 0 || std::isnan(value)) return "0";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  std::array<char, 32> buffer{};
  char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, digits).ptr;
  std::replace(buffer.begin(), end, 'e', 'E');
  return {buffer.begin(), end};
}

std::string to_text(double value) { return general(value, 15); }
// Seven digits hide what widening to double brings to light: 0.1f reads "0.1", not
// "0.100000001490116".
std::string to_text(float value) { return general(value, 7); }
std::string to_text(int value) { return std::to_string(value); }
std::string to_text(std::int64_t value) { return std::to_string(value); }

}  // namespace engine
