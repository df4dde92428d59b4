#pragma once

#include "business/factory/editions.h"

/// Synthesis: turns every complete set of parts into a cartridge of an edition.
class GameHecheng : public StaticScript<GameHecheng> {
 public:
  void BiaozhunbanPanel() { Fill(0); }
  void HuangjinPanel() { Fill(1); }
  void DiancangbanPanel() { Fill(2); }
  void BiaozhunbanHechengButton() { Synthesise(0); }
  void HuangjinHechengButton() { Synthesise(1); }
  void DiancangHechengButton() { Synthesise(2); }

  /// An edition's page: the stock of each of its parts, and the number of sets.
  struct Page {
    std::array<ui::Text*, kCartridgeParts.size()> stocks{};
    ui::Text* sets = nullptr;
  };

  std::array<Page, kEditions.size()> pages;

 private:
  void Fill(int edition_index);
  void Synthesise(int edition_index);

  double BiaozhunbanKehechengshuliang = 0;  ///< The sets on the page shown last.
};

/// The tabs of the factory's processing: three editions and three lines.
class Gamejiagong_Toggle : public StaticScript<Gamejiagong_Toggle> {
 public:
  void OpenGamejianggong();
  void biaozhunbanButton();
  void huangjinbanButton();
  void diancangbanButton();
  void xinpianButton();
  void bianchengqiButton();
  void kadaiButton();

  ui::Toggle* Biaozhunban = nullptr;
  ui::Widget* biaozhunban_Panel = nullptr;
  ui::Widget* huangjinban_Panel = nullptr;
  ui::Widget* diancangban_Panel = nullptr;
  ui::Widget* xinpian_Panel = nullptr;
  ui::Widget* bianchengqi_Panel = nullptr;
  ui::Widget* kadai_Panel = nullptr;

 private:
  /// Shows a page, and has its component fill it.
  template <class Owner>
  void ShowTab(const ui::Widget* page, void (Owner::*fill)());
};
