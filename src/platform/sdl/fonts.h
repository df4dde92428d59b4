#pragma once

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "platform/sdl/handles.h"

namespace sdl {

/// The Chinese typeface in its two weights.
class Fonts {
 public:
  /// A character in white, with its top left corner's distance from the pen on the baseline.
  struct Glyph {
    Surface pixels;  ///< None for a blank.
    SDL_Point corner{};
  };

  /// Throws when the device has no font with Chinese characters.
  Fonts();

  float advance(char32_t character, bool bold);
  /// Whether the typeface has a glyph for it, where it would else draw a box.
  bool has_glyph(char32_t character, bool bold);
  Glyph render(char32_t character, bool bold, int pixel_size);

 private:
  struct Library {
    Library();
    ~Library() { TTF_Quit(); }
  };

  struct Weight {
    Owned<TTF_Font, TTF_CloseFont> font;
    int size = 0;
    std::unordered_map<char32_t, float> advances;
  };

  TTF_Font* at_size(bool bold, int pixel_size);

  Library library_;
  std::array<Weight, 2> weights_;
};

}  // namespace sdl
