// How the game scene starts: labels, the activities that were running, the world tables, then the clock.

#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/item_kinds.h"
#include "core/migration.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "core/status_panel.h"
#include "core/world_tables.h"
#include "platform/online/cloud.h"

namespace {

// Runs as a routine with waits between its steps, so each figure is read from the record when its
// line is reached, not when the upload was started. Without a user it ends without sending
// anything.
Routine upload_statistics() {
  online::Cloud& cloud = online::cloud();
  const std::optional<online::User> user = co_await cloud.current_user();
  if (!user) co_return;
  online::Statistics statistics;
  statistics.emplace_back(online::kAssetsBoard, record().Player_Money);
  co_await cloud.update_statistics(statistics);
  co_await cloud.save_user(*user);
  // The list still holds the first entry, so the second upload sends both boards, with the money
  // as it was read before the first.
  statistics.emplace_back(online::kTaxBoard, record().Player_Nashui_Num);
  co_await cloud.update_statistics(statistics);
  co_await cloud.save_user(*user);
}

/// Seeds a table while its flag has the value of a new record, and then flips the flag.
template <class Seed>
void seed_once(bool& flag, bool unseeded, Seed seed) {
  // Flags differ in which value means unseeded. `yinqing_A` is unseeded at true: the first start
  // seeds and sets it to false, and later starts return here. `Yuangong_One` is unseeded at false
  // and works the other way round.
  if (flag != unseeded) return;
  seed(record());
  // Flipped only after the seed returned, so one that throws is tried again at the next start.
  flag = !unseeded;
}

}  // namespace

void GlobalController::OnStart() {
  auto& status = PlayerXinXi::Instance();
  engine::set_time_scale(1);
  status.TimeChange();
  Gamebeijingtianjia();
  ShowStatusBar();
  data->KaiFaFangShi = registry().KaiFaFangShi_Num;
  AIZhuTi::Instance().ZhuTi_Tianjia_A();
  hooks().wizard_restored();
  status.Playerxinxi_Show();
  registry().ShowLevel();
  Restore();

  // The engines are seeded before `engines_restored` is called, so that hook finds the table
  // filled on a first start too.
  seed_once(data->yinqing_A, true, seed_engines);
  registry().ShowGameKind();
  hooks().engines_restored();
  seed_once(data->AIGongSi_A, true, seed_rivals);
  seed_once(data->Faxingshang_A, true, seed_publishers);
  seed_once(data->Pingtai_A, true, seed_platforms);
  chushiyuangongtianjia();
  Shop_Chuangjian();
  GengxinCitiaoMain();

  ShowDate();
  ShowBonuses();
  UpdateLeaderboardAsync();
  Banbengengxin::Instance().Banbengengxin_Main();
  // While `DevelopingGames` is set, this save is left out, and what was seeded above reaches the
  // disk with a later one.
  if (!data->DevelopingGames) save_game();
  status.huifu();
  StartRoutine(Timer());
  // Stays last: from here on toasts about saving are allowed, and a failure of the save above is
  // told now.
  SavaController::Instance().TellPlayer();
}

void GlobalController::Gamebeijingtianjia() {
  // Every item in use gets a `guarded` call of its own, rather than one around the whole loop.
  for (const auto& item : data->Beibao)
    if (item.use) guarded([&] { registry().ShowInRoom(item); });
}

void GlobalController::ShowStatusBar() {
  Money->set(grouped(data->Player_Money));
  TiLi->set(out_of(data->Player_TiLi, data->Player_TiLiMax));
  ShowInspiration();
  registry().ShowFans();
  registry().ShowHaters();
  registry().ShowTechPoints();
}

// Each flag in the record stands for something that was going on when it was saved. They are
// tested one by one, so several can resume in the same start.
void GlobalController::Restore() {
  if (data->GameYanfaYesNo) hooks().development_resumed();
  if (data->Kaishicuizhai) hooks().debt_collection_resumed();
  registry().Money_Show_Main();
  // Comes before the test of `youxifaxingyemian`, which `RestoreSale` sets to false: a record with
  // both flags set resumes the sale and not the release page.
  if (data->LiJiFaBu) RestoreSale();
  RunProductionLines();
  if (data->youxifaxingyemian) hooks().release_page_resumed();
  if (data->Gongsi_ZhangdanYesNo) hooks().unpaid_bill_found();
  if (data->pingfenPanel) hooks().evaluation_resumed();
  // With the flag false, the choice had been made: the button is locked again and the labels are
  // filled from the `LINSHI_` fields.
  if (!data->pigntaibutton) {
    registry().XuanzePingtai->set_interactable(false);
    registry().Pingtai_Text->set(data->LINSHI_PingTai_Zong_Name);
    registry().PingTai_Huafei_Text->set("研究费", data->LINSHI_Pingtai_Zong_Setmoney, "元");
  }
  if (data->Kejidianyanfa) hooks().research_resumed();
  if (data->BanHao_shenqing_yesno) hooks().licence_countdown_resumed();
}

void GlobalController::RestoreSale() {
  registry().Game_Xiaoliang_Panel->show();
  hooks().sale_resumed();
  registry().Shoujia->set(data->ShouMai_Money);
  registry().Banben->set(data->GameDangqianGengxinBanen);
  registry().Yunyingshijian->set(data->GameYunyingDay);
  for (const ItemKind& kind : kItemKinds) kind.show_offer();
  if (data->Heikegongji) hooks().attack_resumed();
  data->youxifaxingyemian = false;
}

void GlobalController::chushiyuangongtianjia() {
  // The hook is called inside the seed, so it runs once the candidates exist and not on later
  // starts.
  seed_once(data->Yuangong_One, false, [](PlayerData& seeded) {
    seed_candidates(seeded);
    hooks().first_candidates_due();
  });
}

void GlobalController::Shop_Chuangjian() { seed_once(data->shopchuangjian, true, seed_shop); }

void GlobalController::GengxinCitiaoMain() {
  // Unseeded is false here, but true for the shop above. Swapping the value would skip a new
  // record and seed an old one again.
  seed_once(data->GengxinCitiaoYesNo, false, seed_update_entries);
}

void GlobalController::OnPause(bool paused) {
  if (!paused) return;
  // The app may never come back: a save that failed is put to the player for when it does.
  PlayerXinXi::Instance().SaveOrAsk(PlayerXinXi::WayOut::kStay);
  // Started whether or not the save worked.
  UpdateLeaderboardAsync();
}

// False when the save failed; the dialog is then open and remembers quitting as the way out.
bool GlobalController::OnClose() { return PlayerXinXi::Instance().SaveOrAsk(PlayerXinXi::WayOut::kQuit); }

void GlobalController::OnQuit() {
  // The result is dropped and no dialog is opened, unlike in `OnClose`.
  save_game();
  UpdateLeaderboardAsync();
}

// A payment that was waiting for the cloud may have gone through since the quit step saved.
void GlobalController::OnExit() { save_game(); }

void GlobalController::Savacundang() { toast(save_game() ? "→保存成功←" : "→保存失败←"); }

// Only starts the routine and returns at once; the upload goes on over later frames.
void GlobalController::UpdateLeaderboardAsync() { StartRoutine(upload_statistics()); }
