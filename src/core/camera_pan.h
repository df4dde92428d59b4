#pragma once

#include "core/script.h"
#include "platform/ui/world_view.h"

/// Pans the room sideways with one finger. Lengths are in world units.
class TouchMoveCamera2D : public Script {
 public:
  void OnFrame() override;

  ui::WorldView* eyeCamera = nullptr;
  std::optional<ui::Rect> Bounds;  ///< The camera sees nothing outside them.
  ui::Vec2 deceleration{1, 1};

 private:
  void FollowTouches();
  void Move();

  ui::Vec2 beginP, endP;      ///< On the canvas.
  ui::Vec2 speed;             ///< A frame.
  bool isUpdateTouch = true;  ///< The next lone finger anchors the pan anew.
};
