#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as the player reads them. No format prints "-0".
namespace engine {

/// The formats "N0" and "#,0": a whole number grouped by commas; halves round away from zero.
std::string grouped(double value);

/// The format "0.00".
std::string two_decimals(double value);

/// Up to `digits` significant digits without trailing zeros; very large and small values read "1E+16".
std::string general(double value, int digits);

/// The numbers of a text written short, for a box too narrow for them: a whole number of five digits or
/// more keeps `digits` significant digits, cut off, not rounded, before 万, 亿 or 万亿, and beyond those
/// reads "1.79E+308". "2,147,483,647/99" reads "21.4亿/99" with 3 digits.
std::string short_figures(std::string_view text, int digits);

/// The default format: up to 15 significant digits, 7 for a float.
std::string to_text(double value);
std::string to_text(float value);
std::string to_text(int value);
std::string to_text(std::int64_t value);
inline std::string_view to_text(std::string_view text) { return text; }

/// Joins texts and numbers, the numbers in the default format: `cat("LV：", level)`.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
  std::string text;
  ((text += to_text(pieces)), ...);
  return text;
}

/// "74/99".
inline std::string out_of(int value, int maximum) { return cat(value, "/", maximum); }

}  // namespace engine
