/*
 * Sets the save record's starting values and appends to its lists. Each argument is moved in, and
 * for the numbered kinds the stored element then gets its number, which overwrites one set by the
 * caller. Backpack items, orders, deals and works take the counter's value and then move it on,
 * while themes move it on first.
 */
#include "core/player_data.h"

#include "core/save_store.h"

namespace {

/// Returns a running number and moves it on.
int take_number(int& running_number) { return std::exchange(running_number, engine::add(running_number, 1)); }

}  // namespace

// Defaulted here rather than in the header, so the memberwise code for the long field list is
// generated in this one place.
PlayerData::PlayerData() = default;
PlayerData::PlayerData(const PlayerData&) = default;
PlayerData& PlayerData::operator=(const PlayerData&) = default;
PlayerData::~PlayerData() = default;

// The default constructor runs first, so a field that isn't set below keeps its default from the
// field list.
PlayerData::PlayerData(std::string_view /*name*/) : PlayerData() {
  Player_name = "墨川舟";
  Player_Money = 100'000;
  EveryDayMoeny = 50'000;
  EveryDayKejidian = 10;
  Player_LingGan = Player_LingGan_Max = 99;
  Player_JiNengDian = 10;
  Player_Jiankang = Player_XinQingZhi = Player_Baofu = 100;
  Player_TiLi = Player_TiLiMax = 99;
  banhaotime_max = 30;
  GameSudu = 1.4F;
  Gongsi_Keyongjinengdian = 1;
  MaxTime = BUGzengjia_MaxTime = 600;
  redu = 0.8;
}

void PlayerData::AI_Zuopin_Main(AIZUOPIN ranking_record) { AIzupin.add(std::move(ranking_record)); }
void PlayerData::AI_GongSi_Main(AIGongSi company) { AIgongsi.add(std::move(company)); }
void PlayerData::iphanshu(IP ip) { GameIpName.add(std::move(ip)); }
void PlayerData::AI_yinqing_ChuCun(AI_Yinqing engine) { AIYinQing.add(std::move(engine)); }
void PlayerData::AI_Faxingshang_ChuCun(AI_Faxingshang publisher) { AIFaxingshang.add(std::move(publisher)); }
void PlayerData::AI_Pingtai_Chucun(AI_Pingtai platform) { AIPingtai.add(std::move(platform)); }
void PlayerData::ShouMaiZhuZhuangtu(int num, int shoumai) { XiaoLiangShow.add({num, shoumai}); }
void PlayerData::Chanpinyingxiao(Employee candidate) { ZhaopinYuangong.add(std::move(candidate)); }
void PlayerData::ToggleStatee(std::string_view name, bool isOn) { Toggle_Chanpinyingxiao.add({name, isOn}); }
void PlayerData::ShopTianjia(Shopping item) { Shop.add(std::move(item)); }
// With Beibao_Num at 5, the stored item gets 5 and the counter moves on to 6.
void PlayerData::BeibaoTianjia(Beibaoing item) { Beibao.add(std::move(item)).Num = take_number(Beibao_Num); }
void PlayerData::GameGC_DingDan(DingDan order) {
  GameGCDingDan.add(std::move(order)).num = take_number(Dingdan_Num);
}

void PlayerData::FaxingGame(Faxing deal) {
  PlayerFaxingGame.add(std::move(deal)).Num = take_number(PlayerFaxingGame_num);
}

void PlayerData::Lanse_GengxinCitiaoTianjia(GengxinCitiao blue_entry) {
  Gengxin_Citiao_Lanse.add(std::move(blue_entry));
}
void PlayerData::Zise_GengxinCitiaoTianjia(GengxinCitiao purple_entry) {
  Gengxin_Citiao_Zise.add(std::move(purple_entry));
}
void PlayerData::Jinse_GengxinCitiaoTianjia(GengxinCitiao gold_entry) {
  Gengxin_Citiao_Jinse.add(std::move(gold_entry));
}

void PlayerData::StoreInformation(Info work) {
  // The number is given before the save below, so the written file holds both the work's number
  // and the counter already moved on.
  GameZuoPin.add(std::move(work)).saveNum = take_number(GamesaveNum);
  // While DevelopingGames is set this save is skipped, and the new work is held in memory until
  // another save.
  if (!DevelopingGames) save_game();
  engine::log::info("游戏已下架，存储完毕");
}

void PlayerData::ZhuTiChuCun(ZhuTi theme) {
  // Raised before use, unlike in take_number, so the counter equals the last number given out.
  engine::increase(ZhuTiBianHao);
  MyGameZhuTi.add(std::move(theme)).ZhuTiNum = ZhuTiBianHao;
}

void PlayerData::Yijingzhaopinyuangong(Employee hired) {
  // The parameter is a copy, so clearing these two fields leaves the caller's candidate as it was.
  hired.yuangong_shifoubeizhaopin_beijingtu = nullptr;
  hired.jobTitle = "";
  Guangliyuangong.add(std::move(hired));
}

void PlayerData::RemoveNodeByIndex(List<XiaoLiang>& list, int index) {
  if (list.has(index)) list.remove_at(index);
}

void PlayerData::List_qingkong() { XiaoLiangShow.clear(); }
