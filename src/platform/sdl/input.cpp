/*
 * Passes SDL's events on to the stage, with positions carried from window points through output
 * pixels to canvas units, as the canvas last drew them. Text and editing keys go to the focused
 * field alone. A change of focus reaches SDL's text input only through `follow_focus`, which
 * compares the stage's field with the one it last served, and so must be called again after events
 * and whenever the caret may have moved.
 */
#include "platform/sdl/input.h"

#include "platform/ui/input_field.h"

namespace sdl {
namespace {

using Phase = ui::Touch::Phase;

constexpr int kMouseFinger = -1;
constexpr float kWheelStep = 90;

}  // namespace

Input::Input(SDL_Window* window, SDL_Renderer* renderer, const Canvas& canvas, ui::Stage& stage)
    : window_(window), renderer_(renderer), canvas_(canvas), stage_(stage) {
  // SDL starts text input by itself on desktops, before a field has the focus.
  SDL_StopTextInput();
}

ui::Vec2 Input::window_size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

float Input::pixels_per_point() const {
  int pixels = 0;
  SDL_GetRendererOutputSize(renderer_, &pixels, nullptr);
  // 800 pixels across 400 points give 2. The floors of 1 keep the result above zero and finite
  // when a width is reported as 0, since `in_window` divides by it.
  return static_cast<float>(std::max(1, pixels)) / std::max(1.F, window_size().x);
}

ui::Vec2 Input::on_canvas(ui::Vec2 window_point) const {
  return canvas_.to_canvas(window_point * pixels_per_point());
}

SDL_Rect Input::in_window(const ui::Rect& area) const {
  SDL_Rect points = canvas_.to_pixels(area);
  for (int* length : {&points.x, &points.y, &points.w, &points.h})
    *length = static_cast<int>(static_cast<float>(*length) / pixels_per_point());
  return points;
}

void Input::mouse(Phase phase, int x, int y) {
  // Kept for the wheel, which scrolls whatever lies under the last mouse position.
  pointer_ = on_canvas({static_cast<float>(x), static_cast<float>(y)});
  stage_.finger({kMouseFinger, phase, pointer_});
}

void Input::finger(Phase phase, const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
    return;  // A touchpad moves the mouse.
  // SDL gives a finger's place as a fraction of the window: 0.5 across 400 points is 200.
  const ui::Vec2 size = window_size();
  stage_.finger({static_cast<int>(event.fingerId), phase, on_canvas({event.x * size.x, event.y * size.y})});
}

void Input::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN: return finger(Phase::kBegan, event.tfinger);
    case SDL_FINGERMOTION: return finger(Phase::kMoved, event.tfinger);
    case SDL_FINGERUP: return finger(Phase::kEnded, event.tfinger);
    case SDL_MOUSEMOTION: return mouse(Phase::kMoved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return stage_.wheel(pointer_, -kWheelStep * event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return mouse(event.button.state == SDL_PRESSED ? Phase::kBegan : Phase::kEnded, event.button.x,
                   event.button.y);
    case SDL_TEXTEDITING_EXT: {
      const Owned<char, SDL_free> composition(event.editExt.text);  // Ours to free, whoever has the focus.
      if (ui::InputField* field = stage_.focused()) field->compose(composition.get());
      return;
    }
    default:
      if (ui::InputField* field = stage_.focused()) type(*field, event);
  }
}

void Input::type(ui::InputField& field, const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) return field.insert(event.text.text);
  if (event.type == SDL_TEXTEDITING) return field.compose(event.edit.text);
  if (event.type != SDL_KEYDOWN) return;
  const SDL_Keysym key = event.key.keysym;
  if (key.sym == SDLK_BACKSPACE) {
    field.backspace();
  } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE) {
    // The text input itself stops at the next `follow_focus`.
    stage_.focus(nullptr);
  } else if (key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0)) {
    field.insert(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
  }
}

void Input::follow_focus() {
  const ui::InputField* field = stage_.focused();
  // The old field is compared by address and never read through. Clearing the area makes a new
  // field count as an opening, even with its caret in the same place.
  if (field != typing_in_) {
    typing_in_ = field;
    input_area_.reset();
    SDL_StopTextInput();
  }
  if (!field) return;
  // Again whenever the caret moves on the window: as the player types, scrolls, or resizes the window.
  const SDL_Rect area = in_window(field->caret());
  if (input_area_ && SDL_RectEquals(&area, &*input_area_)) return;
  // Must be read before the area is filled in. The rectangle goes to SDL ahead of the start, so
  // that the input method's list first opens at the caret.
  const bool opening = !input_area_;
  input_area_ = area;
  SDL_SetTextInputRect(&area);
  if (opening) SDL_StartTextInput();
}

}  // namespace sdl
