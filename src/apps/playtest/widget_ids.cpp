/*
 * Gives the visible widgets of a tree ids that a test can name, and finds widgets by them.
 * `Lister` walks depth first, handing down the nearest owner's id and the row suffix; `named` then
 * searches the finished list.
 */
#include "apps/playtest/widget_ids.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine/format.h"
#include "platform/ui/rows.h"

namespace playtest {
namespace {

using engine::cat;

struct Lister {
  void visit_children(ui::Widget& parent, const std::string& owner, const std::string& suffix) {
    const bool is_list = dynamic_cast<ui::Rows*>(&parent) != nullptr;
    for (int position = 0; const auto& child : parent.children()) {
      // Hidden rows are counted too, so hiding row 0 doesn't renumber row 1.
      visit(*child, owner, is_list ? cat(suffix, "[", position, "]") : suffix, is_list);
      ++position;
    }
  }

  void visit(ui::Widget& widget, const std::string& owner, const std::string& suffix, bool is_row) {
    if (!widget.visible() || widget.scale() == 0) return;
    const std::string_view role = !widget.name.empty() ? std::string_view(widget.name)
                                  : is_row             ? "row"
                                                       : widget.kind();
    const std::string id = widget.ids.empty() ? cat(owner, ".", role) : widget.ids.front();
    const int taken = ++uses[id + suffix];
    // In row 0 of a list with the id "shop", an unnamed row becomes "shop.row[0]", a child named
    // "price" becomes "shop.price[0]" and a second such child "shop.price#2[0]".
    shown.push_back({&widget, taken == 1 ? id + suffix : cat(id, "#", taken, suffix), suffix});
    // What is inside a row goes by the name of its list.
    visit_children(widget, widget.ids.empty() || is_row ? owner : id, suffix);
  }

  std::vector<Shown> shown;
  std::unordered_map<std::string, int> uses;
};

}  // namespace

bool Shown::answers_to(std::string_view name) const {
  if (name == id) return true;
  // Outside lists the suffix is empty and any name passes. In row 1, "buy[1]" is cut to "buy"
  // before the widget's ids are searched.
  if (!name.ends_with(row_suffix)) return false;
  name.remove_suffix(row_suffix.size());
  return std::ranges::find(widget->ids, name) != widget->ids.end();
}

std::vector<Shown> list_shown(ui::Widget& root) {
  Lister lister;
  lister.visit_children(root, "screen", "");
  return std::move(lister.shown);
}

const Shown* named(const std::vector<Shown>& shown, std::string_view name) {
  // An exact id wins, so "buy" means the first even where "buy#2" answers to it too. The result
  // points into `shown`, which must outlive it.
  if (const auto exact = std::ranges::find(shown, name, &Shown::id); exact != shown.end()) return &*exact;
  std::vector<const Shown*> found;
  for (const Shown& each : shown)
    if (each.answers_to(name)) found.push_back(&each);
  if (found.size() <= 1) return found.empty() ? nullptr : found.front();
  std::string ids;
  for (const Shown* each : found) ids += cat(ids.empty() ? "" : ", ", each->id);
  throw std::invalid_argument(cat(name, " names several widgets: ", ids));
}

}  // namespace playtest
