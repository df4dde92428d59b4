/*
 * Finds a typeface for each weight through fontconfig, then measures and draws single characters
 * with SDL_ttf. Each weight keeps one open font, which `at_size` switches between the large
 * measuring size and the size `render` is asked for, so a size holds only until the next call for
 * that weight. Advances are remembered as fractions of the font size, while drawn glyphs go to the
 * caller and aren't kept.
 */
#include "platform/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <span>

namespace sdl {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr char32_t kSampleCharacter = U'戏';

using Pattern = Owned<FcPattern, FcPatternDestroy>;

bool is_ideograph(char32_t character) { return character >= 0x4E00 && character <= 0x9FFF; }

// Fontconfig answers with its nearest font even when the typeface is missing, so a result doesn't
// prove that it has Chinese characters. `file` belongs to `match`, which must outlive the opening.
TTF_Font* open_chinese_font(FcConfig* config, bool bold) {
  const char* name = bold ? STUDIO_TYPEFACE ":bold" : STUDIO_TYPEFACE ":regular";
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config, wanted.get(), &result));
  FcChar8* file = nullptr;
  int face = 0;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &face);
  return TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, face);
}

/// The smallest rectangle around the pixels that are not clear.
SDL_Rect inked_area(const SDL_Surface& surface) {
  SDL_Rect area{};
  for (int y = 0; y < surface.h; ++y) {
    const std::span row(static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4,
                        static_cast<std::size_t>(surface.w));
    const auto is_inked = [](Uint32 pixel) { return pixel >> 24U != 0; };
    const auto first = std::ranges::find_if(row, is_inked);
    // Searching from the right gives the column after the last inked one: ink in columns 3 to 7
    // gives 3 and 8, a width of 5. A row without ink gives a negative width and must stay out of
    // the union.
    const auto last = std::find_if(row.rbegin(), row.rend(), is_inked).base();
    const SDL_Rect inked{static_cast<int>(first - row.begin()), y, static_cast<int>(last - first), 1};
    if (first != row.end()) SDL_UnionRect(&area, &inked, &area);
  }
  return area;
}

}  // namespace

Fonts::Library::Library() {
  if (TTF_Init() != 0) fail("cannot start the font library");
}

Fonts::Fonts() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  for (const bool bold : {false, true}) {
    auto& font = weights_[bold].font;
    if (config) font.reset(open_chinese_font(config.get(), bold));
    if (!font || !TTF_GlyphIsProvided32(font.get(), kSampleCharacter))
      throw std::runtime_error("no Chinese font was found: install Noto Sans CJK (fonts-noto-cjk)");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  }
}

TTF_Font* Fonts::at_size(bool bold, int pixel_size) {
  Weight& weight = weights_[bold];
  // Setting a size makes SDL_ttf drop its cached glyphs, so an unchanged one is left alone.
  if (weight.size != pixel_size) TTF_SetFontSize(weight.font.get(), weight.size = pixel_size);
  return weight.font.get();
}

float Fonts::advance(char32_t character, bool bold) {
  if (is_ideograph(character)) return 1;
  const auto [entry, is_new] = weights_[bold].advances.try_emplace(character);
  if (is_new) {
    int width = 0;
    TTF_GlyphMetrics32(at_size(bold, kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &width);
    entry->second = static_cast<float>(width) / kMeasuringSize;
  }
  return entry->second;
}

bool Fonts::has_glyph(char32_t character, bool bold) {
  return TTF_GlyphIsProvided32(weights_[bold].font.get(), character) != 0;
}

Fonts::Glyph Fonts::render(char32_t character, bool bold, int pixel_size) {
  if (character <= U' ') return {};
  TTF_Font* font = at_size(bold, pixel_size);
  const Surface whole(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  const SDL_Rect inked = whole ? inked_area(*whole) : SDL_Rect{};
  if (SDL_RectEmpty(&inked)) return {};

  Surface cropped(SDL_CreateRGBSurfaceWithFormat(0, inked.w, inked.h, 32, SDL_PIXELFORMAT_ARGB8888));
  // Blending onto the empty surface would darken the soft edges, which must stay white.
  SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(whole.get(), &inked, cropped.get(), nullptr);
  int left_bearing = 0;
  TTF_GlyphMetrics32(font, character, &left_bearing, nullptr, nullptr, nullptr, nullptr);
  // SDL_ttf moves a glyph that reaches left of the pen into the surface, which the negative
  // bearing undoes. The baseline lies one ascent below the top: ink from row 10 with an ascent of
  // 40 gives y = -30.
  return {std::move(cropped), {inked.x + std::min(0, left_bearing), inked.y - TTF_FontAscent(font)}};
}

}  // namespace sdl
