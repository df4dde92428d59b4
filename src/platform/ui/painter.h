#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/geometry.h"

namespace ui {

class Widget;

/// A flat shape with round corners and an outline inside its edge.
struct Look {
  Color fill = kClear;
  Color border = kClear;
  float border_width = 0;
  float radius = 0;

  bool operator==(const Look&) const = default;
};

struct Font {
  float size = 26;
  bool bold = false;

  bool operator==(const Font&) const = default;
};

/// What layout must know about the letters and the pictures.
class Metrics {
 public:
  virtual ~Metrics() = default;

  /// The width of a character, as a share of the font size.
  virtual float advance(char32_t character, bool bold) = 0;

  /// The size that a picture was drawn for. A missing picture has none, and is reported.
  virtual std::optional<Vec2> picture_size(std::string_view path) = 0;
};

/// Draws onto the canvas. `zoom` is how far an animation has scaled the thing from its size at rest.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual void clip(const Rect& area) = 0;
  virtual void shape(const Rect& area, const Look& look) = 0;
  virtual void text(std::u32string_view line, Vec2 baseline_start, Font font, Color colour, float zoom) = 0;
  virtual void picture(std::string_view path, const Rect& area, float alpha, float zoom) = 0;
  /// What follows lies over all that came before, which seldom changes while a dialog is open: a painter
  /// may keep that, and put it back when it comes again the same.
  virtual void layer() {}
};

/// A painter as one widget sees it: in the widget's own coordinates, scaled, faded and clipped with it.
struct Brush {
  Painter& painter;
  Vec2 origin;
  float zoom = 1;
  float alpha = 1;
  Rect clip;
  const Widget* layer = nullptr;  ///< Where the painter hears of the layer.

  Rect on_canvas(const Rect& area) const {
    return {origin.x + area.x * zoom, origin.y + area.y * zoom, area.w * zoom, area.h * zoom};
  }

  void shape(const Rect& area, const Look& look) const {
    if (look.fill.a == 0 && look.border.a == 0) return;
    painter.shape(on_canvas(area), {look.fill.faded(alpha), look.border.faded(alpha),
                                    look.border_width * zoom, look.radius * zoom});
  }

  /// Writes a line whose middle is at the height of `start`.
  void text(std::u32string_view line, Vec2 start, Font font, Color colour) const {
    constexpr float kBaselineBelowMiddle = 0.38F;
    start.y += font.size * kBaselineBelowMiddle;
    painter.text(line, origin + start * zoom, font, colour.faded(alpha), zoom);
  }

  void picture(std::string_view path, const Rect& area) const {
    painter.picture(path, on_canvas(area), alpha, zoom);
  }

  /// Runs `draw` with a brush that paints only inside `area`.
  template <class Draw>
  void clipped(const Rect& area, Draw&& draw) const {
    Brush inner = *this;
    inner.clip = clip.overlap(on_canvas(area));
    if (inner.clip.empty()) return;
    painter.clip(inner.clip);
    draw(inner);
    painter.clip(clip);
  }
};

}  // namespace ui
