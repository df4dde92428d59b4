#pragma once

#include "platform/ui/widget.h"

namespace ui {

/// A list whose rows are made from a template. The screen gives the template; the rules add rows and fill
/// in their named children.
class Rows : public Widget {
 public:
  /// Makes a row that stands for entry `order` of whatever is listed.
  using Template = std::function<std::shared_ptr<Widget>(int order)>;

  Widget& add_row(int order = 0);
  void clear();

  int count() const { return static_cast<int>(children().size()); }
  /// The row at a position; throws when there is none.
  Widget& row(int position) const;

  Template row_template;
};

}  // namespace ui
