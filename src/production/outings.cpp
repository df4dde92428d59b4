/*
 * Runs the outings panel from choosing to collecting. The toggle that is on picks one of the
 * constants in the header; starting it checks the costs, begins the timed run and pays. RollResult
 * then fixes the inspiration and pays out a possible windfall, and Collect hands the rolled
 * inspiration over. Nothing stores the chosen outing, so the start and the roll both ask Selected.
 */
#include "production/outings.h"

#include "core/ads.h"
#include "core/game_clock.h"
#include "core/registry.h"
#include "core/status_panel.h"

namespace {

// Health counts only when the outing takes some: -30 needs at least 30 health, while 0 or 10
// passes whatever the player has.
bool can_go(const Outing& outing, const PlayerData& data) {
  return data.Player_Money >= outing.money && data.Player_TiLi >= outing.stamina &&
         (outing.health >= 0 || data.Player_Jiankang >= -outing.health);
}

}  // namespace

void LingGanHuoQu::LingGan_Panel() {
  click();
  LingGanPanel->show();
  Game->set_on(true);
  Sanbu_Suo->set_visible(data->Player_level < kWalkLevel);
  Meishuguan_Suo->set_visible(data->Player_MeishuShuiPing < kGalleryArtLevel);
  Dianwancheng_Suo->set_visible(data->Player_level < kArcadeLevel);
}

const Outing* LingGanHuoQu::Selected() const {
  for (const Outing* outing : {&kPlayGames, &kWalk, &kGallery, &kArcade})
    if ((this->*outing->toggle)->is_on()) return outing;
  return nullptr;
}

void LingGanHuoQu::KaishiZhixing() {
  click();
  const Outing* outing = Selected();
  if (!outing) return;
  if (!can_go(*outing, *data)) return toast(outing->refusal);
  BeginRun(outing->picture, outing->run_text);
  StartRoutine(JinQianZhixing());
  data->Player_Money -= outing->money;
  data->Player_TiLi -= outing->stamina;
  increase(data->Player_Jiankang, outing->health);
  data->Player_XinQingZhi = std::min(engine::add(data->Player_XinQingZhi, outing->mood), kFullVital);
  if (!outing->start_toast.empty()) toast(outing->start_toast);
  registry().Money_Show_Main();
  registry().Tili_SHow_Main();
}

void LingGanHuoQu::RollResult() {
  const Outing* outing = Selected();
  if (!outing) return;
  duoshaolinggan = RollAmount(outing->inspiration);
  Shouyi->set("获得灵感", grouped(duoshaolinggan));
  // A find of 0 ends the roll before RollSurprise is asked.
  if (outing->find == 0 || !RollSurprise()) return;
  data->Player_Money += outing->find;
  Shifoushoushang->set(outing->find_text);
  registry().Money_Show_Main();
}

void LingGanHuoQu::GuanggaoZhixing() {
  Ads::PlayAd([this] { Collect(kAdvertFactor); });
}

void LingGanHuoQu::Collect(int factor) {
  CloseRun();
  // The exchange empties the rolled sum, so a second call before the next roll adds nothing. With
  // 20 rolled, a factor of 3 adds 60, up to the player's maximum.
  const int gained = factor * std::exchange(duoshaolinggan, 0);
  data->Player_LingGan = std::min(engine::add(data->Player_LingGan, gained), data->Player_LingGan_Max);
  GlobalController::Instance().ShowInspiration();
}
