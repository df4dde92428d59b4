#pragma once

// The pieces that only show something: layouts, texts, pictures, cards and lists.

#include "scenes/kit/node.h"

namespace kit {

/// A new widget of any kind, with its children in a flow.
Node container(std::shared_ptr<ui::Widget> widget, ui::Flow flow, const Nodes& children);

// Layouts.
Node row(const Nodes& children);       ///< Side by side, centred on one line.
Node even_row(const Nodes& children);  ///< Side by side, all equally wide and high.
Node column(const Nodes& children);
Node grid(int columns, const Nodes& children);
Node stack(const Nodes& children);  ///< On top of each other.
/// One place for what is shown in turn, as large as the largest of it, shown or hidden: a dialog's pages, or
/// a line that comes and goes. Switching them moves nothing around it.
Node room_for(const Nodes& children);
Node scroll(const Nodes& children);  ///< A column that scrolls when its dialog has no more room.
Node spacer();                       ///< Takes the room that is left.

// Texts. All but a paragraph stay on one line, and shrink to fit.
Node label(const Content& text);
Node strong(const Content& text);
Node heading(const Content& text);
Node big_figure(const Content& text);
Node caption(const Content& text);
Node paragraph(const Content& text);
Node note(const Content& text);  ///< A small, faint paragraph.
/// A caption on the left and its figure on the right.
Node figure_row(const Content& what, const Content& figure);
/// The same behind an icon.
Node figure_row(std::string_view icon_name, const Content& what, const Content& figure);
/// A figure above its caption, on a card.
Node figure_tile(const Content& what, const Content& figure);
/// A small white word on a colour.
Node badge(const Content& text, ui::Color colour);

// Pictures.
Node picture(const Content& path, float width, float height);
Node icon(std::string_view name, float size = 40);  ///< From the folder "Icon".
/// A picture in an outlined frame.
Node framed(const Content& path, float size, ui::Color background = kPaper);
/// A bar that the rules fill; `fill` gets its `ui::Image`.
Node bar(const Content& fill, ui::Color colour = kGreen);
/// An icon and a figure on a rounded strip, which shrinks to fit it.
Node pill(std::string_view icon_name, const Content& figure);

// Cards: columns on a background.
Node card(const Nodes& children);
Node white_card(const Nodes& children);
Node dark_card(const Nodes& children);  ///< Its texts need a light colour.
/// Lies over its parent, says why that is closed, and blocks it.
Node cover(const Content& panel, const Content& reason);
/// An employee's card, for `fill_staff_card`.
Node staff_card(bool with_salary = true);

/// Says that a list has nothing in it.
Node empty_note(std::string_view text);

struct ListStyle {
  int columns = 1;
  bool one_of = false;  ///< The rows are toggles of one group.
};

/// A list of rows that the rules add; `list` gets its `ui::Rows`. While it has none, it says `when_empty`.
Node rows(const Content& list, std::string_view when_empty, std::function<Node(int order)> make_row,
          ListStyle style = {});

}  // namespace kit
