/*
 * Lays the column out at its full height and shows it shifted by the scroll position. arrange()
 * sets how far it can scroll, and scroll_to() keeps the position within that reach.
 */
#include "platform/ui/scroll_view.h"

#include <utility>

namespace ui {

void ScrollView::scroll_to(float position) {
  position = std::clamp(position, 0.F, reach_);
  if (std::exchange(position_, position) != position) repaint();
}

void ScrollView::scroll_to_end() {
  // The reach is still that of the last layout, so the jump waits for arrange().
  wants_end_ = true;
  invalidate();
}

void ScrollView::reveal(const Widget& inner) {
  const Rect view = rect();
  const Rect wanted = inner.rect();
  if (wanted.y < view.y || wanted.bottom() > view.bottom())
    scroll_to(position_ + wanted.centre().y - view.centre().y);
}

void ScrollView::arrange(const Rect& content) {
  const float height = std::max(content.h, content_height(content.w));
  // An excess of up to half a unit does not count as scrollable.
  reach_ = height - content.h > 0.5F ? height - content.h : 0;
  Widget::arrange({content.x, content.y, content.w, height});
  // Also pulls the old position back in when the content has become shorter.
  scroll_to(std::exchange(wants_end_, false) ? reach_ : position_);
}

void ScrollView::paint(const Brush& brush) {
  constexpr float kThumbWidth = 6;
  constexpr float kThumbGap = 5;
  constexpr float kShortestThumb = 40;
  Widget::paint(brush);
  if (!can_scroll()) return;
  const float view = size().y;
  // The thumb shows the visible share: a view of 400 with a reach of 400 gives 200.
  const float length = std::max(kShortestThumb, view * view / (view + reach_));
  brush.shape({size().x + kThumbGap, (view - length) * position_ / reach_, kThumbWidth, length}, thumb);
}

ScrollView* scroller_of(Widget* widget) {
  for (; widget; widget = widget->parent())
    if (auto* view = dynamic_cast<ScrollView*>(widget); view && view->can_scroll()) return view;
  return nullptr;
}

}  // namespace ui
