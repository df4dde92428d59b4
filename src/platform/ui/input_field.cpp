/*
 * Keeps the typed text and the input method's composition apart, and joins them only when the line
 * is measured or drawn. Keyboard edits decode the UTF-8 text into characters, change those and
 * hand the result to set_text, which raises the change event. line() works in the field's own
 * units; paint uses its result directly, while caret() maps it to the canvas.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/utf8.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/stage.h"

namespace ui {

namespace utf8 = engine::utf8;

namespace {

constexpr float kStroke = 3;
constexpr float kCaretAboveMiddle = 0.6F;  ///< As a share of the font size, and as far below it.

}  // namespace

void InputField::set_text_quietly(std::string_view text) {
  text_ = text;
  repaint();
}

void InputField::set_text(std::string_view text) {
  if (text == text_) return;
  // The text is stored before the event, so handlers read the new one.
  set_text_quietly(text);
  on_change.raise();
}

std::u32string InputField::hidden(std::u32string characters) const {
  if (secret) characters.assign(characters.size(), U'•');
  return characters;
}

std::u32string InputField::shown_text() const { return hidden(utf8::decode(text_)); }

InputField::Line InputField::line() const {
  const std::u32string composing = hidden(composition_);
  std::u32string characters = shown_text() + composing;
  const Rect box = content_area();
  const float width = width_of(characters, font);
  // The caret stops one stroke short of the right edge. With a box at 10 that is 203 wide, a 300
  // wide line ends at 210 and starts at -90.
  const float end = box.x + std::min(width, box.w - kStroke);
  const float reach = font.size * kCaretAboveMiddle;
  return {.characters = std::move(characters),
          .composing = width_of(composing, font),
          .start = end - width,
          .caret = {end, box.centre().y - reach, kStroke, 2 * reach}};
}

Rect InputField::caret() const {
  const Rect area = rect();
  // rect() is on the canvas and size() is in the field's units, so their ratio is the scale; a
  // field without width counts as unscaled.
  const float zoom = size().x > 0 ? area.w / size().x : 1;
  const Rect bar = line().caret;
  return {area.x + bar.x * zoom, area.y + bar.y * zoom, bar.w * zoom, bar.h * zoom};
}

void InputField::insert(std::string_view typed) {
  // Typed text replaces what was being composed, which would otherwise still show behind it.
  compose("");
  std::u32string characters = utf8::decode(text_);
  // The limit counts characters, not bytes. Text that is already longer is kept, but nothing is
  // added to it.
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
  // Removes a whole decoded character, which may be several bytes of UTF-8.
  characters.pop_back();
  set_text(utf8::encode(characters));
}

void InputField::set_focused(bool focused) {
  focused_ = focused;
  // An unfinished composition is dropped both on gaining and on losing the focus.
  compose("");
}

void InputField::click() { Stage::current().focus(this); }

void InputField::paint(const Brush& brush) {
  Button::paint(brush);
  const Rect box = content_area();
  const float middle = box.centre().y;
  const Line shown = line();
  const Rect& caret = shown.caret;

  brush.clipped(box, [&](const Brush& inside) {
    if (shown.characters.empty())
      inside.text(utf8::decode(placeholder), {box.x + kStroke, middle}, font, colour.faded(0.45F));
    inside.text(shown.characters, {shown.start, middle}, font, colour);
    if (!focused_) return;
    inside.shape({caret.x - shown.composing, caret.bottom(), shown.composing, kStroke}, {.fill = colour});
    inside.shape(caret, {.fill = colour});
  });
}

}  // namespace ui
