#pragma once

#include "platform/ui/button.h"

namespace ui {

/// A knob on a track, for a value between two bounds.
class Slider : public Control {
 public:
  struct Style {
    Look track, filled, knob;
    float track_height = 20;
    float knob_size = 48;
  };

  std::string_view kind() const override { return "slider"; }

  float value() const { return value_; }
  float min() const { return min_; }
  float max() const { return max_; }

  /// Keeps the value within the bounds, and raises `on_change` when it changes.
  void set_value(float value);
  void set_value_quietly(float value);
  /// Pulls the value inside the new bounds as `set_value` does.
  void set_range(float min, float max);

  /// Where on the canvas a finger picks this value.
  Vec2 point_of(float value) const;

  bool keeps_drags() const override { return interactable(); }
  void touch(const Touch& touch, bool over) override;

  Event on_change;
  bool whole_numbers = true;
  Style style;

 protected:
  void paint(const Brush& brush) override;

 private:
  /// How far from the left edge the knob's centre is at this value.
  float knob_x(float value) const;

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace ui
