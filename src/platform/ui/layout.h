#pragma once

#include "platform/ui/widget.h"

/// Stacks, rows, columns and grids. Widths are settled first, and heights follow from them.
namespace ui {

float width_of_children(const Widget& parent);
float height_of_children(const Widget& parent, float width);
void place_children(const Widget& parent, const Rect& content);

/// How far from the start a thing stands when `spare` room is left beside it.
float aligned(Align align, float spare);

}  // namespace ui
