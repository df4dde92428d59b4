#pragma once

#include "core/script.h"

/// The tabs of the factory's equipment and materials.
class Shebeicailiao_Toggle : public StaticScript<Shebeicailiao_Toggle> {
 public:
  void Openshebeicailiao();
  void guagnkejiButton() { ShowTab(guangkejipanel); }
  void suliaobanButton() { ShowTab(suliaobanpanel); }
  void ChazuoButton() { ShowTab(chazuopanel); }
  void DianrongdianzuButton() { ShowTab(dianrongdianzupanel); }
  void WupinButton() { ShowTab(Wupinpanel); }

  ui::Toggle* guangkeji_Toggle = nullptr;
  ui::Widget* guangkejipanel = nullptr;       ///< The lithography machine,
  ui::Widget* suliaobanpanel = nullptr;       ///< plastic boards,
  ui::Widget* chazuopanel = nullptr;          ///< sockets,
  ui::Widget* dianrongdianzupanel = nullptr;  ///< capacitor-resistor sets,
  ui::Widget* Wupinpanel = nullptr;           ///< music collections and badges.

 private:
  void ShowTab(const ui::Widget* page);
};

/// Buys and upgrades the lithography machine, and buys materials.
class Shebeicailiaogoumai : public StaticScript<Shebeicailiaogoumai> {
 public:
  void GuangkejiGoumai();
  void GuangkejiShengji();
  void PanduanGuangkeji();  ///< Offers the purchase or the upgrade.

  // For each material: its purchase, and the preview that follows its slider.
  void SuliaobanGoumai() { Goumai_Main(0); }
  void SuliaobanSlider() { Preview(0); }
  void BiaozhunbanChazuoGoumai() { Goumai_Main(1); }
  void ChazuoBiaozhunbanSlider() { Preview(1); }
  void Dianrong_Putongban_Goumai() { Goumai_Main(2); }
  void Dianrong_Putongban_Slider() { Preview(2); }
  void Yinyueji_Goumai() { Goumai_Main(3); }
  void Yinyueji_Text_Slider() { Preview(3); }
  void Jinianhuizhang_Goumai() { Goumai_Main(4); }
  void Jinianhuizhang_Text_Slider() { Preview(4); }

  struct Material {
    std::string_view name, icon;
    int price;
    double PlayerData::*stock;
    ui::Slider* Shebeicailiaogoumai::*quantity;
    ui::Text* Shebeicailiaogoumai::*preview;
  };

  static const Material& MaterialAt(int index);

  ui::Widget* GuangkejiGoumaiButton = nullptr;
  ui::Widget* GuangkejiShengjiButton = nullptr;
  ui::Text* GuangkejiShengjiText = nullptr;
  ui::Text* GuangkejiLevelText = nullptr;
  ui::Text* Guagnkejimeirishegnchan = nullptr;  ///< Its chips a day.

  ui::Slider* SuliaobanShuliang = nullptr;
  ui::Text* Suliaoban_Goumaishuliang = nullptr;
  ui::Slider* Chazuobiaozhunban = nullptr;
  ui::Text* Chazuobiaozhunban_Goumaishuliang = nullptr;
  ui::Slider* Dianrongdianzu_Biaozhunban_Slider = nullptr;
  ui::Text* Dianrongdianzu_Biaozhunban_Num = nullptr;
  ui::Slider* Yinyueji_Slider = nullptr;
  ui::Text* Yinyueji_Num = nullptr;
  ui::Slider* Jidianhuizhang_Slider = nullptr;
  ui::Text* Jinianhuizhang_Num = nullptr;

 private:
  bool PayForMachine();
  void Goumai_Main(int material_index);
  void Preview(int material_index);
};
