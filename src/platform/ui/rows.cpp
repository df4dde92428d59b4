/*
 * Adds rows made by the template and clears from the back, which ends only because destroying a
 * row removes it from the children.
 */
#include "platform/ui/rows.h"

#include "platform/engine/list.h"

namespace ui {

Widget& Rows::add_row(int order) { return add(row_template(order)); }

void Rows::clear() {
  while (!children().empty()) children().back()->destroy();
}

Widget& Rows::row(int position) const { return *engine::at(children(), position); }

}  // namespace ui
