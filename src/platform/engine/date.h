#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment on the device's calendar. Moments compare by what the wall clock reads.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int ticks = 0;                           ///< The fraction of the second, in 100 ns.
  std::optional<int> offset_minutes = {};  ///< East of UTC; none for a date without a zone.

  /// Midnight of the same day.
  DateTime date() const;

  /// 0 for Sunday to 6 for Saturday.
  int weekday() const;

  /// ISO 8601: "2023-05-01T00:00:00", with the fraction and the offset where there are any.
  std::string to_iso() const;

  /// Reads ISO 8601, the time being optional. A text with an offset becomes the device's local time.
  static std::optional<DateTime> from_iso(std::string_view text);

  std::strong_ordering operator<=>(const DateTime& other) const;
  bool operator==(const DateTime& other) const { return std::is_eq(*this <=> other); }
};

/// The device's local time, and the midnight that began its day.
DateTime now();
DateTime today();

/// Stops the device's clock at a local time; nothing lets it run again.
void fix_now(const std::optional<DateTime>& moment);

}  // namespace engine
