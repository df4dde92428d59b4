/*
 * Measures a widget's children and places them according to its flow. Measuring asks for the width
 * first and then for the height at a given width, because an item's height may depend on how wide
 * it gets. Placing repeats the same helpers with the real content rectangle, then stretches or
 * shrinks items within their cells. The lists of lengths run parallel to the list of items, so an
 * index means the same child in both. Floating children stay out of the flow and are placed last,
 * against the whole parent.
 */
#include "platform/ui/layout.h"

#include <numeric>

namespace ui {
namespace {

using Items = std::vector<Widget*>;
using Lengths = std::vector<float>;

Items in_flow(const Widget& parent) {
  Items items;
  for (const auto& child : parent.children())
    if (child->visible() && !child->layout().floating) items.push_back(child.get());
  return items;
}

/// What a parent is measured by.
Items measured_by(const Widget& parent) {
  // Only a stack can reserve room for hidden children, so that its size stays the same when one is
  // swapped for another. Placing still uses in_flow, which skips them.
  if (parent.layout().flow != Flow::kStack || !parent.layout().holds_hidden) return in_flow(parent);
  Items items;
  for (const auto& child : parent.children())
    if (!child->layout().floating) items.push_back(child.get());
  return items;
}

float with_gaps(const Lengths& lengths, float gap) {
  // Without this, size() - 1 would wrap round to a huge number of gaps.
  if (lengths.empty()) return 0;
  // The sum starts from the gaps between items: three lengths of 10 with a gap of 5 give 40.
  return std::accumulate(lengths.begin(), lengths.end(), gap * static_cast<float>(lengths.size() - 1));
}

float longest(const Lengths& lengths) { return lengths.empty() ? 0 : std::ranges::max(lengths); }

template <class Measure>
Lengths measured(const Items& items, Measure measure) {
  Lengths lengths(items.size());
  std::ranges::transform(items, lengths.begin(), [&](Widget* item) { return measure(*item); });
  return lengths;
}

/// Adds `amount` to the lengths in proportion to the weights.
void share_out(Lengths& lengths, const Lengths& weights, float amount) {
  const float total = with_gaps(weights, 0);
  // With no weight at all the lengths stay as they are, so a caller need not check whether
  // anything can grow or shrink.
  if (total <= 0) return;
  // A negative amount shrinks: lengths 100 and 50, weighted by themselves, with -30 become 80 and
  // 40. The floor of 0 can leave part of a shortage uncovered.
  for (std::size_t i = 0; i < lengths.size(); ++i)
    lengths[i] = std::max(0.F, lengths[i] + amount * weights[i] / total);
}

float growth(const Widget& item) { return item.layout().grow; }

float width_in(Widget& item, Align parents, float room) {
  // A fixed width wins over both stretching and the room, so it can exceed the cell.
  if (item.layout().width) return *item.layout().width;
  const bool stretches = item.layout().self_x.value_or(parents) == Align::kStretch;
  return stretches ? room : std::min(room, item.natural_width());
}

/// Puts an item into a cell that may be larger than it needs.
void place_in(Widget& item, const Rect& cell, Align parents_x, Align parents_y) {
  const Align x = item.layout().self_x.value_or(parents_x);
  const Align y = item.layout().self_y.value_or(parents_y);
  const float width = width_in(item, parents_x, cell.w);
  float height = y == Align::kStretch && !item.layout().height ? cell.h : item.height_for(width);
  // Only items that can shrink are cut to the cell; others keep their height and run over its
  // edge.
  if (height > cell.h && item.can_shrink()) height = cell.h;
  // What would stretch but has a fixed size stands in the middle.
  const auto offset = [](Align align, float spare) {
    return aligned(align == Align::kStretch ? Align::kCentre : align, spare);
  };
  // The spare is negative for an item larger than its cell: centred, it sticks out equally on both
  // sides.
  item.place({cell.x + offset(x, cell.w - width), cell.y + offset(y, cell.h - height), width, height});
}

/// In a row, growing items share what the others leave. Where that is too little for their content, all
/// the items without a fixed width give way in proportion.
Lengths row_widths(const Items& items, float gap, float room) {
  Lengths widths = measured(items, [](Widget& item) { return item.natural_width(); });
  const float spare = room - with_gaps(widths, gap);
  const bool is_sole_grower =
      std::ranges::count_if(items, [](Widget* item) { return growth(*item) > 0; }) == 1;
  // Weights for shrinking: a fixed width weighs nothing and is therefore kept.
  const auto flexible = [](Widget& item) { return item.layout().width ? 0 : item.natural_width(); };
  // Growing items start from 0 here, so their natural width does not count when the room is
  // shared.
  const auto kept = [](Widget& item) { return growth(item) > 0 ? 0 : item.natural_width(); };

  Lengths shared = measured(items, kept);
  const float left = room - with_gaps(shared, gap);
  constexpr float kFairShare = 0.35F;
  // Decides who bears a shortage. Take a room of 300 without gaps and a sole grower of natural
  // width 200. Beside an item of 150 the grower gets the remaining 150, which is above 35% of the
  // room. Beside one of 220 only 80 would remain, below 105, so both shrink in proportion, to
  // about 143 and 157. Equal lists mean that no grower has any width to give up.
  if (spare < 0 && (left < 0 || (is_sole_grower && left < room * kFairShare) || shared == widths)) {
    share_out(widths, measured(items, flexible), spare);
    return widths;
  }
  // If nothing grows, the weights are all 0 and the natural widths stay.
  share_out(shared, measured(items, growth), left);
  return shared;
}

Lengths natural_heights(const Items& items, Align align, float width) {
  // Uses the same width rule as place_in, so the height is measured at the width the item will get
  // there.
  return measured(items, [&](Widget& item) { return item.height_for(width_in(item, align, width)); });
}

/// In a column, growing items share the spare height, and those that scroll give up what is missing.
Lengths column_heights(const Items& items, const Layout& layout, const Rect& content) {
  Lengths heights = natural_heights(items, layout.align_x, content.w);
  const float spare = content.h - with_gaps(heights, layout.gap);
  Lengths weights = measured(items, growth);
  // A shortage replaces the growth weights: heights 100 and 400 in a room of 300, where only the
  // second can shrink, become 100 and 200. If none can shrink, the column overflows.
  if (spare < 0)
    for (std::size_t i = 0; i < items.size(); ++i) weights[i] = items[i]->can_shrink() ? heights[i] : 0;
  share_out(heights, weights, spare);
  return heights;
}

float cell_width(const Layout& grid, float width) {
  // Adding one gap makes every column a cell plus a gap: width 320, gap 10 and 3 columns give 330
  // / 3 - 10 = 100. The column count must not be 0.
  return (width + grid.gap) / static_cast<float>(grid.columns) - grid.gap;
}

Lengths grid_row_heights(const Items& items, const Layout& grid, float width) {
  const auto columns = static_cast<std::size_t>(grid.columns);
  const Lengths cells = natural_heights(items, grid.align_x, cell_width(grid, width));
  // Rounds up, so 7 items in 3 columns make 3 rows. Each row starts at 0 and takes the height of
  // its tallest cell.
  Lengths rows((items.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < cells.size(); ++i) rows[i / columns] = std::max(rows[i / columns], cells[i]);
  return rows;
}

void place_row(const Items& items, const Layout& layout, const Rect& content) {
  const Lengths widths = row_widths(items, layout.gap, content.w);
  // Alignment moves the row as a whole, by the room that is left once the widths are settled.
  float x = content.x + aligned(layout.align_x, content.w - with_gaps(widths, layout.gap));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The widths already include the sharing, so an item fills its cell across unless it has its
    // own alignment or width.
    place_in(*items[i], {x, content.y, widths[i], content.h}, Align::kStretch, layout.align_y);
    x += widths[i] + layout.gap;
  }
}

void place_column(const Items& items, const Layout& layout, const Rect& content) {
  const Lengths heights = column_heights(items, layout, content);
  float y = content.y + aligned(layout.align_y, content.h - with_gaps(heights, layout.gap));
  for (std::size_t i = 0; i < items.size(); ++i) {
    place_in(*items[i], {content.x, y, content.w, heights[i]}, layout.align_x, Align::kStretch);
    y += heights[i] + layout.gap;
  }
}

void place_grid(const Items& items, const Layout& layout, const Rect& content) {
  const float width = cell_width(layout, content.w);
  auto item = items.begin();
  float y = content.y;
  // Rows keep their measured heights, even when the content is taller or shorter; align_y acts
  // only within a cell.
  for (const float height : grid_row_heights(items, layout, content.w)) {
    // The iterator carries on from row to row, and its end check lets the last row be short.
    for (int column = 0; column < layout.columns && item != items.end(); ++column, ++item) {
      const float x = content.x + static_cast<float>(column) * (width + layout.gap);
      place_in(**item, {x, y, width, height}, layout.align_x, layout.align_y);
    }
    y += height + layout.gap;
  }
}

}  // namespace

float aligned(Align align, float spare) {
  if (align == Align::kCentre) return spare / 2;
  return align == Align::kEnd ? spare : 0;
}

float width_of_children(const Widget& parent) {
  const Layout& layout = parent.layout();
  const Lengths widths = measured(measured_by(parent), [](Widget& item) { return item.natural_width(); });
  if (layout.flow == Flow::kRow) return with_gaps(widths, layout.gap);
  // The reverse of cell_width: a longest item of 100 with gap 10 and 3 columns needs 320. With one
  // column the gap cancels out.
  return (longest(widths) + layout.gap) * static_cast<float>(layout.columns) - layout.gap;
}

float height_of_children(const Widget& parent, float width) {
  const Layout& layout = parent.layout();
  const Items items = measured_by(parent);
  switch (layout.flow) {
    case Flow::kStack: return longest(natural_heights(items, layout.align_x, width));
    case Flow::kColumn: return with_gaps(natural_heights(items, layout.align_x, width), layout.gap);
    case Flow::kGrid: return with_gaps(grid_row_heights(items, layout, width), layout.gap);
    case Flow::kRow: break;
  }
  // The widths must be shared out first, since an item squeezed by its neighbours may need more
  // height than at its natural width.
  const Lengths widths = row_widths(items, layout.gap, width);
  float height = 0;
  for (std::size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i]->height_for(widths[i]));
  return height;
}

void place_children(const Widget& parent, const Rect& content) {
  const Layout& layout = parent.layout();
  const Items items = in_flow(parent);
  switch (layout.flow) {
    case Flow::kRow: place_row(items, layout, content); break;
    case Flow::kColumn: place_column(items, layout, content); break;
    case Flow::kGrid: place_grid(items, layout, content); break;
    case Flow::kStack:
      for (Widget* item : items) place_in(*item, content, layout.align_x, layout.align_y);
      break;
  }
  // Floating children get the parent's full size, not the content rectangle, and fill it unless
  // they set their own size or alignment.
  const Rect whole{0, 0, parent.size().x, parent.size().y};
  for (const auto& child : parent.children())
    if (child->visible() && child->layout().floating)
      place_in(*child, whole, Align::kStretch, Align::kStretch);
}

}  // namespace ui
