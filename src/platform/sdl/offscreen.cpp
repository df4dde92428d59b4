/*
 * Draws a stage into a 32-bit surface in memory, whose pixels can then be read singly or written
 * out as a PNG.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include "platform/sdl/canvas.h"

namespace sdl {

struct Offscreen::Target {
  Target(Assets& assets, int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        canvas(renderer.get(), assets) {
    if (!renderer) fail("cannot draw off screen");
  }

  Surface surface;
  Renderer renderer;
  Canvas canvas;
};

Offscreen::Offscreen(Assets& assets, int width, int height)
    : target_(std::make_unique<Target>(assets, width, height)) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(ui::Stage& stage) {
  target_->canvas.draw(stage);
  // SDL may queue drawing commands; the flush carries them out before the surface's memory is read
  // directly.
  SDL_RenderFlush(target_->renderer.get());
}

bool Offscreen::get_ready(ui::Stage& stage) { return target_->canvas.get_ready(stage); }

std::uint64_t Offscreen::textures_made() const { return target_->canvas.textures_made(); }

ui::Color Offscreen::pixel(int x, int y) const {
  const SDL_Surface& surface = *target_->surface;
  // The pitch is a row's length in bytes, at 4 to a pixel: with a pitch of 400, pixel (3, 2) is at
  // 2 * 400 / 4 + 3 = 203.
  return ui::Color::hex(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x]);
}

void Offscreen::save_png(const std::string& file) const {
  if (IMG_SavePNG(target_->surface.get(), file.c_str()) != 0) fail("cannot write " + file);
}

}  // namespace sdl
