/*
 * Turns a finished project into a quality figure and a settled game into experience. The
 * evaluation page computes the quality from skills, pairings and engine, then hands over to the
 * release page with a blank price. Later jingyansuanfa converts the review score into a base
 * amount, which an award multiplies and gives to the developer and, if there is one, the company.
 * The base amount is kept in the player data between those two steps, so jingyansuanfa has to run
 * before the award.
 */
#include "release/evaluation.h"

#include <cmath>

#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/project.h"
#include "core/registry.h"
#include "release/pricing.h"

namespace {

constexpr int kTechPointsPerLevel = 10;
constexpr int kExperienceStep = 50;

/// For a score up to 10, up to 20, and so on; the last is for more than 100.
constexpr std::array kExperienceByScore{10, 20, 30, 40, 50, 60, 70, 75, 80, 85, 90};

// Sums the parts of the quality. Each point of skill, the employee's ability included, is worth 5,
// and an up-to-date engine adds a flat 100: skills of 30 and 20 with an ability of 10 give 300, or
// 400 with that engine, before the other terms.
int quality_of(const PlayerData& data) {
  const int skill = engine::add(engine::add(data.Player_DaiMaShuiPing, data.Player_CeHuaShuiPing),
                                data.GameYanfa_Yuangong_Nengli);
  int quality = 0;
  for (const int term :
       {data.zhuyaoleixing_Zhiliang, data.BugxiufuYesORNo, data.DANGQIAN_Meishu_dapei,
        data.DANGQIAN_Juqing_dapei, data.DANGQIAN_Jiqiao_dapei, data.DANGQIAN_Yinyue_dapei,
        engine::multiply(100, to_int(data.yinqingshifouzuixinjishu)), engine::multiply(5, skill)})
    increase(quality, term);
  return quality;
}

}  // namespace

void GamePingFen::GamePingFenJiSuan() {
  ShowLevels();
  data->gamezhiliang = quality_of(*data);
  quality_text->set(data->gamezhiliang);
  name_text->set(data->LINSHI_GameName);
  genre_text->set(data->GameLeiXing);
  theme_text->set(theme_name(*data));
  // first_use_flag can return null, so the pointer is tested before it is read.
  if (const bool* first_use = first_use_flag(*data); first_use && *first_use) Xinzuhe->show();
}

// Levels stand on both the evaluation page and the settlement, so each text is written in pairs.
void GamePingFen::ShowLevels() {
  for (ui::Text* level : {Playerdengji, player_level}) level->set("玩家LV", data->Player_level, ":");
  for (ui::Text* level : {Gongsi_Dengji, company_level}) level->set("公司LV", data->Gongsi_Level, ":");
  UpdataBar_Gongsi(to_float(data->Gongsi_dangqianjingyan), data->Gongsi_Max);
}

void GamePingFen::Xiayiye() {
  click();
  registry().Game_PingFen_Panel->hide();
  registry().Open_GameFaxing_Panel();
  GlobalController::Instance().BanHao_Jisuan();
  data->pingfenPanel = false;
  data->youxifaxingyemian = true;
  for (ui::Toggle* item : GameNeiGou::Instance().toggles()) item->set_on(false);
  // FixPrice adds the time fee of an online game to ShouMai_Money, so an amount left here would
  // end up in the price.
  data->ShouMai_Money = data->GameneigouMoney = 0;
  data->Jiagedengji = kMiddlingGrade;
}

// A score that is not a number leaves the previous amount in place.
void GamePingFen::jingyansuanfa() {
  const double score = data->LINSHI_GamePingFen;
  if (std::isnan(score)) return;
  // Upper limits belong to the lower band: 10 earns 10, 10.5 earns 20, 85 earns 80. The size check
  // stops at the last entry, so anything over 100 earns 90.
  int band = 0;
  while (band + 1 < std::ssize(kExperienceByScore) && score > 10 * (band + 1)) ++band;
  data->DangqianGamezuopinZengjiaJingyan = engine::at(kExperienceByScore, band);
}

void GamePingFen::Award(int times) {
  const int experience = engine::multiply(times, data->DangqianGamezuopinZengjiaJingyan);
  AwardDeveloper(experience, times > 1);
  No_Gongsi_Panel->set_visible(!data->Gongsi_YesNo);
  Gongsijingyan_Panel->set_visible(data->Gongsi_YesNo);
  if (data->Gongsi_YesNo) AwardCompany(experience);
  ShowLevels();
}

// Grants at most one level per call; experience beyond that stays for the next award.
void GamePingFen::AwardDeveloper(int experience, bool logged) {
  increase(data->Player_CurrentXP, experience);
  if (data->Player_CurrentXP >= data->Player_NeedXP) {
    // The old requirement is subtracted before it grows. With 90 of 100 and 80 gained, 70 remain
    // and the next level needs 150.
    decrease(data->Player_CurrentXP, data->Player_NeedXP);
    if (logged) engine::log::info(cat("升级了啊", data->Player_CurrentXP));
    increase(data->Player_level);
    increase(data->Player_JiNengDian, kTechPointsPerLevel);
    toast("玩家升级！增加10点科技点");
    increase(data->Player_NeedXP, kExperienceStep);
    registry().ShowTechPoints();
  }
  dangqianjingyan->set(data->Player_CurrentXP);
  zuidajingyan->set("/", data->Player_NeedXP);
  registry().ShowLevel();
  UpdataBar(to_float(data->Player_CurrentXP), data->Player_NeedXP);
}

// Called only when a company exists. The level texts and the bar are redrawn by the ShowLevels
// call that follows in Award.
void GamePingFen::AwardCompany(int experience) {
  increase(data->Gongsi_dangqianjingyan, experience);
  increase(data->Gongsi_LevelZong, data->Gongsi_dangqianjingyan);
  if (data->Gongsi_dangqianjingyan >= data->Gongsi_Max) {
    decrease(data->Gongsi_dangqianjingyan, data->Gongsi_Max);
    increase(data->Gongsi_Level);
    increase(data->Gongsi_Keyongjinengdian);
    toast("公司升级！增加1点可用技能点");
  }
  Gongsi_Dagnqianjingyan->set(data->Gongsi_dangqianjingyan);
  hooks().company_experience_gained();
}
