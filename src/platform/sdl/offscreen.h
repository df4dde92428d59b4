#pragma once

#include <memory>
#include <string>

#include "platform/sdl/assets.h"
#include "platform/ui/stage.h"

namespace sdl {

/// Draws frames into memory with the software renderer, needing no display.
class Offscreen {
 public:
  Offscreen(Assets& assets, int width, int height);
  ~Offscreen();

  void draw(ui::Stage& stage);
  /// As a window does while nothing changes. Whether there is more to do.
  bool get_ready(ui::Stage& stage);

  std::uint64_t textures_made() const;

  /// Of the last frame drawn.
  ui::Color pixel(int x, int y) const;
  void save_png(const std::string& file) const;

 private:
  struct Target;

  std::unique_ptr<Target> target_;
};

}  // namespace sdl
