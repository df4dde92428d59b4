#pragma once

#include "platform/ui/widget.h"

namespace ui {

/// A picture from the resource store, or without one a bar in the widget's look; either can be partly filled.
class Image : public Widget {
 public:
  enum class Fit {
    kContain,  ///< As large as fits, in the middle.
    kStand,    ///< As large as fits, standing on the bottom edge.
    kStretch,
  };

  std::string_view kind() const override { return "image"; }

  /// An empty path shows nothing; so does a missing picture, which is reported.
  void set_picture(std::string_view path);
  const std::string& picture() const { return picture_; }

  /// How much of it is drawn, from 0 to 1; NaN counts as 0.
  void set_fill(float amount);
  /// Fills it to `value / maximum`, in single precision.
  void set_fill(float value, int maximum) { set_fill(value / static_cast<float>(maximum)); }
  float fill() const { return fill_; }

  Fit fit = Fit::kContain;
  bool fills_upward = false;  ///< In place of from left to right.

 protected:
  void paint(const Brush& brush) override;

 private:
  Rect filled_area() const;
  Rect picture_area(Vec2 natural) const;

  std::string picture_;
  std::optional<Vec2> picture_size_;
  float fill_ = 1;
};

}  // namespace ui
