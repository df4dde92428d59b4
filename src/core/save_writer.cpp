/*
 * Writes the save record as indented JSON. `Writer` appends to one string: `for_each_key` hands it
 * each key and field, the overload for the field's type adds the value, and lists and records come
 * back to the same `write`. `open`, `next_line` and `close` share the indent and a flag that tells
 * whether a bracket has entries yet, so they must be called in that order.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/save_keys.h"
#include "core/save_text.h"
#include "platform/engine/format.h"
#include "platform/engine/utf8.h"

namespace {

/// The shortest of the type's usual digit counts that reads back to the same value, marked as a fraction.
template <std::floating_point Number>
std::string number_text(Number value) {
  using Limits = std::numeric_limits<Number>;
  // JSON has no infinity and no NaN.
  value = std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
  // A double of 0.1 is done at 15 digits, while 0.1 + 0.2 needs 17. The second 17 only fills the
  // array, as both branches must have the same type.
  const auto digit_counts = std::same_as<Number, float> ? std::array{7, 8, 9} : std::array{15, 17, 17};
  std::string text;
  for (const int digits : digit_counts) {
    text = engine::general(value, digits);
    // Starts at 0 on each turn because `from_chars` leaves it alone when out of range. The largest
    // double, cut to 15 digits, rounds up past the range, so 0 stays, the comparison fails and 17
    // digits are tried.
    Number read_back = 0;
    std::from_chars(text.data(), text.data() + text.size(), read_back);
    if (read_back == value) break;
  }
  // A whole number such as 5 becomes "5.0".
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

/// Appends values to a JSON text, two spaces to a level.
class Writer {
 public:
  std::string take() { return std::move(text_); }

  void write(int value) { text_ += std::to_string(value); }
  void write(std::int64_t value) { text_ += std::to_string(value); }
  void write(double value) { text_ += number_text(value); }
  void write(float value) { text_ += number_text(value); }
  void write(bool value) { text_ += value ? "true" : "false"; }
  void write(NeverCreated) { text_ += "null"; }
  void write(const engine::DateTime& value) { quote(value.to_iso()); }
  void write(const SaveString& value) { value.is_null() ? write(NeverCreated{}) : quote(value); }
  void write(const std::optional<List<int>>& value) { value ? write(*value) : write(NeverCreated{}); }

  template <class Item>
  void write(const List<Item>& items) {
    open('[');
    for (const Item& item : items) {
      next_line();
      write(item);
    }
    close(']');
  }

  template <class Record>
  void write(const Record& record) {
    open('{');
    for_each_key(record, [this](const char* key, const auto& field) {
      next_line();
      // Keys need no escaping: each is the name of a C++ member.
      text_.append("\"").append(key).append("\": ");
      write(field);
    });
    close('}');
  }

 private:
  void open(char bracket) {
    text_ += bracket;
    indent_ += 2;
    just_opened_ = true;
  }

  void next_line() {
    // The first entry after a bracket gets only a line break, each later one a comma before it.
    text_ += std::exchange(just_opened_, false) ? "\n" : ",\n";
    text_.append(indent_, ' ');
  }

  void close(char bracket) {
    indent_ -= 2;
    // With the flag still set there were no entries, and the brackets close as "[]". Clearing it
    // here gives the next entry of the enclosing level its comma.
    if (!std::exchange(just_opened_, false)) text_.append("\n").append(indent_, ' ');
    text_ += bracket;
  }

  void quote(std::string_view value) {
    // The two strings are paired by position: the line feed is at 4 in the first, and 4 in the
    // second is `n`.
    constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    text_ += '"';
    while (!value.empty()) {
      const char32_t character = engine::utf8::take(value);
      // The backslash has the highest code of the escaped characters, so anything above it skips
      // the search.
      if (const std::size_t at = character <= U'\\' ? kEscaped.find(character) : kEscaped.npos;
          at != kEscaped.npos) {
        text_ += {'\\', kEscapes[at]};
      } else if (character < U' ') {
        text_ += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
      } else {
        engine::utf8::append(text_, character);
      }
    }
    text_ += '"';
  }

  std::string text_;
  std::size_t indent_ = 0;
  bool just_opened_ = false;
};

}  // namespace

std::string to_save_text(const PlayerData& record) {
  Writer writer;
  writer.write(record);
  return writer.take();
}
