/*
 * Shows the player's figures, runs the hours of sleep and guards the ways out of the game with a
 * save. The labels are filled from the record, and sleep is a routine that lasts as long as a flag
 * in the record. Each way out goes through `SaveOrAsk`: when the save fails, a dialog opens, and
 * `way_out_` and `time_scale_before_` hold what its buttons need to go on or go back.
 */
#include "core/status_panel.h"

#include "core/hooks.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "core/world_tables.h"
#include "platform/engine/scene.h"

namespace {

constexpr int kFrameRate = 60;
constexpr int kHoursOfSleep = 6;
constexpr int kStaminaPerSleepHour = 5;

bool owns_a_house(const List<PlayerData::Shopping>& shop) {
  // The row is checked before either house is read: on a first start `Playerxinxi_Show` runs
  // before the shop is seeded. The rent is then shown as due.
  return shop.has(kSecondHouseRow) && (shop[kFirstHouseRow].Have || shop[kSecondHouseRow].Have);
}

}  // namespace

void PlayerXinXi::Playerxinxi_Show() {
  registry().Rongyudian->set("荣誉点:", data->Player_Rongyuzhi);
  PlayerLevel_Text->set("LV：", data->Player_level);
  Liliang_Text->set(grouped(data->Player_Liliang));
  Naili_Text->set(grouped(data->Player_Naili));
  Playerdaima_Text->set("代码水平：", data->Player_DaiMaShuiPing);
  Playercehua_Text->set("策划水平：", data->Player_CeHuaShuiPing);
  Meishushuiping_Text->set("美术水平：", data->Player_MeishuShuiPing);
  Koucai_Text->set("口才水平：", data->Player_Koucai);
  Jinjiang_Text->set(data->Jinjiang);
  yinjiang_Text->set(data->Yinjiang);
  tongjiang_Text->set(data->Tongjiang);
  // Cuts the value in the record itself, not just on the label, so showing the panel can change
  // what is saved next.
  data->Player_XinQingZhi = std::min(data->Player_XinQingZhi, kFullVital);
  ShowHealth();
  ShowMood();
  ShowSatiety();
  fangzu->set(owns_a_house(data->Shop) ? "房租:不需要" : "房租:2500/月");
}

void PlayerXinXi::ShowHealth() {
  UpdataBar_Jiankangzhi(to_float(data->Player_Jiankang), kFullVital);
  JiankangzhiText->set(out_of(data->Player_Jiankang, kFullVital));
}

void PlayerXinXi::ShowMood() {
  UpdataBar_Xinqingzhi(to_float(data->Player_XinQingZhi), kFullVital);
  XinqingzhiText->set(out_of(data->Player_XinQingZhi, kFullVital));
}

void PlayerXinXi::ShowSatiety() {
  UpdataBar_Baofu(to_float(data->Player_Baofu), kFullVital);
  BaofuText->set(out_of(data->Player_Baofu, kFullVital));
}

// Despite the name, this sets the frame rate and leaves the time scale alone.
void PlayerXinXi::TimeChange() { engine::host().set_frame_rate(kFrameRate); }

void PlayerXinXi::huifu() { registry().KaifaButton->set_interactable(true); }

void PlayerXinXi::ShowHelp(bool on_playing) {
  click();
  Caozuoshuoming_Panel->set_visible(on_playing);
  Shuzhishuoming_Panel->set_visible(!on_playing);
}

void PlayerXinXi::Shuijiao() {
  // The flag must be set before the routine starts, whose loop would otherwise end at once. The
  // button is off while asleep, so it can't start a second routine.
  SetAsleep(true);
  StartRoutine(Shuijiaoo());
}

void PlayerXinXi::SetAsleep(bool asleep) {
  data->Player_Sleep = asleep;
  Zhujuegongzuo->set_visible(!asleep);
  ZhujueSleep->set_visible(asleep);
  Sleep_Button->set_interactable(!asleep);
}

