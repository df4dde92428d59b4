#include "scenes/kit/controls.h"

#include "scenes/kit/pieces.h"

namespace kit {
namespace {

constexpr float kDepth = 7;
constexpr ui::Color kChosen = ui::Color::hex(0xFFF0D6);

Node raised(const Nodes& children, const Action& action, ui::Color colour) {
  auto widget = std::make_shared<ui::Button>();
  widget->depth = kDepth;
  return container(std::move(widget), ui::Flow::kRow, children)
      .gap(6)
      .align(kCentre, kCentre)
      .pad({18, 4, 18, kDepth})
      .look(outlined(colour, 20))
      .on(action);
}

Node toggle_with(const ui::Look& on_look, const Content& held, const Nodes& children,
                 const Action& on_change) {
  auto widget = std::make_shared<ui::Toggle>();
  widget->on_look = on_look;
  return container(std::move(widget), ui::Flow::kColumn, children)
      .align(kStretch, kCentre)
      .on(on_change)
      .as(held);
}

bool stands_in_toggle_that_is_on(const ui::Widget& widget) {
  for (const ui::Widget* outer = widget.parent(); outer; outer = outer->parent())
    if (const auto* toggle = dynamic_cast<const ui::Toggle*>(outer)) return toggle->is_on();
  return false;
}

}  // namespace

Node button(const Content& text, const Action& action, ui::Color colour) {
  return raised({strong(text).font(28).colour(ui::kWhite).centred()}, action, colour).min_height(92);
}

Node primary(const Content& text, const Action& action) { return button(text, action, kOrange); }
Node plain(const Content& text, const Action& action) { return button(text, action, kCard).colour(kInk); }
Node green(const Content& text, const Action& action) { return button(text, action, kGreen); }
Node blue(const Content& text, const Action& action) { return button(text, action, kBlue); }
Node danger(const Content& text, const Action& action) { return button(text, action, kRed); }

Node advert(const Content& text, const Action& action) {
  return raised({label("▶"), strong(text).font(28)}, action, kPurple).colour(ui::kWhite).min_height(92);
}

Node small(Node raised) { return raised.font(24).min_height(70).min_width(120); }

Node button_row(const Nodes& buttons) { return even_row(buttons); }

Node tap_area(const Nodes& children, const Action& action) {
  return container(std::make_shared<ui::Button>(), ui::Flow::kColumn, children)
      .align(kStretch, kCentre)
      .on(action);
}

Node card_button(const Nodes& children, const Action& action) {
  return tap_area(children, action).gap(6).pad(20, 14).min_height(80).look({ui::kWhite, kSand, 3, 20});
}

Node icon_button(const Content& path, const Action& action) {
  return raised({picture(path, 36, 36)}, action, kCard).pad({0, 2, 0, kDepth}).size(68, 72);
}

Node tile(const Node& picture, const Content& text, const Action& action) {
  return tap_area({picture, strong(text).font(kSmallText).centred()}, action)
      .gap(0)
      .pad({8, 10, 8, 6})
      .min_width(84)
      .look(outlined(kPaper, 20));
}

Node tile(std::string_view icon_name, const Content& text, const Action& action) {
  return tile(icon(icon_name, 48), text, action);
}

Node choice_row(const Content& what, const Content& chosen, const Content& remark, const Action& action) {
  return card_button({row({caption(what).font(24).min_width(84), strong(chosen).font(28).grow(),
                           caption(remark), icon("chevron", 32)})},
                     action)
      .min_height(88);
}

Node option(const Content& toggle, const Nodes& children, const Action& on_change) {
  return toggle_with({kChosen, kOrange, 6, 20}, toggle, children, on_change)
      .gap(6)
      .pad(18, 14)
      .min_height(80)
      .look({ui::kWhite, kSand, 3, 20});
}

Node selectable(const Content& toggle, const Node& inside, const Action& on_change) {
  return toggle_with(flat(kOrange, 28), toggle, {inside}, on_change).pad(7);
}

Node tick_box() {
  const Node tick = stack({icon("check", 32)}).look(outlined(kGreen, 12)).watch([](ui::Widget& widget) {
    widget.set_visible(stands_in_toggle_that_is_on(widget));
  });
  return stack({tick}).size(44, 44).look(outlined(ui::kWhite, 12));
}

Node tab(const Content& text, const Content& toggle, const Action& on_change) {
  const Node word = strong(text).centred();
  Node node = toggle_with(flat(kWood, 32), toggle, {word}, on_change).height(kTouchTarget).pad(8, 0);
  auto& widget = node.widget()->as<ui::Toggle>();
  widget.on_restyle.add([&widget, &shown = word.widget()->as<ui::Text>()] {
    shown.set_colour(widget.is_on() ? ui::kWhite : kInk);
  });
  return node;
}

Node tabs(const Nodes& each) {
  Node(each.at(0)).switched_on();
  return even_row(each).gap(0).pad(4).look(flat(kCard, 36)).one_of();
}

Node page_of(const Node& tab, Node page) {
  return page.shown_if([&toggle = tab.widget()->as<ui::Toggle>()] { return toggle.is_on(); });
}

Node slider(const Content& held, float min, float max, const Action& on_change) {
  auto widget = std::make_shared<ui::Slider>();
  widget->style = {.track = {kSand, kInk, 3, 11},
                   .filled = {kOrange, kInk, 3, 11},
                   .knob = outlined(ui::kWhite, 25),
                   .track_height = 22,
                   .knob_size = 50};
  widget->set_range(min, max);
  return Node(std::move(widget)).height(kTouchTarget).min_width(160).on(on_change).as(held);
}

Node slider_row(const Content& what, const Content& figure, const Node& control) {
  return column({row({strong(what), strong(figure).font(28).flush_right().grow()}), control}).gap(0);
}

Node input(const Content& held, std::string_view placeholder, int max_characters) {
  auto widget = std::make_shared<ui::InputField>();
  widget->placeholder = placeholder;
  widget->max_characters = static_cast<std::size_t>(max_characters);
  widget->font = {28, true};
  widget->colour = kInk;
  widget->focused_look = {ui::kWhite, kOrange, kOutline, 18};
  return Node(std::move(widget))
      .height(80)
      .min_width(100)
      .pad(20, 0)
      .look({ui::kWhite, kWood, 3, 18})
      .as(held);
}

}  // namespace kit
