/*
 * Implements the tree, the cached layout, drawing and hit-testing that the widget kinds build on.
 * A change travels up through invalidate() or repaint() to the root, which notes it; layout then
 * comes down through place(), and drawing through draw() and paint(). Frames are kept in the
 * parent's content coordinates, and offset and scale are applied only when drawing, hit-testing or
 * computing rect(). The order of the children is the order of drawing, so the last one lies on top
 * and is hit first.
 */
#include "platform/ui/widget.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/format.h"
#include "platform/engine/guard.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace ui {
namespace {

/// How far a widget's children, such as a title plate, may hang over its edge.
constexpr float kOverhang = 64;

}  // namespace

Widget::~Widget() {
  // A child may be held elsewhere and outlive its parent, so it must not keep a pointer to it.
  for (const auto& each : children_) each->parent_ = nullptr;
}

Widget& Widget::add(std::shared_ptr<Widget> child) {
  child->parent_ = this;
  invalidate();
  return *children_.emplace_back(std::move(child));
}

void Widget::destroy() {
  if (!parent_) return;
  // The parent's list may hold the last reference; this one keeps the widget alive until the
  // function ends.
  const auto alive = shared_from_this();
  parent_->invalidate();
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  // Searched from the back, where clear() takes its widgets. base() points one past the match,
  // hence the - 1.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), alive).base() - 1);
}

void Widget::for_each(const std::function<void(Widget&)>& visit) {
  visit(*this);
  for (const auto& each : children_) each->for_each(visit);
}

// Compares a child's name before looking inside it, and goes through one child's descendants
// before the next child. This widget itself is not considered.
Widget* Widget::find(std::string_view wanted) {
  for (const auto& each : children_)
    if (Widget* found = each->name == wanted ? each.get() : each->find(wanted)) return found;
  return nullptr;
}

Widget& Widget::child(std::string_view wanted) {
  // Names are empty by default, so an empty one would match the first unnamed widget.
  Widget* found = wanted.empty() ? nullptr : find(wanted);
  if (!found) throw std::out_of_range(engine::cat("there is no widget named \"", wanted, "\""));
  return *found;
}

Text& Widget::child_text(std::string_view wanted) { return child(wanted).as<Text>(); }

Image& Widget::child_image(std::string_view wanted) { return child(wanted).as<Image>(); }

void Widget::set_visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!parent_) return;
  if (visible && rises) {
    const auto self = std::ranges::find(parent_->children_, shared_from_this());
    // Moves it to the end and keeps the order of the rest: showing D in A D B C gives A B C D.
    std::rotate(self, self + 1, parent_->children_.end());
  }
  // Told directly, because invalidate() on a widget just hidden would usually stop before reaching
  // the parent.
  parent_->invalidate();
}

bool Widget::is_measured() const { return visible_ || (parent_ && parent_->layout_.holds_hidden); }

bool Widget::shown() const { return visible_ && scale_ != 0 && (!parent_ || parent_->shown()); }

void Widget::set_alpha(float alpha) {
  alpha = std::clamp(alpha, 0.F, 1.F);
  if (std::exchange(alpha_, alpha) != alpha) repaint();
}

void Widget::set_scale(float scale) {
  if (std::exchange(scale_, scale) != scale) repaint();
}

void Widget::set_offset(Vec2 offset) {
  if (std::exchange(offset_, offset) != offset) repaint();
}

void Widget::set_look(const Look& look) {
  if (std::exchange(look_, look) != look) repaint();
}

Layout& Widget::edit_layout() {
  invalidate();
  return layout_;
}

// Drops the cached sizes here and in each ancestor up to the root. It stops at a widget whose size
// doesn't count in its parent; showing that widget later invalidates the parent.
void Widget::invalidate() {
  arranged_ = false;
  natural_width_.reset();
  measured_.reset();
  if (!is_measured()) return;
  parent_ ? parent_->invalidate() : on_changed_as_root();
}

void Widget::repaint() {
  if (!visible_) return;
  parent_ ? parent_->repaint() : on_changed_as_root();
}

// A fixed width overrides the minimum. Content of 80 with 10 of padding on each side and a minimum
// of 120 gives 120.
float Widget::natural_width() {
  if (layout_.width) return *layout_.width;
  if (!natural_width_)
    natural_width_ = std::max(layout_.min_width, content_width() + layout_.padding.across());
  return *natural_width_;
}

