/*
 * Breaks a label's text into lines, finds a font size at which they fit the box, and draws them.
 * Layout first asks for the content size at the style's own font, then arrange() settles the
 * lines, the size and whether they are cut off. paint() relies on those stored results and
 * measures only line widths, so any change of text or style has to invalidate the layout.
 */
#include "platform/ui/text.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/utf8.h"
#include "platform/ui/layout.h"
#include "platform/ui/line_breaks.h"

namespace ui {
namespace {

constexpr float kLineSpacing = 1.36F;
constexpr float kSmallestOnOneLine = 17;  ///< Below it, any text may wrap.
constexpr float kSmallestSize = 12;
constexpr float kEndless = std::numeric_limits<float>::infinity();

float widest(const std::vector<std::u32string>& lines, Font font) {
  float width = 0;
  for (const auto& line : lines) width = std::max(width, width_of(line, font));
  return width;
}

float height_of(const std::vector<std::u32string>& lines, Font font) {
  return static_cast<float>(lines.size()) * font.size * kLineSpacing;
}

/// The spacing above the first line and below the last may be given up.
float ink_height_of(const std::vector<std::u32string>& lines, Font font) {
  // Two lines at size 20 take 54.4, of which 7.2 may be given up, leaving 47.2.
  return height_of(lines, font) - font.size * (kLineSpacing - 1);
}

// Half a unit of slack keeps rounding from shrinking a text that just fits.
bool fits(const std::vector<std::u32string>& lines, Font font, const Rect& box) {
  return widest(lines, font) <= box.w + 0.5F && ink_height_of(lines, font) <= box.h + 0.5F;
}

}  // namespace

float ink_height(std::u32string_view text, Font font, float width) {
  return ink_height_of(break_lines(text, font, width), font);
}

void Text::assign(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}

void Text::set_colour(Color colour) {
  // A colour changes no measurement, so a new drawing is enough.
  if (std::exchange(colour_, colour) != colour) repaint();
}

// Invalidates before the caller writes, which works because layout waits for the next settle. Ask
// again for each edit: writing later through a kept reference invalidates nothing.
Text::Style& Text::edit_style() {
  invalidate();
  return style_;
}

std::vector<std::u32string> Text::lines(Font font, float width) const {
  return break_lines(engine::utf8::decode(text_), font, style_.wraps ? width : kEndless);
}

// Measured without wrapping, so even a wrapping text asks for its full width.
float Text::content_width() { return std::ceil(widest(lines(style_.font, kEndless), style_.font)); }

float Text::content_height(float width) {
  return std::ceil(height_of(lines(style_.font, width), style_.font));
}

// Starts again from the style's size at each call and goes down by 1. The smallest size is tested
// after a try, so 20.5 with a smallest of 18 ends at 17.5. A text of size 20 that may not wrap is
// tried unwrapped down to 17, and wraps from 16 on unless it must stay on one line. An empty text
// fits at once.
bool Text::fit(std::u32string_view text, const Rect& content, bool on_one_line, float smallest) {
  for (fitted_ = style_.font;; fitted_.size -= 1) {
    const bool wraps = !on_one_line && (style_.wraps || fitted_.size < kSmallestOnOneLine);
    lines_ = break_lines(text, fitted_, wraps ? content.w : kEndless);
    clipped_ = !text.empty() && !fits(lines_, fitted_, content);
    if (!clipped_ || fitted_.size <= smallest) return !clipped_;
  }
}

void Text::arrange(const Rect& content) {
  if (!style_.figure) {
    fit(engine::utf8::decode(text_), content, false, kSmallestSize);
    return Widget::arrange(content);
  }
  // The whole figure, then its short forms, as long as one can be read; where none can, the shortest shrinks
  // on.
  constexpr std::array kShortForms{3, 2};  // significant digits
  std::u32string form = engine::utf8::decode(text_);
  // A style already below the readable size gets one try per form.
  const float readable = std::min(style_.font.size, kSmallestReadable);
  bool fitted = fit(form, content, true, readable);
  for (auto digits = kShortForms.begin(); !fitted && digits != kShortForms.end(); ++digits) {
    form = engine::utf8::decode(engine::short_figures(text_, *digits));
    fitted = fit(form, content, true, readable);
  }
  if (!fitted) fit(form, content, true, kSmallestSize);
  Widget::arrange(content);
}

void Text::paint(const Brush& brush) {
  Widget::paint(brush);
  const Rect box = content_area();
  const auto write = [&](const Brush& inside) {
    const float line_height = fitted_.size * kLineSpacing;
    // The middle of the first line, with the block centred: three lines at size 20 are 81.6 high,
    // so it lies 27.2 above the centre.
    float middle = box.centre().y - (height_of(lines_, fitted_) - line_height) / 2;
    for (const auto& line : lines_) {
      // A line wider than the box gets no negative indent, so it starts at the left edge.
      const float indent = aligned(style_.align, std::max(0.F, box.w - width_of(line, fitted_)));
      inside.text(line, {box.x + indent, middle}, fitted_, colour_);
      middle += line_height;
    }
  };
  clipped_ ? brush.clipped(box, write) : write(brush);
}

}  // namespace ui
