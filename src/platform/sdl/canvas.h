#pragma once

#include "platform/sdl/assets.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/stage.h"

namespace sdl {

/// Paints the 720 × 1280 canvas with a renderer, as large as fits its output and at its real resolution.
class Canvas : public ui::Painter {
 public:
  Canvas(SDL_Renderer* renderer, Assets& assets);

  /// Draws a whole frame, without presenting it.
  void draw(ui::Stage& stage);

  /// Between the output's pixels and canvas units, as of the last frame.
  ui::Vec2 to_canvas(ui::Vec2 pixel) const { return (pixel - origin_) * (1 / scale_); }
  SDL_Rect to_pixels(const ui::Rect& area) const;

  /// For when the renderer has lost its textures.
  void forget_textures() { cache_.clear(); }

  void clip(const ui::Rect& area) override;
  void shape(const ui::Rect& area, const ui::Look& look) override;
  void text(std::u32string_view line, ui::Vec2 baseline_start, ui::Font font, ui::Color colour,
            float zoom) override;
  void picture(std::string_view path, const ui::Rect& area, float alpha, float zoom) override;

 private:
  void fill(const SDL_Rect& area, ui::Color colour);
  void corners(const SDL_Rect& box, int radius, int border, const ui::Look& look);

  SDL_Renderer* renderer_;
  Assets& assets_;
  TextureCache cache_;
  std::string key_;  ///< Reused, so that looking a texture up allocates nothing.
  ui::Vec2 origin_;
  float scale_ = 1;
};

}  // namespace sdl
