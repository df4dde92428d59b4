#pragma once

#include "platform/ui/widget.h"

namespace ui {

/// A column that scrolls when it is taller than the room it gets.
class ScrollView : public Widget {
 public:
  std::string_view kind() const override { return "scroll"; }

  float position() const { return position_; }
  bool can_scroll() const { return reach_ > 0; }
  void scroll_to(float position);
  void scroll_to_top() { scroll_to(0); }
  /// Goes to the end once the rows just added are laid out.
  void scroll_to_end();
  /// Scrolls a widget inside it to the middle, unless it is in full view.
  void reveal(const Widget& inner);

  bool can_shrink() const override { return !layout().height; }
  bool takes_touches() const override { return true; }

  Look thumb;

 protected:
  void arrange(const Rect& content) override;
  void paint(const Brush& brush) override;
  Vec2 content_shift() const override { return {0, -position_}; }
  bool clips() const override { return true; }

 private:
  float position_ = 0;
  float reach_ = 0;
  bool wants_end_ = false;
};

/// The nearest scroll view at or above a widget that has something to scroll.
ScrollView* scroller_of(Widget* widget);

}  // namespace ui
