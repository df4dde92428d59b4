#pragma once

#include <string>
#include <string_view>

/// UTF-8 that never fails: each invalid byte reads as U+FFFD.
namespace engine::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// Takes the first character off a text that is not empty.
char32_t take(std::string_view& text);

void append(std::string& text, char32_t character);

}  // namespace engine::utf8
