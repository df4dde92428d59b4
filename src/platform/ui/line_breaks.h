#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/painter.h"

namespace ui {

float width_of(std::u32string_view line, Font font);

/// Breaks a text at its line ends and wherever a line would be wider than `width`. Words and numbers stay
/// whole where they fit a line, and no line starts with closing punctuation.
std::vector<std::u32string> break_lines(std::u32string_view text, Font font, float width);

}  // namespace ui
