/*
 * Builds the display pieces of the screens as Nodes around ui widgets. Nearly all of them go
 * through container, which sets the flow and adds the children; row, column, grid and stack fix
 * the flow, and the larger pieces are chained from these. A setter later in a chain replaces what
 * an inner piece set, so card's gap and padding are only defaults for its callers. Most work is
 * done while a screen is built, but rows stores a template that makes its rows later, and the
 * conditions given to shown_if also run later.
 */
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

Node panel(ui::Flow flow, const Nodes& children) {
  return container(std::make_shared<ui::Widget>(), flow, children);
}

Node image(const Content& content) { return Node(std::make_shared<ui::Image>()).as(content); }

}  // namespace

Node container(std::shared_ptr<ui::Widget> widget, ui::Flow flow, const Nodes& children) {
  widget->edit_layout().flow = flow;
  Node node(std::move(widget));
  for (const Node& child : children) node.add(child);
  // Children of a stack lie over each other, so a gap has no meaning there. Every other flow
  // starts with kGap, and a later gap() overrides it.
  return node.gap(flow == ui::Flow::kStack ? 0 : kGap);
}

Node row(const Nodes& children) { return panel(ui::Flow::kRow, children).align(kStart, kCentre); }

Node even_row(const Nodes& children) {
  // The list is const, so each child is copied to call grow on it. This counts on copies of a Node
  // sharing one widget.
  for (Node child : children) child.grow();
  return panel(ui::Flow::kRow, children);
}

Node column(const Nodes& children) { return panel(ui::Flow::kColumn, children); }

Node grid(int columns, const Nodes& children) {
  Node node = panel(ui::Flow::kGrid, children);
  node.widget()->edit_layout().columns = columns;
  return node;
}

Node stack(const Nodes& children) { return panel(ui::Flow::kStack, children); }

Node room_for(const Nodes& children) {
  Node node = stack(children);
  node.widget()->edit_layout().holds_hidden = true;
  return node;
}

Node scroll(const Nodes& children) {
  auto view = std::make_shared<ui::ScrollView>();
  view->thumb = flat(kSand, 3);
  return container(std::move(view), ui::Flow::kColumn, children).grow();
}

Node spacer() { return stack({}).grow(); }

Node label(const Content& text) {
  return Node(std::make_shared<ui::Text>()).as(text).font(kBodyText).colour(kInk);
}
Node strong(const Content& text) { return label(text).bold(); }
Node heading(const Content& text) { return strong(text).font(kLargeText); }
Node big_figure(const Content& text) { return strong(text).font(kHugeText); }
Node caption(const Content& text) { return label(text).font(kSmallText).colour(kFaintInk); }
// Built on paragraph and not on caption, so that it wraps; size and colour are the same as a
// caption's.
Node note(const Content& text) { return paragraph(text).font(kSmallText).colour(kFaintInk); }

Node paragraph(const Content& text) {
  Node node = label(text);
  node.widget()->as<ui::Text>().edit_style().wraps = true;
  return node;
}

Node figure_row(const Content& what, const Content& figure) {
  return row({caption(what).font(24), strong(figure).flush_right().grow()});
}

Node figure_row(std::string_view icon_name, const Content& what, const Content& figure) {
  // The inner row has to grow as well as the figure in it, otherwise there is no spare width in
  // which the figure can move to the right edge.
  return row({icon(icon_name, 36), figure_row(what, figure).grow()}).gap(10);
}

Node figure_tile(const Content& what, const Content& figure) {
  return card({heading(figure), caption(what)}).gap(0).pad(10, 12).centred();
}

Node badge(const Content& text, ui::Color colour) {
  return strong(text).font(kSmallText).colour(ui::kWhite).centred().pad(12, 2).look(flat(colour, 17));
}

Node picture(const Content& path, float width, float height) { return image(path).size(width, height); }

Node icon(std::string_view name, float size) { return picture(engine::cat("Icon/", name), size, size); }

