/*
 * Keeps the widget tree up to date and turns raw fingers into touches on widgets. Drawing and
 * hit-testing both go through settle(), so they see the current watchers' work and layout.
 * finger() opens a gesture on landing, follows it while it moves, and closes it otherwise. A
 * gesture that starts to scroll gives up its target and feeds its travel to animate(), which turns
 * it into a speed and lets the list glide after the lift. Widgets are held weakly between calls,
 * so any of them may be destroyed meanwhile.
 */
#include "platform/ui/stage.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"

namespace ui {
namespace {

using Phase = Touch::Phase;

constexpr Rect kWholeCanvas{0, 0, kCanvas.x, kCanvas.y};
constexpr float kDragThreshold = 14;  ///< A finger that moves further than this is scrolling.
constexpr float kFriction = 3.5F;     ///< A glide loses all but 1/e of its speed in 1/3.5 s.
// In units a second. The exponential slowing never reaches zero, so a glide is dropped below this.
constexpr float kSlowestGlide = 30;
// The weight of the newest frame: from rest, a steady 1000 units a second reads as 400, then 640.
constexpr float kSpeedSmoothing = 0.4F;

Stage* live = nullptr;

// Walks in drawing order and lets later finds overwrite earlier ones, so a dialog inside another
// wins over it. Whatever is hidden or scaled to nothing is skipped with all it contains.
const Widget* topmost_dialog_in(const Widget& widget) {
  if (!widget.visible() || widget.scale() == 0) return nullptr;
  const Widget* found = widget.rises ? &widget : nullptr;
  for (const auto& child : widget.children())
    if (const Widget* inner = topmost_dialog_in(*child)) found = inner;
  return found;
}

/// The first hidden dialog, among the shown widgets, that has not been rehearsed.
bool rehearse_one(Widget& widget, Painter& painter) {
  // The descent ends at a hidden widget. One already rehearsed gives false, so the search goes on
  // to the next.
  if (!widget.visible()) return widget.rises && widget.rehearse(painter, kWholeCanvas);
  return std::ranges::any_of(widget.children(),
                             [&](const auto& child) { return rehearse_one(*child, painter); });
}

}  // namespace

Stage::Stage(Metrics& metrics) : metrics_(metrics) { live = this; }

Stage::~Stage() { live = nullptr; }

Stage& Stage::current() {
  if (!live) throw std::logic_error("there is no stage");
  return *live;
}

// Each destroy() takes the last child out of the list, which is what ends the loop.
void Stage::clear() {
  gestures_.clear();
  while (!children().empty()) children().back()->destroy();
}

// Watchers come first, because what they change may need the layout that follows. With nothing
// invalidated, place() returns at once.
void Stage::settle() {
  run_watchers();
  place(kWholeCanvas);
}

bool Stage::needs_render() {
  settle();
  return changed_;
}

void Stage::render(Painter& painter) {
  settle();
  painter.clip(kWholeCanvas);
  draw({.painter = painter, .origin = {}, .clip = kWholeCanvas, .layer = topmost_dialog()});
  // Cleared last, so that changes made while settling count as drawn.
  changed_ = false;
}

bool Stage::rehearse(Painter& painter) { return rehearse_one(*this, painter); }

const Widget* Stage::topmost_dialog() const { return topmost_dialog_in(*this); }

void Stage::animate(float seconds) {
  const auto list = flung_.lock();
  if (!list || seconds <= 0) return;
  if (std::ranges::any_of(gestures_, &Gesture::scrolling)) {
    // 10 units dragged in 0.02 s count as 500 a second. A finger resting before it lifts feeds in
    // zeros, so the list hardly glides.
    fling_speed_ = std::lerp(fling_speed_, std::exchange(dragged_, 0) / seconds, kSpeedSmoothing);
  } else if (std::abs(fling_speed_) < kSlowestGlide) {
    flung_.reset();
  } else {
    auto& view = list->as<ScrollView>();
    view.scroll_to(view.position() + fling_speed_ * seconds);
    // Depends on elapsed time alone: two short frames slow the glide as much as one long one.
    fling_speed_ *= std::exp(-kFriction * seconds);
  }
}

Widget* Stage::widget_at(Vec2 point) {
  settle();
  return kWholeCanvas.contains(point) ? hit(point) : nullptr;
}

void Stage::finger(const Touch& touch) {
  const auto found = std::ranges::find(gestures_, touch.finger, &Gesture::finger);
  if (found != gestures_.end()) {
    if (touch.phase == Phase::kMoved) return follow(*found, touch);
    const std::weak_ptr<Widget> target = found->target;
    // Erased before the handler runs, since the handler may change the gestures, as clear() does.
    // A second kBegan for a known finger cancels the old gesture here, then opens a new one below.
    gestures_.erase(found);
    send(target, {touch.finger, touch.phase == Phase::kEnded ? Phase::kEnded : Phase::kCancelled, touch.at});
  }
  if (touch.phase == Phase::kBegan) begin(touch);
}

void Stage::begin(const Touch& touch) {
  flung_.reset();
  Widget* target = widget_at(touch.at);
  if (target != focused()) focus(nullptr);
  if (!target) return;
  // Without a scroller, follow() passes each move on to the target.
  ScrollView* scroller = target->keeps_drags() ? nullptr : scroller_of(target);
  gestures_.push_back({touch.finger, touch.at, touch.at, target->weak_from_this(),
                       scroller ? scroller->weak_from_this() : std::weak_ptr<Widget>()});
  send(target->weak_from_this(), touch);
}

void Stage::follow(Gesture& gesture, const Touch& touch) {
  // A finger going up from 500 to 480 gives +20. `last` advances even below the threshold, so the
  // list doesn't jump by the whole distance when scrolling starts.
  const float moved = std::exchange(gesture.last, touch.at).y - touch.at.y;
  const auto scroller = gesture.scroller.lock();
  if (scroller && !gesture.scrolling && std::abs(touch.at.y - gesture.start.y) > kDragThreshold) {
    gesture.scrolling = true;
    flung_ = scroller;
    fling_speed_ = dragged_ = 0;
    // Emptying the target means that the later lift reaches no widget, so a button that was
    // dragged gets a cancel and no end.
    send(std::exchange(gesture.target, {}), {touch.finger, Phase::kCancelled, touch.at});
  }
  if (!scroller || !gesture.scrolling) return send(gesture.target, touch);
  auto& view = scroller->as<ScrollView>();
  view.scroll_to(view.position() + moved);
  dragged_ += moved;
}

void Stage::send(const std::weak_ptr<Widget>& target, const Touch& touch) {
  // Held here, the widget outlives a handler that destroys it.
  if (const auto widget = target.lock()) widget->touch(touch, widget_at(touch.at) == widget.get());
}

void Stage::wheel(Vec2 at, float distance) {
  flung_.reset();
  if (ScrollView* view = scroller_of(widget_at(at))) view->scroll_to(view->position() + distance);
}

InputField* Stage::focused() {
  const auto field = focused_.lock();
  if (field && !field->shown()) focus(nullptr);
  return field && field->shown() ? &field->as<InputField>() : nullptr;
}

void Stage::focus(InputField* field) {
  // focused_ is emptied before the old field is told, so focused() gives none in the meantime.
  if (const auto previous = std::exchange(focused_, {}).lock()) previous->as<InputField>().set_focused(false);
  if (!field) return;
  focused_ = field->weak_from_this();
  field->set_focused(true);
}

}  // namespace ui
