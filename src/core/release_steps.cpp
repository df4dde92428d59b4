// The steps of the release road that the registry, the panel switches and the clock hold.

#include <cmath>

#include "core/ads.h"
#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/panel_switch.h"
#include "core/project.h"
#include "core/registry.h"

namespace {

constexpr int kApplicationSteps = 30;
constexpr int kHighestRollOnPageTurn = 80;
constexpr double kScorePerAdvert = 2;

void log_if_licensed_online(std::string_view line) {
  if (record().Player_BanHao && record().GameXuanze == kOnline) engine::log::info(line);
}

void open_publisher_panel(ui::Widget& panel) {
  panel.show();
  click();
  hooks().publisher_panels_opened();
}

}  // namespace

void GameObject_Zong::Open_GamePingfen_Panel() {
  Game_PingFen_Panel->show();
  // Runs before the texts are set, so they show whatever the hook has changed in the record.
  hooks().evaluation_opened();
  // Rounds down: a share of 0.876 shows as 87%.
  YinQingfahui->set(std::floor(to_float(data->yinqingshifouzuixinjishu * 100)), "%");
  shejizhongdian->set(data->Dapei_Num);
  bugshengyu->set(data->Daimashuiping_BUG);
}

void GameObject_Zong::Open_GameFaxing_Panel() {
  Game_Faxing_Panel->show();
  ShowGameToRelease();
  hooks().licence_conditions_due();
}

void GameObject_Zong::ShowGameToRelease() {
  Game_Name->set(data->LINSHI_GameName);
  Game_Pingfen->set(data->gamezhiliang);
  Game_ZhuTi->set(data->GameLeiXing);
  Game_ZiXuanZhuTi->set(theme_name(*data));
}

void GameObject_Zong::Open_XuanZeFaxing_Panel() { open_publisher_panel(*FaXingShang_Panel); }

void GameObject_Zong::Open_Pingtai_Panel() { open_publisher_panel(*Pigntai_Panel); }

void GameObject_Zong::Open_Shenqingbanhao_Panel() {
  click();
  ShenQingBanHao_Panel->show();
}

void GameObject_Zong::GuanggaoJiaPingfen() {
  click();
  if (data->LINSHI_GuanggaoPingfen >= kTopScore) return toast("→当前游戏评分已达最高←");
  // The callback captures nothing and fetches the record when it runs, so it doesn't depend on
  // this object.
  Ads::PlayAd([] { record().LINSHI_GuanggaoPingfen += kScorePerAdvert; });
}

void OpenClose::Open_XuanzefaxingshangPanel() {
  click();
  if (data->LiJiFaBu) return;
  CanvasPanel->show();
  hooks().licence_conditions_due();
  GlobalController::Instance().ShowPriceLocks();
}

void OpenClose::OpenxuanzefaxingPanel() {
  Open_Xuanzefaxingshang->show();
  click();
  engine::set_time_scale(1);
  GlobalController::Instance().ShowPriceLocks();
  log_if_licensed_online("Openclos");
}

void GlobalController::BanHao_Jisuan() {
  // Time is set running for any pending application, though only a paid one is counted down below.
  if (data->BanHao_shenqing_yesno) engine::set_time_scale(1);
  if (data->BanHao_shenqing_yesno && data->putongbanhaoORguagngaobanhao == kPaidApplication) {
    // Shown before it is lowered, so the text gives the count as it stood before this call. The
    // call that brings it to 0 or less replaces the text with NULL and rolls.
    Shengyushijian_Num->set(data->banhaotime_max);
    decrease(data->banhaotime_max);
    if (data->banhaotime_max <= 0) {
      // Resets the pending flag and the count before the roll, so that after a refusal a new
      // application starts from 30 again.
      EndLicenceCountdown();
      RollForLicence(kHighestRollOnPageTurn);
      log_if_licensed_online("GlobalController1");
    }
  }
  ShowPriceLocks();
  log_if_licensed_online("GlobalController2");
}

void GlobalController::ShowPriceLocks() {
  const bool licensed = data->Player_BanHao;
  const bool online = data->GameXuanze == kOnline;
  // Without a licence and with neither game kind chosen, the locks stay as they are.
  if (!licensed && !online && data->GameXuanze != kSinglePlayer) return;
  // Single-player hides only BanHao_Suo with a licence and only Guanggao_Suo without one. Online
  // hides only Neigou_Suo with a licence; without one all three show.
  BanHao_Suo->set_visible(!licensed || online);
  Guanggao_Suo->set_visible(licensed || online);
  Neigou_Suo->set_visible(!licensed || !online);
}

void GlobalController::EndLicenceCountdown() {
  Shengyushijian_Num->set("NULL");
  data->BanHao_shenqing_yesno = false;
  data->banhaotime_max = kApplicationSteps;
}

bool GlobalController::RollForLicence(int highest_roll) {
  // The limit itself still wins: with 80, a roll of 80 grants the licence and 81 refuses it.
  const bool granted = engine::random::range(0, 101) <= highest_roll;
  data->Player_BanHao = granted;
  registry().ShenQingBanHaoButton->set_interactable(!granted);
  if (granted) {
    // Called once the record holds the licence, so the hook can already read it there.
    hooks().licence_granted();
    ShowPriceLocks();
  } else {
    // Sets two locks and leaves Neigou_Suo alone. When BanHao_Jisuan made the roll, its
    // ShowPriceLocks call follows and, for an online game, shows Guanggao_Suo again.
    BanHao_Suo->show();
    Guanggao_Suo->hide();
  }
  return granted;
}
