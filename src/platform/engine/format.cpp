#include "platform/engine/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::string grouped(double value) {
  if (!std::isfinite(value)) return to_text(value);
  const double whole = std::round(value);
  std::string text = fmt::format("{:.0f}", std::abs(whole));
  for (std::size_t left = text.size(); left > 3;) {
    left -= 3;
    text.insert(left, 1, ',');
  }
  return whole < 0 ? "-" + text : text;
}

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
std::string to_text(float value) { return general(value, 7); }
std::string to_text(int value) { return std::to_string(value); }
std::string to_text(std::int64_t value) { return std::to_string(value); }

}  // namespace engine
