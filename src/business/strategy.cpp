/*
 * Raises one of four company bonuses, for a skill point or an advert. The toggles store the choice
 * in the player data as an index, and both ways of upgrading pass it to `RaiseChosenOption`, whose
 * result tells them whether anything was raised.
 */
#include "business/strategy.h"

#include "core/ads.h"
#include "core/game_clock.h"
#include "core/registry.h"

namespace {

/// The values of `GongsiShuxing`.
enum Option { kStaffCap, kStaminaCap, kInspirationCap, kStudyBonus };

}  // namespace

void GongsiPanel::shuaxin() {
  yuangongnum->set("上限", data->Gongsi_Yuangongshagnxian, "人");
  fansnum->set("增加", data->Gongsi_ZengjiaTiliMax, "点");
  xiaoliangnum->set("增加", data->Gongsi_ZengjiaLingganMax, "点");
  studynum->set("增加基础", data->Gongsi_Study, "点");
  for (ui::Text* points : {jinengdian, Panel_jinengdian}) points->set(data->Gongsi_Keyongjinengdian);
  // The choice outlives the scene, and must not be raised unseen.
  for (int option = 0; ui::Toggle * toggle : Options())
    toggle->set_on_quietly(option++ == data->GongsiShuxing);
}

void GongsiPanel::Gongsishuxingxuanze() {
  click();
  const auto options = Options();
  const auto chosen = std::ranges::find_if(options, &ui::Toggle::is_on);
  // The index in `Options()` becomes the stored value, so the toggles must be listed in the order
  // of `Option`.
  data->GongsiShuxing = chosen == options.end() ? kNone : static_cast<int>(chosen - options.begin());
}

void GongsiPanel::putongshengji() {
  click();
  if (data->Gongsi_Keyongjinengdian <= 0) return toast("可用技能点不足，公司升级可获取");
  // The point is spent only after a successful raise, so pressing without a choice costs nothing.
  if (!RaiseChosenOption()) return;
  decrease(data->Gongsi_Keyongjinengdian);
  shuaxin();
}

void GongsiPanel::GongsiGuanggaoshengji() {
  click();
  Ads::PlayAd([this] {
    // The choice is read when the advert's callback runs, not when the button is pressed.
    if (RaiseChosenOption()) shuaxin();
  });
}

bool GongsiPanel::RaiseChosenOption() {
  switch (data->GongsiShuxing) {
    case kStaffCap: increase(data->Gongsi_Yuangongshagnxian); return true;
    case kStaminaCap:
      // Two figures move together: the company's share, shown on this panel, and the player's
      // actual maximum.
      increase(data->Gongsi_ZengjiaTiliMax, kStaminaPerUpgrade);
      increase(data->Player_TiLiMax, kStaminaPerUpgrade);
      registry().TiLi_Text_Show->set(out_of(data->Player_TiLi, data->Player_TiLiMax));
      return true;
    case kInspirationCap:
      increase(data->Gongsi_ZengjiaLingganMax, kInspirationPerUpgrade);
      increase(data->Player_LingGan_Max, kInspirationPerUpgrade);
      GlobalController::Instance().ShowInspiration();
      return true;
    case kStudyBonus: increase(data->Gongsi_Study, kStudyPerUpgrade); return true;
    // Reached with `kNone`, when no toggle is on.
    default: return false;
  }
}
