/*
 * Converts between calendar readings, ISO 8601 text and the device's clock. Parsing runs a scanner
 * over the text from left to right, each step consuming what it accepts, and stops at the first
 * mismatch; a reading with an offset then goes through UTC to local time. The C library supplies
 * the zone rules, so offsets are looked up for the moment in question rather than stored once. The
 * current time comes from the system unless a fixed reading, shared by the whole program, replaces
 * it.
 */
#include "platform/engine/date.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <tuple>

namespace engine {
namespace {

std::optional<DateTime> fixed_now;

std::chrono::year_month_day civil(const DateTime& moment) {
  return std::chrono::year(moment.year) / moment.month / moment.day;
}

std::tm fields_of(const DateTime& moment) {
  std::tm fields{};
  fields.tm_year = moment.year - 1900;
  fields.tm_mon = moment.month - 1;
  fields.tm_mday = moment.day;
  fields.tm_hour = moment.hour;
  fields.tm_min = moment.minute;
  fields.tm_sec = moment.second;
  // A negative flag makes `mktime` work out whether daylight saving applies; 0 would claim that it
  // doesn't.
  fields.tm_isdst = -1;
  return fields;
}

DateTime local_time(std::time_t instant) {
  std::tm at{};
  localtime_r(&instant, &at);
  // The system gives the offset in seconds: 28800 becomes 480 minutes, which is +08:00.
  return {at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour,
          at.tm_min,         at.tm_sec,     0,          static_cast<int>(at.tm_gmtoff / 60)};
}

/// The same wall-clock reading, with the offset that the device has at that time.
DateTime in_local_zone(DateTime moment) {
  std::tm fields = fields_of(moment);
  // Only the offset is taken from the round trip through `mktime`; the reading itself stays as it
  // was.
  moment.offset_minutes = local_time(std::mktime(&fields)).offset_minutes;
  return moment;
}

/// The instant that a reading `offset_minutes` east of UTC names, on the device's clock.
DateTime to_local_time(const DateTime& moment, int offset_minutes) {
  std::tm fields = fields_of(moment);
  // `timegm` takes the fields as UTC, so the offset is subtracted to reach the true instant: 08:00
  // at +08:00 loses 28800 seconds and gives 00:00 UTC.
  DateTime local = local_time(timegm(&fields) - std::time_t{offset_minutes} * 60);
  // Offsets are whole minutes, so the fraction of the second carries over unchanged.
  local.ticks = moment.ticks;
  return local;
}

/// Reads a date text from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool done() const { return text_.empty(); }

  bool skip(char mark) {
    if (!text_.starts_with(mark)) return false;
    text_.remove_prefix(1);
    return true;
  }

  // Needs exactly `digits` digits and checks only the upper bound. `value` is overwritten even
  // when it fails.
  bool number(int digits, int highest, int& value) {
    for (value = 0; digits > 0; --digits) {
      if (!at_digit()) return false;
      value = value * 10 + take_digit();
    }
    return value <= highest;
  }

  int fraction_in_ticks() {
    int ticks = 0;
    // The first digit is worth a tenth of a second, so ".25" gives 2,500,000 ticks. After seven
    // digits `worth` is 0, and further ones are consumed but add nothing.
    for (int worth = 1'000'000; at_digit(); worth /= 10) ticks += worth * take_digit();
    return ticks;
  }

  /// "Z", "+08:00" or "-05:00", as minutes.
  std::optional<int> offset() {
    if (skip('Z')) return 0;
    const int sign = skip('+') ? 1 : skip('-') ? -1 : 0;
    int hours = 0;
    int minutes = 0;
    if (sign == 0 || !number(2, 23, hours) || !skip(':') || !number(2, 59, minutes)) return std::nullopt;
    return sign * (hours * 60 + minutes);
  }

 private:
  bool at_digit() const { return !done() && text_.front() >= '0' && text_.front() <= '9'; }

  int take_digit() {
    const int digit = text_.front() - '0';
    text_.remove_prefix(1);
    return digit;
  }

  std::string_view text_;
};

}  // namespace

DateTime DateTime::date() const {
  const DateTime midnight{year, month, day};
  // Midnight's offset is looked up anew, as it can differ from the moment's own on a day when
  // daylight saving changes.
  return offset_minutes ? in_local_zone(midnight) : midnight;
}

int DateTime::weekday() const { return static_cast<int>(std::chrono::weekday(civil(*this)).c_encoding()); }

std::string DateTime::to_iso() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
  if (ticks != 0) {
    text += fmt::format(".{:07}", ticks);
    // Drops the padding: 5,000,000 ticks print as ".5000000" and end as ".5". Since the ticks
    // aren't 0, a digit is left after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (offset_minutes) {
    // The sign is split off first, so that -330 gives "-05:30" and neither part comes out
    // negative.
    const int minutes = std::abs(*offset_minutes);
    text += fmt::format("{}{:02}:{:02}", *offset_minutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

std::optional<DateTime> DateTime::from_iso(std::string_view text) {
  Scanner in(text);
  DateTime read;
  // The scanner lets month 0 or 30 February through; `ok` turns them down.
  const bool has_date = in.number(4, 9999, read.year) && in.skip('-') && in.number(2, 12, read.month) &&
                        in.skip('-') && in.number(2, 31, read.day) && civil(read).ok();
  if (!has_date) return std::nullopt;
  if (in.done()) return read;

  const bool has_time = in.skip('T') && in.number(2, 23, read.hour) && in.skip(':') &&
                        in.number(2, 59, read.minute) && in.skip(':') && in.number(2, 59, read.second);
  if (!has_time) return std::nullopt;
  if (in.skip('.')) read.ticks = in.fraction_in_ticks();
  if (in.done()) return read;

  const std::optional<int> offset = in.offset();
  if (!offset || !in.done()) return std::nullopt;
  const DateTime local = to_local_time(read, *offset);
  // Near the ends of the range the conversion can leave it: 9999-12-31T23:00:00Z is in year 10000
  // at +08:00. The reading is then returned as written, without an offset.
  return local.year >= 0 && local.year <= 9999 ? local : read;  // The year must stay four digits long.
}

std::strong_ordering DateTime::operator<=>(const DateTime& other) const {
  const auto reading = [](const DateTime& at) {
    return std::tie(at.year, at.month, at.day, at.hour, at.minute, at.second, at.ticks);
  };
  return reading(*this) <=> reading(other);
}

DateTime now() { return fixed_now ? in_local_zone(*fixed_now) : local_time(std::time(nullptr)); }

DateTime today() { return now().date(); }

void fix_now(const std::optional<DateTime>& moment) { fixed_now = moment; }

}  // namespace engine
