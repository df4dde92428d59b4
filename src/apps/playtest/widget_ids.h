#pragma once

#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace playtest {

/// A widget that is shown, scrolled away or not.
struct Shown {
  ui::Widget* widget;
  std::string id;          ///< Unique among those shown.
  std::string row_suffix;  ///< "[n]" inside row n of a list.

  /// Whether this is its id, or another of its names: a second field that holds it, or its handler.
  bool answers_to(std::string_view name) const;
};

/// Everything shown under `root`, from the bottom up. A widget without an id of its own is called after the
/// nearest one above it that has one.
std::vector<Shown> list_shown(ui::Widget& root);

/// The one whose id this is, else the only one that answers to it, else none. A name that several answer to
/// throws, with their ids: a test must say which it means.
const Shown* named(const std::vector<Shown>& shown, std::string_view name);

}  // namespace playtest
