#pragma once

#include <initializer_list>

#include "platform/ui/widget.h"

/// Shows one of a tab strip's pages and hides the others.
inline void show_only(const ui::Widget* chosen, std::initializer_list<ui::Widget*> pages) {
  for (ui::Widget* page : pages) page->set_visible(page == chosen);
}
