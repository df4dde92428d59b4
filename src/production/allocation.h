#pragma once

#include "core/script.h"

/// The allocation page: the split of the design, the tech points spent on the engine's modules, and the
/// button that pays for the start of development.
class SheJiDaPei : public StaticScript<SheJiDaPei> {
 public:
  void OnStart() override { ShowAbilities(); }

  /// The page opens for a newly confirmed game. It can be put away and brought back until the start.
  void Begin();
  void ResetSliders();

  void Shejizhongdian_Num();  ///< Shows the design values, with the ideals that the last such game hit.
  void Cehuashuiping_Nenglifenpei_Num() { Allot(0); }
  void Daimashuiping_Nenglifenpei_Num() { Allot(1); }
  void Yinqingshuiping_Nenglifenpei_Num() { Allot(2); }
  /// Fits the ability sliders to the engine and the tech points as they are now.
  void FitAbilities();
  void SheJiDaPei_Go();  ///< The start button.

  ui::Widget* ShejiDapei_Panel = nullptr;
  ui::Widget* Shejizhongdian_Panel = nullptr;  ///< The design tab.
  ui::Widget* Yinqingsheji_Panel = nullptr;    ///< The ability tab.
  ui::Toggle* design_tab = nullptr;

  ui::Slider* Meishu = nullptr;  ///< Art, story, gameplay and music.
  ui::Slider* Juqing = nullptr;
  ui::Slider* Jiqiao = nullptr;
  ui::Slider* Yinyue = nullptr;
  ui::Text* Meishu_Num = nullptr;
  ui::Text* Juqing_Num = nullptr;
  ui::Text* Jiqiao_Num = nullptr;
  ui::Text* Yinyue_Num = nullptr;

  ui::Slider* Cehuashuiping = nullptr;  ///< Planning, code and networking.
  ui::Slider* Daimashuiping = nullptr;
  ui::Slider* Yinqingshuiping = nullptr;
  ui::Text* Cehuashuiping_Num = nullptr;
  ui::Text* Daimashuiping_Num = nullptr;
  ui::Text* Yinqingshuiping_Num = nullptr;
  ui::Text* KeYongJiNengDian_Num = nullptr;  ///< The tech points still free.
  ui::Text* fans = nullptr;
  ui::Text* xiaoliang = nullptr;

  ui::Text* linggan = nullptr;  ///< The costs in inspiration and stamina.
  ui::Text* Tili = nullptr;
  ui::Button* xiayibu = nullptr;

 private:
  void Allot(int ability_index);
  float Allotted() const {
    return Cehuashuiping->value() + Daimashuiping->value() + Yinqingshuiping->value();
  }
  void ShowAbilities();
  void StoreAbilities();
  bool TakeStartCosts();
  void ScoreDesign();
};

/// The start-cost gate of the allocation page.
class YanFaJinDuTiao : public StaticScript<YanFaJinDuTiao> {
 public:
  void Shuaxinjindutiao();            ///< Opens the page.
  void PanduanTiliLinggan_CHongzu();  ///< Shows the costs, and whether they can be met.
};
