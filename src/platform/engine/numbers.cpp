/*
 * Converts and calculates without leaving the target's range. Doubles go through saturated; int
 * sums and products are worked out in 64 bits, where no result of two ints overflows, and then
 * clamped by narrowed.
 */
#include "platform/engine/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class To>
To saturated(double value) {
  using Limits = std::numeric_limits<To>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it in an
  // integer type.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::lowest())) return Limits::lowest();
  // The largest 64-bit integer rounds up to 2^63 as a double, so the test must include equality:
  // 2^63 itself doesn't fit.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

int narrowed(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

int to_int(double value) { return saturated<int>(value); }
std::int64_t to_long(double value) { return saturated<std::int64_t>(value); }
float to_float(double value) { return saturated<float>(value); }

double round_even(double value) { return std::isnan(value) ? 0 : std::nearbyint(value); }
int round_to_int(double value) { return to_int(round_even(value)); }

int add(int a, int b) { return narrowed(std::int64_t{a} + b); }
int subtract(int a, int b) { return narrowed(std::int64_t{a} - b); }
int multiply(int a, int b) { return narrowed(std::int64_t{a} * b); }

}  // namespace engine
