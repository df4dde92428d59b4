/*
 * Supplies small value types for points, margins, rectangles and colours, whose operations return
 * new values and leave the operands as they were. Rectangles start at the top left and y grows
 * downward, so bottom() is the larger y. An inset stops at zero size, but an overlap can come out
 * negative, and empty() is the test for both.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

struct Vec2 {
  float x = 0, y = 0;

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec2&) const = default;
};

/// The size of the canvas, in the units that every widget is measured in.
inline constexpr Vec2 kCanvas{720, 1280};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  float across() const { return left + right; }
  float down() const { return top + bottom; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Vec2 origin() const { return {x, y}; }
  Vec2 size() const { return {w, h}; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  bool empty() const { return w <= 0 || h <= 0; }
  // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
  // belongs to one of them: with x 0 and w 10, 0 is in and 10 is not.
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }

  Rect moved(Vec2 by) const { return {x + by.x, y + by.y, w, h}; }
  Rect inset(const Insets& by) const {
    // Negative insets enlarge: {50, 50, 0, 0} inset by -10 gives {40, 40, 20, 20}.
    return {x + by.left, y + by.top, std::max(0.F, w - by.across()), std::max(0.F, h - by.down())};
  }
  Rect inset(float by) const { return inset({by, by, by, by}); }
  Rect overlap(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 give left 20 and
    // width -10.
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }

  bool operator==(const Rect&) const = default;
};

/// 8-bit RGBA, opaque unless said otherwise.
struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  /// From 0xRRGGBB.
  static constexpr Color hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
            static_cast<std::uint8_t>(rgb)};
  }

  /// The same colour with its alpha multiplied.
  Color faded(float by) const {
    // Rounds to nearest, so 255 at 0.45 gives 115. The factor must stay within 0 to 1 for the
    // result to fit the byte.
    return {r, g, b, static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * by))};
  }

  /// The colour `share` of the way to another.
  constexpr Color mixed(Color other, float share) const {
    const auto mix = [&](float from, float to) {
      // The fraction is cut off, not rounded.
      return static_cast<std::uint8_t>(from + (to - from) * share);
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), a};
  }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};

}  // namespace ui
