#include "scenes/kit/node.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace kit {
namespace {

template <class Item>
void append(std::vector<Item>& to, const std::vector<Item>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

void show_text(ui::Widget& widget, std::string_view text) {
  if (auto* label = dynamic_cast<ui::Text*>(&widget)) label->set(text);
  if (auto* image = dynamic_cast<ui::Image*>(&widget)) image->set_picture(text);
}

}  // namespace

Content Content::saying(std::string_view at_first) const {
  Content copy = *this;
  copy.text = at_first;
  return copy;
}

Content Content::also(const Content& other) const {
  Content both = *this;
  append(both.ids, other.ids);
  append(both.fields, other.fields);
  if (!other.name.empty()) both.name = other.name;
  if (other.source) both.source = other.source;
  return both;
}

Content Content::called(std::string_view id) const {
  Content copy = *this;
  copy.ids.emplace(copy.ids.begin(), id);
  return copy;
}

Content field_content(Content::Field field, std::string_view spelling) {
  Content content;
  content.fields.push_back(field);
  const engine::Component* holder = engine::scene().holder_of(field.address);
  const std::string_view name = spelling.substr(spelling.find('.') + 1);
  content.ids.push_back(holder ? engine::cat(engine::class_name(typeid(*holder)), ".", name)
                               : std::string(name));
  return content;
}

Content named(std::string_view name) {
  Content content;
  content.name = name;
  return content;
}

Content live(std::function<std::string()> source) {
  Content content;
  content.source = std::move(source);
  return content;
}

Action Action::suffixed(std::string_view suffix) const {
  Action copy = *this;
  copy.ids.insert(copy.ids.begin(), engine::cat(ids.at(0), ".", suffix));
  return copy;
}

Action Action::operator+(const Action& next) const {
  Action both = *this;
  append(both.ids, next.ids);
  append(both.steps, next.steps);
  return both;
}

Action handler_action(const std::type_info& component, std::string_view handler, std::function<void()> call) {
  return action(engine::cat(engine::class_name(component), ".", handler), std::move(call));
}

Action action(std::string_view id, std::function<void()> call) {
  return {{std::string(id)}, {std::move(call)}};
}

Node& Node::as(const Content& content) {
  for (const Content::Field& field : content.fields) field.store(field.address, *widget_);
  widget_->ids.insert(widget_->ids.begin(), content.ids.begin(), content.ids.end());
  if (!content.name.empty()) widget_->name = content.name;
  if (!content.text.empty()) show_text(*widget_, content.text);
  if (content.source) watch([source = content.source](ui::Widget& widget) { show_text(widget, source()); });
  return *this;
}

Node& Node::id(std::string_view id) { return as(Content().called(id)); }

Node& Node::add(const Node& child) {
  widget_->add(child.widget_);
  return *this;
}

Node& Node::handle(ui::Event& event, const Action& action) {
  append(widget_->ids, action.ids);
  for (const auto& step : action.steps) event.add(step);
  return *this;
}

Node& Node::on(const Action& action) {
  if (auto* toggle = dynamic_cast<ui::Toggle*>(widget_.get())) return handle(toggle->on_change, action);
  if (auto* slider = dynamic_cast<ui::Slider*>(widget_.get())) return handle(slider->on_change, action);
  if (auto* field = dynamic_cast<ui::InputField*>(widget_.get())) return handle(field->on_change, action);
  return on_tap(action);
}

Node& Node::on_tap(const Action& action) { return handle(widget_->as<ui::Button>().on_click, action); }

Node& Node::on_press(const Action& press, const Action& release) {
  auto& button = widget_->as<ui::Button>();
  return handle(button.on_press, press).handle(button.on_release, release);
}

Node& Node::width(float units) {
  widget_->edit_layout().width = units;
  return *this;
}

Node& Node::height(float units) {
  widget_->edit_layout().height = units;
  return *this;
}

Node& Node::min_width(float units) {
  widget_->edit_layout().min_width = units;
  return *this;
}

Node& Node::min_height(float units) {
  widget_->edit_layout().min_height = units;
  return *this;
}

Node& Node::grow(float share) {
  widget_->edit_layout().grow = share;
  return *this;
}

Node& Node::at(ui::Align x, ui::Align y) {
  widget_->edit_layout().self_x = x;
  widget_->edit_layout().self_y = y;
  return *this;
}

Node& Node::floating(ui::Align x, ui::Align y, ui::Vec2 offset) {
  widget_->edit_layout().floating = true;
  widget_->set_offset(offset);
  return at(x, y);
}

Node& Node::gap(float units) {
  widget_->edit_layout().gap = units;
  return *this;
}

Node& Node::pad(const ui::Insets& sides) {
  widget_->edit_layout().padding = sides;
  return *this;
}

Node& Node::align(ui::Align x, ui::Align y) {
  widget_->edit_layout().align_x = x;
  widget_->edit_layout().align_y = y;
  return *this;
}

Node& Node::one_of() {
  widget_->for_each([group = std::make_shared<ui::ToggleGroup>()](ui::Widget& widget) {
    if (auto* toggle = dynamic_cast<ui::Toggle*>(&widget); toggle && !toggle->is_grouped())
      toggle->join(group);
  });
  return *this;
}

Node& Node::look(const ui::Look& look) {
  widget_->set_look(look);
  return *this;
}

Node& Node::fill(ui::Color colour) {
  ui::Look filled = widget_->look();
  filled.fill = colour;
  return look(filled);
}

Node& Node::each_text(const std::function<void(ui::Text&)>& restyle) {
  widget_->for_each([&](ui::Widget& widget) {
    if (auto* text = dynamic_cast<ui::Text*>(&widget)) restyle(*text);
  });
  return *this;
}

Node& Node::colour(ui::Color colour) {
  return each_text([&](ui::Text& text) { text.set_colour(colour); });
}

Node& Node::font(float size) {
  return each_text([&](ui::Text& text) { text.edit_style().font.size = size; });
}

Node& Node::bold() {
  return each_text([](ui::Text& text) { text.edit_style().font.bold = true; });
}

Node& Node::figures() {
  return each_text([](ui::Text& text) { text.edit_style().figure = true; });
}

Node& Node::text_align(ui::Align align) {
  return each_text([&](ui::Text& text) { text.edit_style().align = align; });
}

Node& Node::hidden() {
  widget_->hide();
  return *this;
}

Node& Node::disabled() {
  widget_->as<ui::Control>().set_interactable(false);
  return *this;
}

Node& Node::switched_on() {
  widget_->as<ui::Toggle>().set_on_quietly(true);
  return *this;
}

Node& Node::blocking() {
  widget_->blocks = true;
  return *this;
}

Node& Node::shown_if(std::function<bool()> condition) {
  return watch([condition = std::move(condition)](ui::Widget& widget) { widget.set_visible(condition()); });
}

Node& Node::enabled_if(std::function<bool()> condition) {
  return watch([condition = std::move(condition)](ui::Widget& widget) {
    widget.as<ui::Control>().set_interactable(condition());
  });
}

Node& Node::watch(std::function<void(ui::Widget&)> watcher) {
  widget_->watchers.push_back(std::move(watcher));
  return *this;
}

}  // namespace kit
