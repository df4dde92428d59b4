#pragma once

#include <cstdint>

/// Conversions and sums with a defined result for every input: they saturate, and NaN becomes 0.
namespace engine {

/// Truncates toward zero.
int to_int(double value);
std::int64_t to_long(double value);

/// Narrows to single precision.
float to_float(double value);

/// The nearest whole number; a half goes to the even one.
double round_even(double value);

/// `round_even`, as an integer.
int round_to_int(double value);

/// 32-bit arithmetic that stops at the ends of the range.
int add(int a, int b);
int subtract(int a, int b);
int multiply(int a, int b);

/// `field += amount` and `field -= amount`, stopping at the ends of the range.
inline void increase(int& field, int amount = 1) { field = add(field, amount); }
inline void decrease(int& field, int amount = 1) { field = subtract(field, amount); }

}  // namespace engine
