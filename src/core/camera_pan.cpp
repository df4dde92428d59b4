/*
 * Turns the movement of a lone finger into a camera speed, then moves the camera by it on each
 * frame while it slows, so the room coasts after release.
 */
#include "core/camera_pan.h"

#include <cmath>

namespace {

using Phase = ui::Touch::Phase;

float slowed(float speed, float deceleration) {
  constexpr float kStandstill = 0.01F;
  if (std::abs(speed) < kStandstill) return 0;
  return std::copysign(std::max(0.F, std::abs(speed) - deceleration * engine::delta_time()), speed);
}

}  // namespace

void TouchMoveCamera2D::OnFrame() {
  FollowTouches();
  if (speed != ui::Vec2{}) Move();
}

void TouchMoveCamera2D::FollowTouches() {
  const std::vector<ui::Touch> touches = eyeCamera->take_touches();
  for (const ui::Touch& touch : touches)
    if (touch.phase != Phase::kMoved && touch.phase != Phase::kStationary) isUpdateTouch = true;
  if (touches.size() != 1) return;

  // After a lift or a second finger the old anchor is stale, and measuring from it would make the
  // camera jump.
  if (std::exchange(isUpdateTouch, false)) {
    beginP = touches.front().at;
    speed = {};
  } else if (touches.front().phase == Phase::kMoved) {
    endP = touches.front().at;
    speed = eyeCamera->to_world(endP) - eyeCamera->to_world(beginP);
  }
}

void TouchMoveCamera2D::Move() {
  ui::Vec2 position = eyeCamera->camera();
  position.x -= speed.x;
  if (Bounds) {
    const float margin = eyeCamera->half_width();
    // With bounds from 0 to 20 and a half width of 4, x stays between 4 and 16.
    position.x = std::clamp(position.x, Bounds->x + margin, Bounds->right() - margin);
  }
  eyeCamera->move_camera(position);
  speed = {slowed(speed.x, deceleration.x), slowed(speed.y, deceleration.y)};
  beginP = endP;
}
