#pragma once

#include <optional>

#include "platform/sdl/canvas.h"

namespace sdl {

/// Turns SDL's finger, mouse and keyboard events into the stage's. The mouse acts as a finger.
class Input {
 public:
  Input(SDL_Window* window, SDL_Renderer* renderer, const Canvas& canvas, ui::Stage& stage);

  void handle(const SDL_Event& event);

  /// Opens the keyboard and the input method while a field has the focus, and closes them after. The input
  /// method's list follows the caret wherever it goes on the window.
  void follow_focus();

  /// Where the list opens, in the window's points; none while no field has the focus.
  const std::optional<SDL_Rect>& input_area() const { return input_area_; }

 private:
  ui::Vec2 window_size() const;
  float pixels_per_point() const;
  ui::Vec2 on_canvas(ui::Vec2 window_point) const;
  SDL_Rect in_window(const ui::Rect& area) const;
  void mouse(ui::Touch::Phase phase, int x, int y);
  void finger(ui::Touch::Phase phase, const SDL_TouchFingerEvent& event);
  void type(ui::InputField& field, const SDL_Event& event);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const Canvas& canvas_;
  ui::Stage& stage_;
  ui::Vec2 pointer_;
  const ui::InputField* typing_in_ = nullptr;
  std::optional<SDL_Rect> input_area_;
};

}  // namespace sdl
