/*
 * Turns touches into press, release and click events, and keeps at most one toggle of a group on.
 * A touch first updates the held and sunk state and then raises events, so handlers meet the new
 * state. A toggle's click settles its whole group before on_change and then on_click are raised.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/engine/guard.h"

namespace ui {
namespace {

constexpr Color kDull = Color::hex(0x8F8276);
constexpr float kDullContent = 0.8F;
constexpr float kPressShade = 0.12F;
constexpr int kLightestDarkKey = 200;
constexpr float kFlatSink = 2;

}  // namespace

void Event::raise() const {
  for (const auto& handler : handlers_) engine::guarded(handler);
}

void Control::set_interactable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) repaint();
}

void Button::touch(const Touch& touch, bool over) {
  const bool began = touch.phase == Touch::Phase::kBegan && interactable();
  const bool ended = touch.phase == Touch::Phase::kEnded;
  // This doesn't ask whether the button is interactable, so one disabled while held still gets its
  // release.
  const bool released = held_ && (ended || touch.phase == Touch::Phase::kCancelled);
  held_ = (held_ || began) && !released;
  if (std::exchange(sunk_, held_ && over) != (held_ && over)) repaint();

  if (began) on_press.raise();
  if (released) on_release.raise();
  // Asked afresh, since a handler of the release may have disabled the button.
  if (released && ended && over && interactable()) click();
}

void Button::paint(const Brush& brush) {
  Look top = face();
  const bool is_dark_key = depth > 0 && top.fill.g < kLightestDarkKey;  // It has a white word on it.
  if (!interactable()) top.fill = top.fill.mixed(kDull, is_dark_key ? 0.85F : 0.3F);
  if (sunk_) top.fill = top.fill.mixed(kBlack, kPressShade);
  // A key of depth 8 sinks by 6, leaving 2 of its base in sight; on a flat button the content
  // alone moves, by 2.
  const float sink = sunk_ ? std::max(depth - kFlatSink, kFlatSink) : 0;

  if (depth > 0) {
    const Rect key = bounds().inset({0, 0, 0, depth}).moved({0, sink});
    brush.shape(bounds().inset({0, depth, 0, 0}), {.fill = top.border, .radius = top.radius});
    brush.shape(key, top);
    const Rect gloss{key.x + 12, key.y + 8, key.w - 24, 9};
    if (interactable()) brush.shape(gloss, {.fill = top.fill.mixed(kWhite, 0.35F), .radius = gloss.h});
  } else {
    brush.shape(bounds(), top);
  }

  Brush content = brush;
  content.origin.y += sink * brush.zoom;
  if (!interactable()) content.alpha *= kDullContent;
  paint_children(content);
}

Toggle::~Toggle() {
  // The group holds plain pointers, which would dangle.
  if (group_) std::erase(group_->members_, this);
}

void Toggle::join(std::shared_ptr<ToggleGroup> group) {
  group_ = std::move(group);
  group_->members_.push_back(this);
}

std::vector<std::shared_ptr<Widget>> Toggle::settle(bool on) {
  if (on == on_) return {};
  std::vector<std::shared_ptr<Widget>> changed;
  const auto flip = [&](Toggle& toggle) {
    toggle.on_ = !toggle.on_;
    toggle.repaint();
    toggle.on_restyle.raise();
    changed.push_back(toggle.shared_from_this());
  };
  // This toggle is still off here, so the loop passes over it: with A on, turning B on flips A,
  // then B.
  if (on && group_)
    for (Toggle* other : group_->members_)
      if (other->on_) flip(*other);
  flip(*this);
  return changed;
}

void Toggle::set_on(bool on) {
  // The returned pointers keep the toggles alive while the handlers run.
  for (const auto& toggle : settle(on)) toggle->as<Toggle>().on_change.raise();
}

void Toggle::click() {
  // In a group, clicking the toggle that is already on changes nothing, yet on_click is still
  // raised.
  set_on(is_grouped() || !on_);
  Button::click();
}

}  // namespace ui
