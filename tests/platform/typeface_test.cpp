// The names that the server takes, as the game draws them.

#include <gtest/gtest.h>

#include <cstdio>

#include "backend/refusal.h"
#include "backend/validation.h"
#include "platform/engine/utf8.h"
#include "platform/sdl/fonts.h"

namespace {

/// The server knows what the game's typeface draws from the one on the machine that built it; if another
/// version of the typeface, or a rule of the server's, lets through a character that the game draws as a
/// blank or as the box of a missing glyph, two names could look alike on a board.
TEST(Typeface, DrawsEveryCharacterThatANameMayHold) {
  sdl::Fonts fonts;
  int taken = 0;
  std::vector<std::string> undrawn;
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;
    std::string name;
    try {
      name = backend::checked_name(engine::utf8::encode(std::u32string(1, code_point)));
    } catch (const backend::Refusal&) {
      continue;
    }
    ++taken;
    for (const char32_t character : engine::utf8::decode(name))
      for (const bool bold : {false, true})
        if (!fonts.has_glyph(character, bold) || !fonts.render(character, bold, 24).pixels) {
          char shown[24];
          std::snprintf(shown, sizeof shown, "U+%04X%s", static_cast<unsigned>(character),
                        bold ? " bold" : "");
          undrawn.emplace_back(shown);
        }
  }
  EXPECT_GT(taken, 20'000) << "the Chinese characters among them";
  EXPECT_EQ(undrawn, std::vector<std::string>{});
}

}  // namespace
