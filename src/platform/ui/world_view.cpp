/*
 * Places sprites by world position and collects fingers for a caller that polls them. Camera moves
 * change only the content shift, so they need a new drawing but no layout. touch() merges what
 * happens to a finger between two calls of take_touches(), which hands it over.
 */
#include "platform/ui/world_view.h"

#include <utility>

namespace ui {

using Phase = Touch::Phase;

Image& WorldView::add_sprite(std::string_view sprite_name, const Rect& area) {
  auto& sprite = add(std::make_shared<Image>()).as<Image>();
  sprite.name = sprite_name;
  sprite.fit = Image::Fit::kStand;
  Layout& place = sprite.edit_layout();
  place.self_x = place.self_y = Align::kStart;
  place.width = area.w * zoom();
  place.height = area.h * zoom();
  // The layout puts every sprite at the start corner, and the offset carries its place in the
  // world. The zoom is baked in here.
  sprite.set_offset(area.origin() * zoom());
  return sprite;
}

void WorldView::move_camera(Vec2 position) {
  if (std::exchange(camera_, position) != position) repaint();
}

// The inverse of how sprites are drawn, for a view whose origin is the canvas's.
Vec2 WorldView::to_world(Vec2 canvas_point) const { return (canvas_point - content_shift()) * (1 / zoom()); }

void WorldView::touch(const Touch& touch, bool /*over*/) {
  const auto known = std::ranges::find(touches_, touch.finger, &Touch::finger);
  if (known == touches_.end()) {
    touches_.push_back(touch);
    return;
  }
  // A landing not yet taken must survive a following move, or the caller would never see it.
  const bool just_landed = known->phase == Phase::kBegan && touch.phase == Phase::kMoved;
  *known = {touch.finger, just_landed ? Phase::kBegan : touch.phase, touch.at};
}

std::vector<Touch> WorldView::take_touches() {
  std::vector<Touch> taken = touches_;
  std::erase_if(touches_, [](const Touch& each) {
    return each.phase == Phase::kEnded || each.phase == Phase::kCancelled;
  });
  // A finger with no news until the next call is then reported as resting; lifted ones were handed
  // over once and dropped.
  for (Touch& each : touches_) each.phase = Phase::kStationary;
  return taken;
}

}  // namespace ui
