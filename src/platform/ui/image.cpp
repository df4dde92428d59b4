/*
 * Paints the filled part of the widget's look, then the picture cut to that same part, then the
 * children over both.
 */
#include "platform/ui/image.h"

#include <cmath>
#include <utility>

#include "platform/ui/stage.h"

namespace ui {

void Image::set_picture(std::string_view path) {
  if (path == picture_) return;
  picture_ = path;
  // The size is looked up once per change of path and kept; without one, paint skips the picture.
  picture_size_ = path.empty() ? std::nullopt : Stage::current().metrics().picture_size(path);
  repaint();
}

void Image::set_fill(float amount) {
  amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.F, 1.F);
  if (std::exchange(fill_, amount) != amount) repaint();
}

Rect Image::filled_area() const {
  const Vec2 whole = size();
  if (fills_upward) return {0, whole.y * (1 - fill_), whole.x, whole.y * fill_};
  return {0, 0, whole.x * fill_, whole.y};
}

Rect Image::picture_area(Vec2 natural) const {
  if (fit == Fit::kStretch) return bounds();
  const Rect box = content_area();
  // The smaller ratio keeps the proportions: a 200 by 100 picture in a 100 by 100 box is drawn at
  // 100 by 50.
  const Vec2 drawn = natural * std::min(box.w / natural.x, box.h / natural.y);
  const Vec2 spare = box.size() - drawn;
  return {box.x + spare.x / 2, box.y + (fit == Fit::kStand ? spare.y : spare.y / 2), drawn.x, drawn.y};
}

void Image::paint(const Brush& brush) {
  if (fill_ > 0) brush.shape(filled_area(), look());
  if (picture_size_) {
    const auto draw_picture = [&](const Brush& inside) {
      inside.picture(picture_, picture_area(*picture_size_));
    };
    // A full picture needs no clip; at fill 0 the clip is empty and nothing is drawn.
    fill_ < 1 ? brush.clipped(filled_area(), draw_picture) : draw_picture(brush);
  }
  paint_children(brush);
}

}  // namespace ui
