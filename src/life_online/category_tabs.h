#pragma once

#include "core/script.h"

/// The tabs that the shop and the backpack share. Each of the two has a first tab of its own.
class CategoryTabs {
 public:
  /// Whether items of this category are placed in the room.
  static bool IsFurnishing(std::string_view category);

  ui::Toggle* diannao = nullptr;
  ui::Toggle* jiaju = nullptr;
  ui::Toggle* jiadian = nullptr;
  ui::Toggle* dianzi = nullptr;
  ui::Toggle* zhiwu = nullptr;
  ui::Toggle* fangwu = nullptr;
  ui::Text* diannao_Text = nullptr;
  ui::Text* jiaju_Text = nullptr;
  ui::Text* Jiadian_Text = nullptr;
  ui::Text* Dianzi_Text = nullptr;
  ui::Text* Zhiwu_Text = nullptr;
  ui::Text* Fangwu_Text = nullptr;

 protected:
  /// Colours the labels, and returns the category of the tab that is on.
  std::string_view ShowChosenTab(std::string_view first_category, const ui::Toggle& first,
                                 ui::Text& first_label) const;
};
