#include "platform/ui/line_breaks.h"

#include "platform/ui/stage.h"

namespace ui {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）」』》”’…←%,.;:?!)]";
constexpr std::u32string_view kOpening = U"（「『《“‘→￥([";

/// Sums of widths differ in their last digits with the order of adding.
constexpr float kSlack = 0.05F;

bool is_in_word(char32_t character) { return character > U' ' && character < 0x7F; }

bool may_break(char32_t before, char32_t after) {
  if (is_in_word(before) && is_in_word(after)) return false;
  return kClosing.find(after) == kClosing.npos && kOpening.find(before) == kOpening.npos;
}

/// How many characters of a paragraph go on its first line; at least one.
std::size_t first_line_length(std::u32string_view paragraph, Font font, float width) {
  std::size_t last_break = 0;
  float used = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && may_break(paragraph[i - 1], paragraph[i])) last_break = i;
    used += width_of(paragraph.substr(i, 1), font);
    if (i == 0 || used <= width + kSlack) continue;
    if (last_break > 0) return last_break;
    const std::size_t comma = paragraph.find_last_of(U",/", i - 1);  // A long sum breaks between its groups.
    return comma == paragraph.npos ? i : comma + 1;
  }
  return paragraph.size();
}

}  // namespace

float width_of(std::u32string_view line, Font font) {
  Metrics& metrics = Stage::current().metrics();
  float width = 0;
  for (const char32_t character : line) width += metrics.advance(character, font.bold);
  return width * font.size;
}

std::vector<std::u32string> break_lines(std::u32string_view text, Font font, float width) {
  std::vector<std::u32string> lines;
  for (;;) {
    const std::size_t length = first_line_length(text.substr(0, text.find(U'\n')), font, width);
    lines.emplace_back(text.substr(0, length));
    if (length == text.size()) return lines;
    text.remove_prefix(length);
    if (text.front() == U'\n' || text.front() == U' ') text.remove_prefix(1);
  }
}

}  // namespace ui
