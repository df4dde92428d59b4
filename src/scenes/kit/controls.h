#pragma once

// The pieces that a finger works. `.as(into(...))` hands the control itself to a component.

#include "scenes/kit/node.h"

namespace kit {

// Raised buttons with a word on them.
Node button(const Content& text, const Action& action, ui::Color colour);
Node primary(const Content& text, const Action& action);  ///< Orange: the main thing to do.
Node plain(const Content& text, const Action& action);
Node green(const Content& text, const Action& action);
Node blue(const Content& text, const Action& action);
Node danger(const Content& text, const Action& action);
Node advert(const Content& text, const Action& action);  ///< Purple with ▶: plays an advert.
/// The same button, lower and as narrow as its word, to stand in a row.
Node small(Node raised);
/// Equally wide buttons side by side.
Node button_row(const Nodes& buttons);

/// A button with no look of its own.
Node tap_area(const Nodes& children, const Action& action);
/// A white card that is a button.
Node card_button(const Nodes& children, const Action& action);
/// A raised square with a picture.
Node icon_button(const Content& path, const Action& action);
/// An outlined square with an icon above a word.
Node tile(const Node& picture, const Content& text, const Action& action);
Node tile(std::string_view icon_name, const Content& text, const Action& action);
/// A line of a form that opens a chooser: caption, what is chosen, a remark and an arrow.
Node choice_row(const Content& what, const Content& chosen, const Content& remark, const Action& action);

/// A white card that is a toggle, framed in orange while on. Group options with `.one_of()`.
Node option(const Content& toggle, const Nodes& children, const Action& on_change = {});
/// A toggle with no look but the orange frame, around something that has its own.
Node selectable(const Content& toggle, const Node& inside, const Action& on_change = {});
/// A box that shows a tick while the toggle that it stands in is on.
Node tick_box();
/// One tab; its text is white while it is on.
Node tab(const Content& text, const Content& toggle, const Action& on_change = {});
/// Tabs of one group on a strip. The first is on at first.
Node tabs(const Nodes& each);
/// Shows `page` while a tab is on, for tabs that no rule switches.
Node page_of(const Node& tab, Node page);

/// A slider over whole numbers.
Node slider(const Content& held, float min, float max, const Action& on_change);
/// A caption and a figure above a slider.
Node slider_row(const Content& what, const Content& figure, const Node& control);

Node input(const Content& held, std::string_view placeholder, int max_characters = 16);

}  // namespace kit
