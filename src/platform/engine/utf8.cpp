/*
 * Converts between UTF-8 and 32-bit characters. `decode` calls `take` until the text is empty, and
 * `encode` calls `append` for each character.
 */
#include "platform/engine/utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The lowest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 5> kLowest{0, 0, 0x80, 0x800, 0x10000};

bool is_character(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 3 for
  // 0xE4.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  const std::string_view bytes = text.substr(0, length);
  // Only the lead goes for now, so a failure below costs one byte and reading resumes at the next.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || bytes.size() < length) return kReplacement;

  char32_t code = lead & (0x7FU >> length);
  for (const char next : bytes.substr(1)) {
    const auto byte = static_cast<unsigned char>(next);
    if ((byte & 0xC0U) != 0x80U) return kReplacement;
    code = code << 6U | (byte & 0x3FU);
  }
  // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
  if (code < kLowest[length] || !is_character(code)) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

void append(std::string& text, char32_t character) {
  if (character < kLowest[2]) {
    text += static_cast<char>(character);
    return;
  }
  const unsigned following = character < kLowest[3] ? 1 : character < kLowest[4] ? 2 : 3;
  // The cast keeps the low byte: for U+4E2D, 0xFF80 >> 2 ends in E0, and the character's top bits
  // make it E4; B8 and AD follow.
  text += static_cast<char>(0xFF80U >> following | character >> (6 * following));
  for (unsigned left = following; left-- > 0;)
    text += static_cast<char>(0x80U | (character >> (6 * left) & 0x3FU));
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += take(text);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) append(text, character);
  return text;
}

}  // namespace engine::utf8
