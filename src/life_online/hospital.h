#pragma once

#include "core/script.h"

/// The hospital: heals point by point for money, or at once for an advert.
class Yiyuan : public StaticScript<Yiyuan> {
 public:
  static constexpr int kFee = 5000;

  void OpenYiyuanPanel();
  void putonghuifu();     ///< The paid treatment.
  void GuangGao_huifu();  ///< The advert's.

  ui::Widget* YiyuanPanel = nullptr;
  ui::Image* jingyantiao = nullptr;  ///< The health bar and its text.
  ui::Text* JingyanText = nullptr;

 private:
  Routine Zhiliao();
  void KaishiZhiliaoMain();  ///< One step of a treatment.
  void UpdataBar(float curAmount, int MaxAmount) { jingyantiao->set_fill(curAmount, MaxAmount); }
  void ShowHealth();
};
