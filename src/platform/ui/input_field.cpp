#include "platform/ui/input_field.h"

#include "platform/engine/utf8.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/stage.h"

namespace ui {

namespace utf8 = engine::utf8;

void InputField::set_text_quietly(std::string_view text) {
  text_ = text;
  repaint();
}

void InputField::set_text(std::string_view text) {
  if (text == text_) return;
  set_text_quietly(text);
  on_change.raise();
}

std::u32string InputField::shown_text() const {
  std::u32string characters = utf8::decode(text_);
  if (secret) characters.assign(characters.size(), U'•');
  return characters;
}

void InputField::insert(std::string_view typed) {
  compose("");
  std::u32string characters = utf8::decode(text_);
  for (const char32_t character : utf8::decode(typed))
    if (character >= U' ' && character != 0x7F && characters.size() < max_characters) characters += character;
  set_text(utf8::encode(characters));
}

void InputField::compose(std::string_view composition) {
  composition_ = utf8::decode(composition);
  repaint();
}

void InputField::backspace() {
  // While it composes, the key belongs to the input method.
  if (!composition_.empty() || text_.empty()) return;
  std::u32string characters = utf8::decode(text_);
  characters.pop_back();
  set_text(utf8::encode(characters));
}

void InputField::set_focused(bool focused) {
  focused_ = focused;
  compose("");
}

void InputField::click() { Stage::current().focus(this); }

void InputField::paint(const Brush& brush) {
  constexpr float kStroke = 3;
  Button::paint(brush);
  const Rect box = content_area();
  const float middle = box.centre().y;
  const std::u32string line = shown_text() + composition_;
  const float width = width_of(line, font);
  const float end = box.x + std::min(width, box.w - kStroke);  // A long text slides out to the left.

  brush.clipped(box, [&](const Brush& inside) {
    if (line.empty())
      inside.text(utf8::decode(placeholder), {box.x + kStroke, middle}, font, colour.faded(0.45F));
    inside.text(line, {end - width, middle}, font, colour);
    if (!focused_) return;
    const float composing = width_of(composition_, font);
    inside.shape({end - composing, middle + font.size * 0.6F, composing, kStroke}, {.fill = colour});
    inside.shape({end, middle - font.size * 0.6F, kStroke, font.size * 1.2F}, {.fill = colour});
  });
}

}  // namespace ui
