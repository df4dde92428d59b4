#pragma once

#include "core/script.h"

/// A hacker attack on the game on sale: it pauses the world until the player has picked one of three
/// defences.
class HeikeGongji : public StaticScript<HeikeGongji> {
 public:
  /// Rolls whether the firewall blocks the attack that is due.
  void CheckFirewall();
  void Heike_Panel();          ///< Raises an attack.
  void ChakanHeikeGongji();    ///< Reveals it for an advert.
  void QuedingxuanzeButton();  ///< Confirms the defence.

  ui::Widget* HeikeGongjiPanel = nullptr;
  ui::Widget* Heike_GongjiYincang_Panel = nullptr;  ///< Covers the attack's name and effect.
  ui::Text* Heike_GongjiName = nullptr;
  ui::Text* Heike_GongjiXiaoguo = nullptr;
  ui::Toggle* Fangyu1 = nullptr;  ///< The defences.
  ui::Toggle* Fangyu2 = nullptr;
  ui::Toggle* Fangyu3 = nullptr;

 private:
  int num = 0;  ///< The attack.
};