Routine PlayerXinXi::Shuijiaoo() {
  while (data->Player_Sleep) {
    // Read anew for each hour, so a change of `GameSudu` counts from the next wait on.
    co_await Seconds{data->GameSudu};
    shuijiao_Main();
  }
}

void PlayerXinXi::shuijiao_Main() {
  // The flag may have changed during the wait, after the loop tested it.
  if (!data->Player_Sleep) return;
  increase(data->Player_SleepHour);
  // With a `Chuang_Tili` of 2, each hour adds 7, and the six hours 42.
  increase(data->Player_TiLi, engine::add(data->Chuang_Tili, kStaminaPerSleepHour));
  hooks().start_costs_due();
  registry().Tili_SHow_Main();
  // The sixth hour brings the count to 6, which wakes the player; the count goes back to 0 for the
  // next sleep.
  if (data->Player_SleepHour < kHoursOfSleep) return;
  SetAsleep(false);
  data->Player_SleepHour = 0;
}

void PlayerXinXi::Tuichuyouxi() {
  if (SaveOrAsk(WayOut::kQuit)) engine::request_quit();
}

Routine PlayerXinXi::LeaveForMenu() {
  // A payment that the cloud has taken must reach the record before the scene ends.
  while (engine::scene().routines().awaits_answers()) co_await NextFrame{};
  if (SaveOrAsk(WayOut::kMenu)) engine::load_scene(kMenuScene);
}

// True means saved, and the caller then takes the way out itself. False means that the dialog has
// taken over. A pause passes `kStay`, which doesn't displace a quit or menu wish of a dialog that
// is already open.
bool PlayerXinXi::SaveOrAsk(WayOut way) {
  if (save_game()) return true;
  // A way out asked for while the dialog is open goes in place of the one before, as the latest wish.
  way_out_ = way == WayOut::kStay && SaveFailed_Panel->visible() ? way_out_ : way;
  const SavaController& store = SavaController::Instance();
  SaveFailed_Why->set(trouble_text(store.Trouble()));
  SaveFailed_Where->set(store.SaveFolder());
  SaveFailed_Hint->set(trouble_remedy(store.Trouble()));
  // The world stands still while the player makes room or decides, so that what is saved, or left, is the
  // game as it stood when the player chose to go.
  if (!SaveFailed_Panel->visible()) time_scale_before_ = engine::time_scale();
  // A retry that fails comes here with the scale already at 0. That is why it is remembered only
  // while the dialog is closed; otherwise closing it would leave the game frozen.
  engine::set_time_scale(0);
  SaveFailed_Panel->show();
  return false;
}

void PlayerXinXi::RetrySave() {
  click();
  // Another failure leaves the dialog open with its words brought up to date.
  if (!SaveOrAsk(way_out_)) return;
  CloseSaveFailed();
  TakeWayOut();
}

bool PlayerXinXi::MayRetrySave() const { return may_mend(SavaController::Instance().Trouble()); }

void PlayerXinXi::LeaveUnsaved() {
  click();
  CloseSaveFailed();
  // The dialog may have come from a pause, with no way out in mind. Leaving then means quitting.
  if (way_out_ == WayOut::kStay) way_out_ = WayOut::kQuit;
  TakeWayOut();
}

void PlayerXinXi::StayInGame() {
  click();
  CloseSaveFailed();
  way_out_ = WayOut::kStay;
}

void PlayerXinXi::CloseSaveFailed() {
  SaveFailed_Panel->hide();
  // Also needed before a way out is taken, so that the stopped clock isn't left behind.
  engine::set_time_scale(time_scale_before_);
}

void PlayerXinXi::TakeWayOut() {
  if (way_out_ == WayOut::kQuit) engine::request_quit();
  if (way_out_ == WayOut::kMenu) engine::load_scene(kMenuScene);
  // Forgets the wish once it is carried out. With `kStay`, as after a pause, neither line above
  // applies and the game simply goes on.
  way_out_ = WayOut::kStay;
}
