/*
 * Ties six shared categories to their toggles and labels in one table of member pointers, and
 * answers from it whether a category is a furnishing and which tab is on. The caller hands in its
 * own first tab, which goes through the same lambda as the table's tabs.
 */
#include "life_online/category_tabs.h"

#include <array>

namespace {

struct Tab {
  std::string_view category;
  ui::Toggle* CategoryTabs::*toggle;
  ui::Text* CategoryTabs::*label;
};

constexpr std::array kTabs{
    Tab{"电脑", &CategoryTabs::diannao, &CategoryTabs::diannao_Text},
    Tab{"家具", &CategoryTabs::jiaju, &CategoryTabs::jiaju_Text},
    Tab{"家电", &CategoryTabs::jiadian, &CategoryTabs::Jiadian_Text},
    Tab{"电子", &CategoryTabs::dianzi, &CategoryTabs::Dianzi_Text},
    Tab{"植物", &CategoryTabs::zhiwu, &CategoryTabs::Zhiwu_Text},
    Tab{"房屋", &CategoryTabs::fangwu, &CategoryTabs::Fangwu_Text},
};

}  // namespace

bool CategoryTabs::IsFurnishing(std::string_view category) {
  return std::ranges::count(kTabs, category, &Tab::category) > 0;
}

std::string_view CategoryTabs::ShowChosenTab(std::string_view first_category, const ui::Toggle& first,
                                             ui::Text& first_label) const {
  std::string_view chosen;
  const auto show = [&](std::string_view category, const ui::Toggle& toggle, ui::Text& label) {
    label.set_colour(toggle.is_on() ? ui::kWhite : ui::kBlack);
    // With several toggles on, the last in table order wins; with none on, the result stays empty.
    if (toggle.is_on()) chosen = category;
  };
  show(first_category, first, first_label);
  for (const Tab& tab : kTabs) show(tab.category, *(this->*tab.toggle), *(this->*tab.label));
  return chosen;
}
