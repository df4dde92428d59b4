#pragma once

#include <string>
#include <string_view>

namespace backend {

/// How a JSON object writes the number that it holds under `key`, character for character, as the JSON
/// reader keeps only the double nearest to it; empty where it holds no number there.
std::string written_number(const std::string& object, const std::string& key);

/// Whether a number, as JSON writes it, is exactly `whole`, a double that holds a whole number.
bool is_exactly(std::string_view number, double whole);

}  // namespace backend
