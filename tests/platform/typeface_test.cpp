// The names that the server takes, as the game draws them.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "backend/refusal.h"
#include "backend/validation.h"
#include "platform/engine/utf8.h"
#include "platform/sdl/fonts.h"

namespace {

/// The names of one character that the server takes, as it keeps them.
std::set<std::string> names_of_one_character() {
  std::set<std::string> names;
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;
    try {
      names.insert(backend::checked_name(engine::utf8::encode(std::u32string(1, code_point))));
    } catch (const backend::Refusal&) {
    }
  }
  return names;
}

std::string shown(char32_t character, bool bold) {
  char text[24];
  std::snprintf(text, sizeof text, "U+%04X%s", static_cast<unsigned>(character), bold ? " bold" : "");
  return text;
}

/// The server knows what the game's typeface draws from the one on the machine that built it; if another
/// version of the typeface, or a rule of the server's, lets through a character that the game draws as a
/// blank or as the box of a missing glyph, two names could look alike on a board.
TEST(Typeface, DrawsEveryCharacterThatANameMayHold) {
  sdl::Fonts fonts;
  const std::set<std::string> names = names_of_one_character();
  std::vector<std::string> undrawn;
  for (const std::string& name : names)
    for (const char32_t character : engine::utf8::decode(name))
      for (const bool bold : {false, true})
        if (!fonts.has_glyph(character, bold) || !fonts.render(character, bold, 24).pixels)
          undrawn.push_back(shown(character, bold));
  EXPECT_GT(names.size(), 20'000u) << "the Chinese characters among them";
  EXPECT_EQ(undrawn, std::vector<std::string>{});
}

/// Where the typeface draws two code points with one glyph, as a radical and the character it stands for, or
/// two forms of an ellipsis, names that differ by them look the same: they are one name.
TEST(Typeface, CharactersDrawnAlikeAreOneName) {
  sdl::Fonts fonts;
  // Each drawing, with its advance and where it stands, and the keys of the characters drawn so.
  std::map<std::string, std::map<std::string, char32_t>> keys_by_look;
  for (const std::string& name : names_of_one_character())
    for (const bool bold : {false, true}) {
      const char32_t character = engine::utf8::decode(name).front();
      const sdl::Fonts::Glyph glyph = fonts.render(character, bold, 24);
      std::string look = std::to_string(fonts.advance(character, bold)) + (bold ? "b " : " ") +
                         std::to_string(glyph.corner.x) + "," + std::to_string(glyph.corner.y) + " ";
      if (const SDL_Surface* pixels = glyph.pixels.get()) {
        look += std::to_string(pixels->w) + "x" + std::to_string(pixels->h) + " ";
        for (int y = 0; y < pixels->h; ++y) {
          const auto* row = static_cast<const Uint32*>(pixels->pixels) + y * pixels->pitch / 4;
          for (int x = 0; x < pixels->w; ++x) look += static_cast<char>(row[x] >> 24U);
        }
      }
      keys_by_look[look].emplace(backend::name_key(name), character);
    }
  std::vector<std::string> apart;
  for (const auto& [look, keys] : keys_by_look)
    if (keys.size() > 1) {
      std::string characters;
      for (const auto& [key, character] : keys) characters += shown(character, false) + " ";
      apart.push_back(characters);
    }
  EXPECT_EQ(apart, std::vector<std::string>{});
}

}  // namespace
