/*
 * Runs an attack from the roll to its outcome. CheckFirewall either blocks it and clears the
 * attack state, or raises the panel, which draws one of three attacks and stops the world.
 * Confirming a defence clears the state, restarts the world and settles the stakes. The table
 * kAttacks ties each attack to its defence toggle and its settlement, and its order gives num its
 * meaning.
 */
#include "release/hacker_attack.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ads.h"
#include "core/registry.h"
#include "release/servers.h"

namespace {

void stake_earnings(PlayerData& data, bool held) {
  toast(held ? "→防御成功，增加游戏20%收益←" : "→防御失败，扣取游戏赚得10%金钱←");
  // Must come before the next line, which scales the same earnings. With 1000 earned, a held
  // defence pays 200 and the earnings become 1200; the other order would pay 240.
  data.Player_Money += data.LINSHI_GetMoney * (held ? 0.2 : -0.1);
  data.LINSHI_GetMoney *= held ? 1.2 : 0.9;
  registry().Money_Show_Main();
  registry().Money_Text->set(grouped(data.LINSHI_GetMoney));
}

void stake_fans(PlayerData& data, bool held) {
  toast(held ? "→防御成功，增加10%粉丝←" : "→防御失败，增加5%黑粉←");
  // Rounded up, so a small following still moves by at least one: 95 fans give 10 when held, or 5
  // haters when not.
  const int people = to_int(std::ceil(to_float(data.Player_Fans * (held ? 0.1 : 0.05))));
  (held ? data.Player_Fans : data.Player_Heifen) += people;
  held ? registry().ShowFans() : registry().ShowHaters();
}

void stake_players(PlayerData& data, bool held) {
  toast(held ? "→防御成功，增加玩家数量20%←" : "→防御失败，玩家数量减少20%←");
  // The stake is a fifth of the chosen publisher's people, so Faxingshang_Xuanze must be a valid
  // index here.
  const int people = to_int(data.AIFaxingshang[data.Faxingshang_Xuanze].AI_Faxingshang_people * 0.2);
  increase(data.GameBanenGengxin_Liuliang, held ? people : -people);
}

/// An attack and the defence that matches it. What is won or lost goes by the defence that was picked.
struct Attack {
  std::string_view name, threat;
  ui::Toggle* HeikeGongji::*defence;
  void (*settle)(PlayerData& data, bool held);
};

constexpr std::array kAttacks{
    Attack{"流量攻击", "扣取游戏赚得20%金钱", &HeikeGongji::Fangyu1, stake_earnings},
    Attack{"CC攻击", "增加黑粉", &HeikeGongji::Fangyu2, stake_fans},
    Attack{"DDoS攻击", "玩家数量减少", &HeikeGongji::Fangyu3, stake_players},
};

void end_attack(PlayerData& data) {
  data.Heikegongji = false;
  data.HeikegongjiDay = 0;
}

}  // namespace

void HeikeGongji::CheckFirewall() {
  // A higher block_percent lowers the limit: at 30, a roll of 70 or less raises the attack and 71
  // is blocked.
  if (engine::random::range(0, 101) <= engine::subtract(100, block_percent(*data))) return Heike_Panel();
  toast("→防火墙抵御成功！黑客攻击失败！←");
  end_attack(*data);
}

void HeikeGongji::Heike_Panel() {
  // Preselects the first defence, so confirming at once still finds a pick.
  Fangyu1->set_on(true);
  HeikeGongjiPanel->show();
  Heike_GongjiYincang_Panel->show();
  num = engine::random::range(0, std::ssize(kAttacks));
  Heike_GongjiName->set(engine::at(kAttacks, num).name);
  Heike_GongjiXiaoguo->set(engine::at(kAttacks, num).threat);
  engine::set_time_scale(0);
}

void HeikeGongji::ChakanHeikeGongji() {
  Ads::PlayAd([this] { Heike_GongjiYincang_Panel->hide(); });
}

void HeikeGongji::QuedingxuanzeButton() {
  end_attack(*data);
  HeikeGongjiPanel->hide();
  engine::set_time_scale(1);
  const auto picked =
      std::ranges::find_if(kAttacks, [&](const Attack& each) { return (this->*each.defence)->is_on(); });
  // The defence holds if its place in the table equals num. With attack 1 and the third defence
  // picked, stake_players runs as a loss. If no toggle is on, nothing is settled.
  if (picked != kAttacks.end()) picked->settle(*data, picked - kAttacks.begin() == num);
}
