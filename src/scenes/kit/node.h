#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/ui/widgets.h"
#include "scenes/kit/theme.h"

namespace kit {

/// What a widget shows, and who writes it: a fixed text (for a picture, its path), `into(component.field)`,
/// `named(...)` or `live(...)`.
struct Content {
  Content() = default;
  Content(const char* fixed) : text(fixed) {}
  Content(std::string_view fixed) : text(fixed) {}
  Content(std::string fixed) : text(std::move(fixed)) {}

  /// What it shows until a rule writes it.
  Content saying(std::string_view at_first) const;
  /// Hands the widget to a second field as well, or names it too.
  Content also(const Content& other) const;
  /// The id that tests use, where the field's own spelling won't do.
  Content called(std::string_view id) const;

  /// A field of a component, and how to store a widget in it.
  struct Field {
    void* address;
    void (*store)(void* address, ui::Widget& widget);
  };

  std::string text;
  std::string name;
  std::vector<std::string> ids;
  std::vector<Field> fields;
  std::function<std::string()> source;
};

Content field_content(Content::Field field, std::string_view spelling);

template <class Kind>
Content field_content(Kind*& field, std::string_view spelling) {
  const auto store = [](void* address, ui::Widget& widget) {
    *static_cast<Kind**>(address) = &widget.as<Kind>();
  };
  return field_content(Content::Field{&field, store}, spelling);
}

/// Hands the widget to a component's field, and gives it the id "Class.field".
#define into(...) ::kit::field_content((__VA_ARGS__), #__VA_ARGS__)

/// A child of a row, which the rules find by this name.
Content named(std::string_view name);

/// A text or picture path that no rule writes: the screen reads it off the game whenever it is shown.
Content live(std::function<std::string()> source);

/// What a tap or a change does.
struct Action {
  /// Tells apart the widgets that share a handler: "Class.handler.suffix".
  Action suffixed(std::string_view suffix) const;
  /// This, and then the other.
  Action operator+(const Action& next) const;

  std::vector<std::string> ids;
  std::vector<std::function<void()>> steps;
};

Action handler_action(const std::type_info& component, std::string_view handler, std::function<void()> call);

/// Calls a component's handler, with any arguments copied now, and gives the widget the id "Class.handler".
#define ON(component, handler, ...)                            \
  ::kit::handler_action(typeid(decltype(component)), #handler, \
                        [=, &target = (component)] { target.handler(__VA_ARGS__); })

/// Something that only the screen does, under a plain English id.
Action action(std::string_view id, std::function<void()> call);

/// A widget being put together. Each modifier changes it and returns it, so that they chain.
class Node {
 public:
  explicit Node(std::shared_ptr<ui::Widget> widget) : widget_(std::move(widget)) {}

  const std::shared_ptr<ui::Widget>& widget() const { return widget_; }

  Node& as(const Content& content);
  Node& id(std::string_view id);
  Node& add(const Node& child);
  /// A button's click; a change of a toggle, slider or input field.
  Node& on(const Action& action);
  /// Every tap on a toggle, also on one that is on already.
  Node& on_tap(const Action& action);
  /// A finger landing on a button, and leaving it.
  Node& on_press(const Action& press, const Action& release);

  // Its size and place.
  Node& width(float units);
  Node& height(float units);
  Node& size(float across, float down) { return width(across).height(down); }
  Node& min_width(float units);
  Node& min_height(float units);
  /// Takes a share of the room that is left in its row or column.
  Node& grow(float share = 1);
  /// Where it stands in the room that it gets.
  Node& at(ui::Align x, ui::Align y);
  /// Lies over its parent, moved by `offset`, and takes no room.
  Node& floating(ui::Align x, ui::Align y, ui::Vec2 offset = {});

  // Its children.
  Node& gap(float units);
  Node& pad(float all) { return pad(all, all); }
  Node& pad(float across, float down) { return pad({across, down, across, down}); }
  Node& pad(const ui::Insets& sides);
  Node& align(ui::Align x, ui::Align y);
  /// Makes one group of the toggles in it that have none.
  Node& one_of();

  // Its look.
  Node& look(const ui::Look& look);
  Node& fill(ui::Color colour);
  /// These six restyle every text in it.
  Node& colour(ui::Color colour);
  Node& font(float size);
  Node& bold();
  Node& centred() { return text_align(ui::Align::kCentre); }
  Node& flush_right() { return text_align(ui::Align::kEnd); }
  /// For a box that may be too narrow for the largest figure that it can show: each text stays on one line
  /// and shrinks, and past the smallest readable size writes its numbers short ("21.4亿").
  Node& figures();

  // Its state.
  Node& hidden();
  Node& disabled();
  Node& switched_on();
  /// Touches don't reach what lies under it.
  Node& blocking();
  Node& shown_if(std::function<bool()> condition);
  Node& enabled_if(std::function<bool()> condition);
  Node& watch(std::function<void(ui::Widget&)> watcher);

 private:
  Node& text_align(ui::Align align);
  Node& each_text(const std::function<void(ui::Text&)>& restyle);
  Node& handle(ui::Event& event, const Action& action);

  std::shared_ptr<ui::Widget> widget_;
};

using Nodes = std::vector<Node>;

inline constexpr ui::Align kStart = ui::Align::kStart;
inline constexpr ui::Align kCentre = ui::Align::kCentre;
inline constexpr ui::Align kEnd = ui::Align::kEnd;
inline constexpr ui::Align kStretch = ui::Align::kStretch;

}  // namespace kit