Node framed(const Content& path, float size, ui::Color background) {
  constexpr float kRadius = 18;
  // For a size of 170 the picture is 170 - 2 * 4 = 162 on each side, which leaves room for the
  // outline. The outline is a separate clear child after the picture, so the picture does not
  // cover it.
  return stack({picture(path, size - 2 * kOutline, size - 2 * kOutline),
                stack({}).look(outlined(ui::kClear, kRadius))})
      .size(size, size)
      .look(flat(background, kRadius));
}

Node bar(const Content& fill, ui::Color colour) {
  // The content is bound to the inner image and not to the stack, because that image is what gets
  // filled; it starts at 0. The trough is 26 high with a radius of 13, half its height, so its
  // ends are round. Padding of 4 on both sides leaves 18 for the filling.
  Node filled = image(fill).look(flat(colour, 10));
  filled.widget()->as<ui::Image>().set_fill(0);
  return stack({filled}).height(26).pad(kOutline).look({kSand, kInk, 3, 13});
}

Node pill(std::string_view icon_name, const Content& figure) {
  return row({icon(icon_name, 38),
              strong(figure).font(kSmallText).centred().figures().grow().at(kStretch, kStretch)})
      .gap(2)
      .pad({8, 0, 10, 0})
      .height(56)
      .look(flat(kCard, 28));
}

Node card(const Nodes& children) { return column(children).gap(10).pad(20, 16).look(flat(kCard, 20)); }
Node white_card(const Nodes& children) { return card(children).look({ui::kWhite, kSand, 3, 20}); }
Node dark_card(const Nodes& children) { return card(children).fill(kDark); }

Node cover(const Content& panel, const Content& reason) {
  // The parameter panel hides the helper of that name in here. It is bound to the finished row, so
  // showing or hiding it takes the lock, the reason and the blocking together.
  return row({icon("lock"), strong(reason).colour(ui::kWhite)})
      .align(kCentre, kCentre)
      .pad(16, 0)
      .look(flat(kDark, 20))
      .floating(kStretch, kStretch)
      .blocking()
      .as(panel);
}

Node staff_card(bool with_salary) {
  // The strings in named() are names for the parts, not texts to show. The salary line must be
  // added before the lines go into the background below.
  Node lines = column({
      row({heading(named("姓名")).grow(), strong(named("等级"))}),
      label(named("能力值")),
  });
  if (with_salary) lines.add(label(named("期望薪资")));
  Node background =
      image(named("说明"))
          .add(row({framed(named("员工图像"), 140), lines.gap(4).grow()}).gap(22).pad({18, 16, 26, 16}));
  background.widget()->as<ui::Image>().fit = ui::Image::Fit::kStretch;
  return stack({background});
}

Node empty_note(std::string_view text) {
  return column({icon("empty", 72), note(text).font(kBodyText).centred()}).pad(24);
}

Node rows(const Content& list, std::string_view when_empty, std::function<Node(int order)> make_row,
          ListStyle style) {
  const auto widget = std::make_shared<ui::Rows>();
  widget->edit_layout().columns = style.columns;
  // The group is made once, outside the row function, so that all rows of this list join the same
  // one. With one_of set, make_row must return a Node whose widget is a ui::Toggle, because the
  // cast below relies on it.
  widget->row_template = [make_row = std::move(make_row),
                          group = style.one_of ? std::make_shared<ui::ToggleGroup>() : nullptr](int order) {
    const Node made = make_row(order);
    if (group) made.widget()->as<ui::Toggle>().join(group);
    return made.widget();
  };
  Node listed =
      container(widget, style.columns > 1 ? ui::Flow::kGrid : ui::Flow::kColumn, {}).gap(12).as(list);
  if (when_empty.empty()) return listed;
  // The condition holds a plain reference to the list. It stays valid because the stack below
  // keeps the list beside the note; taking the list out of that stack would break this.
  const Node nothing = empty_note(when_empty).shown_if([&shown = *widget] { return shown.count() == 0; });
  return stack({listed, nothing});
}

}  // namespace kit
