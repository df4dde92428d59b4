#pragma once

#include "life_online/category_tabs.h"

/// The backpack: a list of the bought items for each category.
class BeiBaoQieHuan : public StaticScript<BeiBaoQieHuan>, public CategoryTabs {
 public:
  void Open_DaojuPanel();
  void Beibaoqiehuan();                        ///< A tab changed.
  void DaojuShuaxin(std::string_view FENLEI);  ///< Lists a category.

  ui::Widget* Beibao_Panel = nullptr;
  ui::Rows* SlotList = nullptr;
  ui::Toggle* Daoju = nullptr;  ///< The first tab, which no item belongs to.
  ui::Text* Daoju_Text = nullptr;
};

/// The backpack's rows and its use dialog. A placed item takes its slot's place in the room and its effect.
class BeiBaoDaojushiyongButton : public StaticScript<BeiBaoDaojushiyongButton> {
 public:
  void Dianjizhegedaoju(int Order);  ///< Opens the dialog for an item.
  void Quedingshiyong();             ///< Places it.

  ui::Widget* ShiyongQuerenPanel = nullptr;
  ui::Image* item_picture = nullptr;
  ui::Text* item_name = nullptr;

 private:
  void BianhaoMain(int num);  ///< Takes every item of a slot out of use.
};
