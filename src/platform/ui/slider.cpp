/*
 * Maps a value in a range to a knob position and a touch back to a value. Changes pass through
 * set_value_quietly, which rounds and clamps; set_value adds the event when the stored value
 * really differs.
 */
#include "platform/ui/slider.h"

#include <cmath>
#include <utility>

namespace ui {

void Slider::set_value_quietly(float value) {
  // Clamping would let NaN through, and NaN differs from itself, so it would count as a change
  // each time.
  if (std::isnan(value)) value = min_;
  value = std::clamp(whole_numbers ? std::nearbyint(value) : value, min_, max_);
  if (std::exchange(value_, value) != value) repaint();
}

void Slider::set_value(float value) {
  const float before = value_;
  set_value_quietly(value);
  if (value_ != before) on_change.raise();
}

void Slider::set_range(float min, float max) {
  min_ = min;
  // Keeps the range in order, as std::clamp requires.
  max_ = std::max(min, max);
  repaint();
  // Fits the old value to the new range, which can raise on_change.
  set_value(value_);
}

float Slider::knob_x(float value) const {
  const float share = max_ > min_ ? std::clamp((value - min_) / (max_ - min_), 0.F, 1.F) : 0;
  // The knob's centre stays half a knob from either end: size 240, knob 40 and share 0.5 give 120.
  return style.knob_size / 2 + share * (size().x - style.knob_size);
}

Vec2 Slider::point_of(float value) const { return {rect().x + knob_x(value), rect().centre().y}; }

void Slider::touch(const Touch& touch, bool /*over*/) {
  if (!interactable() || (touch.phase != Touch::Phase::kBegan && touch.phase != Touch::Phase::kMoved)) return;
  // The reverse of knob_x; touches beyond the ends are clamped in set_value.
  const float share = (touch.at.x - rect().x - style.knob_size / 2) / (size().x - style.knob_size);
  set_value(min_ + share * (max_ - min_));
}

void Slider::paint(const Brush& brush) {
  const auto shape = [&](const Rect& area, Look look) {
    if (!interactable())
      look = {look.fill.mixed(kWhite, 0.6F), look.border.mixed(kWhite, 0.6F), look.border_width, look.radius};
    brush.shape(area, look);
  };
  const float middle = size().y / 2;
  const float knob = knob_x(value_);
  const float margin = style.knob_size / 4;
  const Rect track{margin, middle - style.track_height / 2, size().x - 2 * margin, style.track_height};
  shape(track, style.track);
  shape({track.x, track.y, knob - track.x, track.h}, style.filled);
  // The negative inset grows a point into a square of knob_size around it.
  shape(Rect{knob, middle, 0, 0}.inset(-style.knob_size / 2), style.knob);
}

}  // namespace ui
