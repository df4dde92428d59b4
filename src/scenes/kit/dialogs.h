#pragma once

// The layers of a scene, the dialogs that open on them, and the buttons that switch panels.

#include <optional>

#include "core/panel_switch.h"
#include "scenes/kit/node.h"

namespace kit {

/// From the bottom up.
enum class Layer {
  kHome,
  kDialogs,
  kAlerts,  ///< The dialogs that pause the world.
  kToast,
  kServices,
};

/// Sets the layers up, and takes every widget off the stage when the scene ends. Call it first.
void set_up_layers();

void add_to(Layer layer, const Node& node);

/// Whether anything on a layer is shown.
bool is_in_use(Layer layer);

/// The band at the top of the screen where a toast over a dialog lies, room for two lines. No dialog reaches
/// into it, so that a toast never hides a title or a button.
inline constexpr float kToastBandTop = 8;
inline constexpr float kToastBandBottom = 124;

/// The place of a panel that no component holds, by a plain English name: `opens(panel("city_map"))`.
ui::Widget*& panel(std::string_view name);
/// Puts a panel into that place.
Content into_panel(std::string_view name);

struct DialogStyle {
  Layer layer = Layer::kDialogs;
  bool tall = false;     ///< As high as the screen allows, so that it doesn't jump when its content changes.
  bool closable = true;  ///< Without a cross, it needs another way on.
  std::optional<Action> on_close = std::nullopt;  ///< What the cross does, in place of just hiding it.
};

/// Adds a hidden dialog, which dims and blocks what is under it. The one shown last lies on top.
Node dialog(const Content& title, const Content& held, const Nodes& body, const DialogStyle& style = {});

/// A dialog above the others, without a cross: the player must answer it.
Node alert(const Content& title, const Content& held, const Nodes& body);

/// Adds a hidden card to the foot of the home screen.
Node home_card(const Content& held, const Nodes& body);

/// A new copy of `OpenClose` for a button, whose references are then set. It lives as long as the scene,
/// so a row template must not make one.
OpenClose& panel_switch();

// The usual copies. Each plays the click.
Action opens(ui::Widget*& target);
Action closes(ui::Widget*& target);
Action swaps(ui::Widget*& opened, ui::Widget*& closed);

/// Makes a button bounce when it is clicked.
Node bouncing(Node button);

}  // namespace kit