float Widget::height_for(float width) {
  if (layout_.height) return *layout_.height;
  // Just one width is remembered, so asking about another measures the content again.
  if (!measured_ || measured_->x != width) {
    const float content = content_height(std::max(0.F, width - layout_.padding.across()));
    measured_ = {width, std::max(layout_.min_height, content + layout_.padding.down())};
  }
  return measured_->y;
}

bool Widget::can_shrink() const {
  return !layout_.height && std::ranges::any_of(children_, [](const auto& each) {
    return each->visible_ && !each->layout_.floating && each->can_shrink();
  });
}

void Widget::place(const Rect& frame) {
  // A move alone leaves the inside as it is, since the children's frames are relative to this
  // widget.
  const bool unchanged = arranged_ && frame.size() == frame_.size();
  frame_ = frame;
  if (unchanged) return;
  // Set before arranging, so that an invalidate() from within it isn't lost.
  arranged_ = true;
  arrange(content_area());
}

float Widget::content_width() { return width_of_children(*this); }

float Widget::content_height(float width) { return height_of_children(*this, width); }

void Widget::arrange(const Rect& content) { place_children(*this, content); }

// Scaling keeps the centre: 100 wide at x = 0 and scale 0.5 gives 50 wide at x = 25.
Rect Widget::drawn_frame() const {
  const Vec2 centre = frame_.centre() + offset_;
  const Vec2 size = frame_.size() * scale_;
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Rect Widget::rect() const {
  Rect area = drawn_frame();
  // Each step applies the ancestor's content shift and scale, then adds its drawn origin, until
  // the root's coordinates are reached.
  for (const Widget* outer = parent_; outer; outer = outer->parent_) {
    const Vec2 origin =
        outer->drawn_frame().origin() + (area.origin() + outer->content_shift()) * outer->scale_;
    area = {origin.x, origin.y, area.w * outer->scale_, area.h * outer->scale_};
  }
  return area;
}

void Widget::draw(const Brush& parents) {
  // Comes before the early returns, so the painter learns of the layer even when the dialog itself
  // is transparent.
  if (this == parents.layer) parents.painter.layer();
  if (!visible_ || alpha_ == 0 || scale_ == 0) return;
  const Rect area = parents.on_canvas(drawn_frame());
  // The area is widened before the test, or a widget just outside the clip would take its
  // overhanging children with it.
  if (area.inset(-kOverhang).overlap(parents.clip).empty()) return;
  paint({parents.painter, area.origin(), parents.zoom * scale_, parents.alpha * alpha_, parents.clip,
         parents.layer});
}

bool Widget::rehearse(Painter& painter, const Rect& clip) {
  // The mark is set last, so a visible or parentless widget isn't used up by the call.
  if (visible_ || !parent_ || std::exchange(rehearsed_, true)) return false;
  // Where a stack would put it: a dialog covers its layer.
  place(parent_->content_area());
  const Rect area = parent_->rect();
  // Zoom and alpha are 1 whatever its own are, so a dialog waiting at scale 0 is still drawn in
  // full.
  paint(
      {painter, area.origin() + (frame_.origin() + parent_->content_shift()) * parent_->scale_, 1, 1, clip});
  return true;
}

void Widget::paint(const Brush& brush) {
  brush.shape(bounds(), look_);
  paint_children(brush);
}

void Widget::paint_children(const Brush& brush) {
  const auto draw_all = [this](Brush inner) {
    inner.origin = inner.origin + content_shift() * inner.zoom;
    for (const auto& each : children_) each->draw(inner);
  };
  clips() ? brush.clipped(bounds(), draw_all) : draw_all(brush);
}

Widget* Widget::hit(Vec2 point) {
  if (!visible_ || scale_ == 0) return nullptr;
  // Undoes offset and scale. The test above keeps a scale of 0 from being divided by.
  const Vec2 local = (point - drawn_frame().origin()) * (1 / scale_);
  const bool inside = bounds().contains(local);
  // Without clipping the search goes on, because a child hanging over the edge can still be hit.
  // Alpha plays no part: a transparent widget takes touches too.
  if (!inside && clips()) return nullptr;
  for (auto each = children_.rbegin(); each != children_.rend(); ++each)
    if (Widget* found = (*each)->hit(local - content_shift())) return found;
  return inside && takes_touches() ? this : nullptr;
}

void Widget::run_watchers() {
  for (const auto& watcher : watchers) engine::guarded([&] { watcher(*this); });
  // Asked after its own watchers, so a widget that one of them has just shown is entered in the
  // same pass.
  if (!is_measured()) return;
  // By index, because a watcher may reorder the children by showing a dialog.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->run_watchers();
}

}  // namespace ui
