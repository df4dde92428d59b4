#pragma once

#include "platform/ui/image.h"

namespace ui {

/// Sprites at fixed places in a world, seen through an orthographic camera. The world's y runs downward.
class WorldView : public Widget {
 public:
  /// Adds a sprite in front of the others, over `area` of the world.
  Image& add_sprite(std::string_view sprite_name, const Rect& area);

  /// The point of the world in the middle of the view.
  Vec2 camera() const { return camera_; }
  void move_camera(Vec2 position);

  /// Half the width of what the camera sees.
  float half_width() const { return orthographic_size * kCanvas.x / kCanvas.y; }
  Vec2 to_world(Vec2 canvas_point) const;

  /// The fingers that came down on the world, each with what it did since the last call.
  std::vector<Touch> take_touches();

  bool takes_touches() const override { return true; }
  bool keeps_drags() const override { return true; }
  void touch(const Touch& touch, bool over) override;

  float orthographic_size = 1;  ///< Half the height of what the camera sees. Set it before adding sprites.

 protected:
  Vec2 content_shift() const override { return kCanvas * 0.5F - camera_ * zoom(); }

 private:
  float zoom() const { return kCanvas.y / 2 / orthographic_size; }

  Vec2 camera_;
  std::vector<Touch> touches_;
};

}  // namespace ui
