/*
 * Turns the text of a save back into a `PlayerData`. One pass over the characters bounds the
 * nesting, the JSON library parses the text, and the `read` overloads then fill the record, the
 * type of each field choosing the overload. A record goes through `for_each_key`, which leads to
 * `read` again for each key found, so lists of records recurse. Failures travel as exceptions, and
 * the caller gets a record only after all of it was read.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/save_keys.h"
#include "core/save_text.h"
#include "platform/engine/format.h"
#include "platform/engine/numbers.h"

namespace {

using Json = nlohmann::json;

/// A save is three levels deep.
constexpr int kDeepestNesting = 32;

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

/// Turns a deeply nested text away before it is built up in memory.
void require_shallow(std::string_view text) {
  // Brackets inside strings don't count. The character after a backslash is skipped, so an escaped
  // quote doesn't end its string.
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char mark = text[i];
    if (mark == '\\') ++i;
    if (mark == '"') quoted = !quoted;
    if (quoted) continue;
    if (mark == '[' || mark == '{') require(++depth <= kDeepestNesting, "nested too deeply");
    if (mark == ']' || mark == '}') --depth;
  }
}

void read(const Json& json, double& field) {
  require(json.is_number(), "not a number");
  field = json.get<double>();
}

void read(const Json& json, std::int64_t& field) {
  double value = 0;
  read(json, value);
  require(value == std::trunc(value), "not a whole number");
  // The double can round: 9223372036854775807 becomes 2^63 and would fail the range test below, so
  // integers that fit are let through by their JSON type. A fraction form such as 1e3 takes the
  // range test and gives 1000.
  const bool exact = json.type() == Json::value_t::number_integer ||
                     (json.is_number_unsigned() && std::in_range<std::int64_t>(json.get<std::uint64_t>()));
  require(exact || std::abs(value) < 0x1p63, "out of range");
  field = json.get<std::int64_t>();
}

void read(const Json& json, int& field) {
  std::int64_t value = 0;
  read(json, value);
  require(std::in_range<int>(value), "out of range");
  field = static_cast<int>(value);
}

void read(const Json& json, float& field) {
  double value = 0;
  read(json, value);
  field = engine::to_float(value);
}

void read(const Json& json, bool& field) { field = json.get<bool>(); }

void read(const Json& json, SaveString& field) {
  field = json.is_null() ? SaveString() : SaveString(json.get<std::string>());
}

void read(const Json& json, engine::DateTime& field) {
  const auto date = engine::DateTime::from_iso(json.get<std::string>());
  if (!date) throw std::runtime_error("not a date");
  field = *date;
}

void read(const Json& json, NeverCreated& /*field*/) {
  require(json.is_null() || json.is_object(), "not a map");
}

template <class Record>
void read(const Json& json, Record& record);

template <class Item>
void read(const Json& json, List<Item>& field) {
  // A null list reads as an empty one, as iterating a JSON null visits nothing.
  require(json.is_array() || json.is_null(), "not a list");
  field.clear();
  for (const Json& item : json) read(item, field.add());
}

void read(const Json& json, std::optional<List<int>>& field) {
  json.is_null() ? field.reset() : read(json, field.emplace());
}

template <class Record>
void read(const Json& json, Record& record) {
  require(json.is_object(), "not a record");
  for_each_key(record, [&](const char* key, auto& field) {
    try {
      // A key that the file lacks leaves the field at its default, and keys the record doesn't
      // know are ignored.
      if (const auto found = json.find(std::string_view(key)); found != json.end()) read(*found, field);
    } catch (const std::exception& error) {
      // Each level puts its key in front: a bad field `b` in a list `a` reports "a: b: …".
      throw std::runtime_error(engine::cat(key, ": ", error.what()));
    }
  });
}

}  // namespace

PlayerData from_save_text(std::string_view text) {
  require_shallow(text);
  PlayerData record;
  read(Json::parse(text), record);
  return record;
}
