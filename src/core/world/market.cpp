// Themes, engines, rivals, publishers and platforms.

#include <array>

#include "core/world_tables.h"

namespace {

// Counts from the top of kThemes, so the themes open at the start are 仙侠, 赛博朋克, 即时战略, 丧尸 and 炸弹人.
// Reordering the first rows changes what a new player can use.
constexpr int kThemesUnlockedAtFirst = 5;
constexpr std::array kThemes{
    "仙侠",   "赛博朋克", "即时战略", "丧尸", "炸弹人", "巷战",   "飞车",     "世界大战", "功夫", "太空",
    "乒乓球", "羽毛球",   "扑克牌",   "海盗", "射箭",   "吸血鬼", "魔法学院", "超级英雄", "鬼怪", "偶像",
    "黑客",   "杀手",     "神医",     "三国", "水浒",   "蜀山",   "海贼王",   "洪荒",     "修仙", "黑帮",
    "外星人", "末日",     "机器人",   "农业", "篮球",   "地牢",   "摩托车",   "骑士"};

// The research points are one figure for three branches: seed_engines writes it as the price of
// graphics, physics and network research alike.
struct EngineRow {
  const char* name;
  const char* picture;
  int fee, graphics, physics, network, level, research_tech_points;
};

// The order has to agree with the engine indices such as kOnlineEngine, since seed_engines and the
// wizard find a row by its index and not by its name.
constexpr std::array kEngines{
    EngineRow{"单机引擎", "SuCai5/引擎1", 1'000, 1, 1, 0, 2, 1},
    EngineRow{"网络引擎", "SuCai5/引擎2", 30'000, 3, 3, 3, 9, 3},
    EngineRow{"自研引擎", "SuCai5/引擎2", 10, 1, 1, 1, 3, 2},
};

// One skill figure fills two fields of the save, the main genre's and the planning level, so a
// rival can't differ between them without a new column.
struct Rival {
  const char* name;
  double market_value;
  int skill;
  double agent_cut, agent_traffic;
  int score_to_exceed;
};

// Runs from the strongest rival to the weakest: value, skill, cut, traffic and score never rise
// from one row to the next. The last row's score of 0 sets the lowest bar.
constexpr std::array kRivals{
    Rival{"微朊", 30e9, 10, 0.5, 400'000, 85},   Rival{"腾寻", 25e9, 8, 0.45, 300'000, 80},
    Rival{"迷哈游", 15e9, 7, 0.45, 250'000, 75}, Rival{"索泥", 10e9, 6, 0.4, 200'000, 70},
    Rival{"壬天堂", 5e9, 5, 0.35, 150'000, 62},  Rival{"暴学娱乐", 1e9, 4, 0.3, 120'000, 52},
    Rival{"网抑", 600e6, 4, 0.25, 80'000, 42},   Rival{"育壁", 200e6, 3, 0.2, 50'000, 0},
};

struct Publisher {
  const char* name;
  int audience;
  double cut;
};

// Reach is paid for with a larger cut, from 80,000 people at 0.05 up to 800,000 at 0.35. Rows are
// matched by position in revise_publishers, so their order must hold for existing saves.
constexpr std::array kPublishers{
    Publisher{"圆块平台", 80'000, 0.05},   Publisher{"不完美游戏", 120'000, 0.08},
    Publisher{"4DMGAME", 180'000, 0.12},   Publisher{"WEGOME", 240'000, 0.15},
    Publisher{"EPLC GAME", 300'000, 0.20}, Publisher{"UUPPLAY", 360'000, 0.24},
    Publisher{"任地狱", 500'000, 0.30},    Publisher{"STEOM", 800'000, 0.35},
};

struct Platform {
  const char* name;
  double market_share;
  int fee;
};

// The three shares add up to 1 (0.2 + 0.3 + 0.5), so a new platform means lowering the others to
// keep that sum.
constexpr std::array kPlatforms{Platform{"Switch", 0.2, 2000}, Platform{"PS主机", 0.3, 3000},
                                Platform{"PC", 0.5, 5000}};

}  // namespace

void AIZhuTi::ZhuTi_Tianjia_A() {
  // The flag is true until the catalogue has been added; without this test another call would add
  // every theme again.
  if (!data->Zhutibanben_0) return;
  // The number is compared before it is raised: themes 0 to 4 pass, and the sixth, number 5, is
  // stored locked.
  for (int number = 0; const char* name : kThemes)
    data->ZhuTiChuCun({.ZhuTiName = name, .Shifoujiesuo = number++ < kThemesUnlockedAtFirst});
  data->Zhutibanben_0 = false;
}

void seed_engines(PlayerData& data) {
  constexpr int kResearchStamina = 60;
  for (int number = 0; const EngineRow& row : kEngines)
    data.AI_yinqing_ChuCun({.AI_Yinqing_num = number++,
                            .AI_yinqingMoeny = row.fee,
                            .AI_YinQing_Image = row.picture,
                            .AI_YinQingName = row.name,
                            .AI_YinQing_ShiChang = 0.41,
                            .AI_YinQing_TuXingYinXiao = row.graphics,
                            .AI_YinQing_WuLiPengZhuang = row.physics,
                            .AI_YinQing_WangLuo = row.network,
                            .AI_ZiyanYinqing_Tuxingyinxiao_NeedXiaohaoTili = kResearchStamina,
                            .AI_ZiyanYinqing_Wulipengzhuang_NeedXiaohaoTili = kResearchStamina,
                            .AI_ZiyanYinqing_wangluotongxin_NeedXiaohaoTili = kResearchStamina,
                            .Ai_ZiyanYinqing_Tuxingyinxiao_Needkejidian = row.research_tech_points,
                            .Ai_ZiyanYinqing_Wulipengzhuang_Needkejidian = row.research_tech_points,
                            .Ai_ZiyanYinqing_wangluotongxin_Needkejidian = row.research_tech_points,
                            .AI_YinQing_DanJi_LEVEL = row.level});

  // The online row is adjusted after the loop, because it has to be in the list before it can be
  // changed. Its three research prices are those it was added with, as the call above names none,
  // and each is tripled. The pointers stay valid since nothing is added to the list meanwhile.
  auto& online = data.AIYinQing[kOnlineEngine];
  for (int* price : {&online.AI_YinQing_Tuxingyinxiao_NeedMoney, &online.AI_YinQing_WuLiPengZhuang_NeedMoney,
                     &online.AI_YinQing_WangLuo_NeedMoney})
    *price = engine::multiply(*price, 3);
  // Matches the online engine's 3, 3, 3 in kEngines. The wizard's ShowStudiedCaps reads these
  // studied levels.
  online.AI_YinQing_Study_TuXingYinXiao = online.AI_YinQing_Study_WuLiPengZhuang =
      online.AI_YinQing_Study_WangLuo = 3;
}

// Monthly costs and income are the same for every rival; only the columns of kRivals set them
// apart.
void seed_rivals(PlayerData& data) {
  for (int number = 0; const Rival& rival : kRivals)
    data.AI_GongSi_Main({.savenum = number++,
                         .AIGongSiName = rival.name,
                         .AIGongSiShizhi = rival.market_value,
                         .AIGongSiMeiyuexiaohao = 1'000'000,
                         .AIGongSiMeiyueshouyi = 10'000'000,
                         .AIGongSiZhuyaoleixing = rival.skill,
                         .AIGongSiCehuashuiping = rival.skill,
                         .AIGongSiFaxingMoney = rival.agent_cut,
                         .Tigongliuliang = rival.agent_traffic,
                         .Xianzhifenshu = rival.score_to_exceed});
}

void seed_publishers(PlayerData& data) {
  // The values are given by position, so they must follow the order of the struct's fields.
  for (int number = 0; const Publisher& publisher : kPublishers)
    data.AI_Faxingshang_ChuCun({number++, publisher.name, publisher.audience, publisher.cut});
}

// Begins at row 1, so the first publisher keeps the audience it was saved with. It stops at the
// first row the save lacks: a list of three has rows 1 and 2 revised. Names and cuts are left
// alone.
void revise_publishers(PlayerData& data) {
  for (int row = 1; row < std::ssize(kPublishers) && data.AIFaxingshang.has(row); ++row)
    data.AIFaxingshang[row].AI_Faxingshang_people = engine::at(kPublishers, row).audience;
}

void seed_platforms(PlayerData& data) {
  for (int number = 0; const Platform& platform : kPlatforms)
    data.AI_Pingtai_Chucun({.AI_Pingtai_Num = number++,
                            .AI_Pingtai_Name = platform.name,
                            .AI_Pingtai_shichang = platform.market_share,
                            .AI_Pingtai_Youhui = 0.4,
                            .AI_Pingtai_Yanjiufei = platform.fee});
}
