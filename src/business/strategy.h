#pragma once

#include "core/script.h"

/// The strategy panel: four options, each raised for a skill point or for an advert.
class GongsiPanel : public StaticScript<GongsiPanel> {
 public:
  void OnStart() override { shuaxin(); }

  void shuaxin();                ///< Shows the totals and the skill points.
  void Gongsishuxingxuanze();    ///< An option's toggle changed.
  void putongshengji();          ///< Raises the chosen option for a skill point.
  void GongsiGuanggaoshengji();  ///< The same for an advert.

  // The options and their totals: staff cap, stamina cap, inspiration cap and study bonus.
  ui::Toggle* YuangongButton = nullptr;
  ui::Toggle* FansButton = nullptr;
  ui::Toggle* XiaoliangButton = nullptr;
  ui::Toggle* StudyButton = nullptr;
  ui::Text* yuangongnum = nullptr;
  ui::Text* fansnum = nullptr;
  ui::Text* xiaoliangnum = nullptr;
  ui::Text* studynum = nullptr;
  ui::Text* jinengdian = nullptr;  ///< The skill points, here and on the company screen.
  ui::Text* Panel_jinengdian = nullptr;

 private:
  std::array<ui::Toggle*, 4> Options() const {
    return {YuangongButton, FansButton, XiaoliangButton, StudyButton};
  }
  /// Returns whether an option is chosen.
  bool RaiseChosenOption();
};

/// What one upgrade adds.
inline constexpr int kStaminaPerUpgrade = 5;
inline constexpr int kInspirationPerUpgrade = 10;
inline constexpr int kStudyPerUpgrade = 3;
