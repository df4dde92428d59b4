#pragma once

#include <vector>

#include "platform/sdl/assets.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/stage.h"

namespace sdl {

/// Paints the 720 × 1280 canvas with a renderer, as large as fits its output and at its real resolution.
/// What lies under the topmost dialog is kept as it was drawn, and drawn again only when it changes.
class Canvas : public ui::Painter {
 public:
  Canvas(SDL_Renderer* renderer, Assets& assets);

  /// Draws a whole frame, without presenting it.
  void draw(ui::Stage& stage);
  /// While nothing is to be drawn, gets the hidden dialogs' letters and pictures ready for their first
  /// opening, a few milliseconds at a time. Whether there is more to do.
  bool get_ready(ui::Stage& stage);

  /// Between the output's pixels and canvas units, as of the last frame.
  ui::Vec2 to_canvas(ui::Vec2 pixel) const { return (pixel - origin_) * (1 / scale_); }
  SDL_Rect to_pixels(const ui::Rect& area) const;

  /// How many letters, pictures and corners it has drawn into textures.
  std::uint64_t textures_made() const { return cache_.made(); }

  /// For when the renderer has lost its textures.
  void forget_textures();

  void clip(const ui::Rect& area) override;
  void shape(const ui::Rect& area, const ui::Look& look) override;
  void text(std::u32string_view line, ui::Vec2 baseline_start, ui::Font font, ui::Color colour,
            float zoom) override;
  void picture(std::string_view path, const ui::Rect& area, float alpha, float zoom) override;
  void layer() override;

 private:
  /// A call to the painter, held until the layer shows whether it must be drawn. Texts and paths lie in
  /// `letters` and `paths`, from `from` to `to`.
  struct Call {
    enum class Kind : std::uint8_t { kClip, kShape, kText, kPicture } kind{};
    ui::Rect area;
    ui::Look look;
    ui::Font font;
    ui::Color colour;
    float alpha = 1, zoom = 1;
    std::size_t from = 0, to = 0;

    bool operator==(const Call&) const = default;
  };

  /// The calls of a frame up to the layer.
  struct Calls {
    std::vector<Call> calls;
    std::u32string letters;
    std::string paths;
    ui::Vec2 origin;
    float scale = 0;

    bool operator==(const Calls&) const = default;
    void clear();
    std::u32string_view letters_of(const Call& call) const {
      return std::u32string_view(letters).substr(call.from, call.to - call.from);
    }
    std::string_view path_of(const Call& call) const {
      return std::string_view(paths).substr(call.from, call.to - call.from);
    }
  };

  void clear();
  /// Draws the calls so far into `kept_`, unless the renderer can't.
  bool draw_into_kept();
  /// Draws them straight onto the output, and keeps nothing.
  void draw_unkept();
  void record(Call call);
  void play(const Calls& calls, const Call& call);
  /// A shape's place in pixels, the radius of its corners and the width of its outline.
  struct Outline {
    SDL_Rect box;
    int round, edge;
  };

  void get_ready(const Call& call);
  Outline outline_of(const ui::Rect& area, const ui::Look& look) const;
  const TextureCache::Entry& disc_of(int radius, int border, const ui::Look& look);
  std::size_t screenful_bytes() const;
  int pixel_size(ui::Font font) const;
  SDL_Point drawing_size(const ui::Rect& area, float zoom) const;
  const TextureCache::Entry& glyph(char32_t character, int pixel_size, bool bold);
  const TextureCache::Entry& drawing(std::string_view path, SDL_Point size);
  void draw_clip(const ui::Rect& area);
  void draw_shape(const ui::Rect& area, const ui::Look& look);
  void draw_text(std::u32string_view line, ui::Vec2 baseline_start, ui::Font font, ui::Color colour,
                 float zoom);
  void draw_picture(std::string_view path, const ui::Rect& area, float alpha, float zoom);
  void fill(const SDL_Rect& area, ui::Color colour);
  void corners(const SDL_Rect& box, int radius, int border, const ui::Look& look);

  SDL_Renderer* renderer_;
  Assets& assets_;
  TextureCache cache_;
  Calls* recording_ = nullptr;  ///< Where calls go, in place of the output.
  Calls calls_;
  Calls kept_calls_;  ///< What `kept_` holds the drawing of.
  Texture kept_;
  std::uint64_t kept_since_ = 0;      ///< The frame that drew it.
  ui::Rect clip_;                     ///< The last clip, to be set again over what was kept.
  Calls readying_;                    ///< The calls of the dialogs that are being got ready,
  std::size_t pictures_readied_ = 0;  ///< of which the pictures are done up to here,
  std::size_t others_readied_ = 0;    ///< and the rest up to here,
  bool all_rehearsed_ = false;        ///< once every dialog has given its calls.
  std::string key_;                   ///< Reused, so that looking a texture up allocates nothing.
  ui::Vec2 origin_;
  float scale_ = 1;
};

}  // namespace sdl
