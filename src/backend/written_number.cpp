#include "backend/written_number.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <system_error>

namespace backend {
namespace {

using Json = nlohmann::json;

/// Reads a JSON text for the number of one key of its outermost object; of a key given twice, the last, as
/// the reader keeps it.
class NumberFinder : public nlohmann::json_sax<Json> {
 public:
  explicit NumberFinder(const std::string& key) : key_(key) {}

  std::string found;

  bool null() override { return value(""); }
  bool boolean(bool) override { return value(""); }
  bool number_integer(number_integer_t number) override { return value(std::to_string(number)); }
  bool number_unsigned(number_unsigned_t number) override { return value(std::to_string(number)); }
  bool number_float(number_float_t, const string_t& written) override { return value(written); }
  bool string(string_t&) override { return value(""); }
  bool binary(binary_t&) override { return value(""); }
  bool start_object(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool key(string_t& key) override {
    at_key_ = depth_ == 1 && key == key_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    found.clear();
    return false;
  }

 private:
  bool value(const std::string& written) {
    if (depth_ == 1 && at_key_) found = written;
    return true;
  }
  bool enter() {
    value("");
    ++depth_;
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }

  const std::string& key_;
  int depth_ = 0;
  bool at_key_ = false;
};

/// A number as its significant digits, none of them a leading or trailing zero, times ten to a power:
/// "-0.01200e3" is -12 times 10^0. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;

  bool operator==(const Decimal&) const = default;
};

/// Of a number as JSON writes it; none where its exponent is past any that a double can be written with.
std::optional<Decimal> decimal_of(std::string_view number) {
  constexpr long long kFarthest = 100'000;  // A double's digits reach 10^-1074 and 10^308.
  Decimal decimal;
  decimal.negative = number.starts_with('-');
  if (decimal.negative) number.remove_prefix(1);
  if (const auto e = number.find_first_of("eE"); e != std::string_view::npos) {
    std::string_view power = number.substr(e + 1);
    if (power.starts_with('+')) power.remove_prefix(1);
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), decimal.exponent);
    if (error != std::errc() || end != power.data() + power.size() || std::abs(decimal.exponent) > kFarthest)
      return std::nullopt;
    number = number.substr(0, e);
  }
  const auto point = number.find('.');
  decimal.digits = number.substr(0, point);
  if (point != std::string_view::npos) {
    decimal.digits += number.substr(point + 1);
    decimal.exponent -= static_cast<long long>(number.size() - point - 1);
  }
  decimal.digits.erase(0, decimal.digits.find_first_not_of('0'));
  while (!decimal.digits.empty() && decimal.digits.back() == '0') {
    decimal.digits.pop_back();
    ++decimal.exponent;
  }
  if (decimal.digits.empty()) decimal = {};
  return decimal;
}

}  // namespace

std::string written_number(const std::string& object, const std::string& key) {
  NumberFinder finder(key);
  Json::sax_parse(object, &finder);
  return finder.found;
}

bool is_exactly(std::string_view number, double whole) {
  char digits[400];  // The longest whole double, 1.8e308, has 309 digits.
  const auto [end, error] = std::to_chars(digits, std::end(digits), whole, std::chars_format::fixed, 0);
  if (error != std::errc()) return false;
  const std::optional<Decimal> written = decimal_of(number);
  return written && written == decimal_of({digits, end});
}

}  // namespace backend
