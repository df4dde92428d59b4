/*
 * Releases one rival's game per call of AIGngsiChanpin() and books the result in the shared
 * record. A Release is filled step by step: the score is rolled first, because price, quality,
 * market reaction and order grade depend on it, then genre, publisher, engine and sales follow.
 * Once the revenue is known, the company's income and market value change, a ranking entry is
 * written and, if the player has a company, a factory order too. The genre counters also take the
 * player's own picks, so each release shifts the market that the next game meets.
 */
#include "production/rivals.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "core/genres.h"
#include "core/registry.h"
#include "production/licensing.h"

/// A rival's game on its way to the market.
struct AIGongSi::Release {
  // From 0 to 100, and set before the sale, which derives price and quality from it.
  int score = 0;
  std::string_view genre;
  double saturation = 0;  ///< Of the genre, before this game counted.
  int theme = 0;
  int publisher = 0;
  int engine_index = 0;
  int quality = 0;
  double units = 0;
  // Units times price, before the publisher's cut, the engine and the fixed cost come off.
  double revenue = 0;
  std::string title;
};

namespace {

using engine::random::range;

constexpr std::string_view kStandInRival = "腾寻";  ///< Releases when the lot falls on the player's company.
constexpr int kPublisherCount = 8;
constexpr double kCostOfARelease = 1'000'000;
constexpr int kNoWorkOfThePlayer = 9867;

// "我的" and "暴打" are listed twice, which gives each of them two chances in 26.
constexpr std::array kFirstWords{"模拟",   "暴打",   "赛博", "仙剑", "我的",   "太空",   "植物",
                                 "生化",   "魔界",   "生死", "盗梦", "聪明的", "开心的", "刺激的",
                                 "热血的", "奇怪的", "时空", "龙的", "未来",   "地下",   "黑暗",
                                 "恐怖",   "神话",   "我的", "暴打", "神秘"};
constexpr std::array kSecondWords{"游戏开发者", "僵尸", "狗狗", "猫猫~",  "机器人", "军团", "外星人", "飞车",
                                  "校园",       "钓鱼", "飞人", "救爷爷", "小说家", "主公", "天宫",   "学姐"};

struct PriceBand {
  int up_to;  ///< This score.
  int low, high;
};

// The draw leaves `high` out, so a score of 95 sells at 160 to 199.
constexpr std::array kPriceBands{PriceBand{30, 0, 30}, PriceBand{50, 30, 80}, PriceBand{70, 80, 130},
                                 PriceBand{90, 130, 160}, PriceBand{INT_MAX, 160, 200}};

struct MarketReaction {
  int up_to;    ///< This score.
  int incomes;  ///< The market value moves by so many times the income.
};

constexpr std::array kReactions{MarketReaction{19, -3}, MarketReaction{39, -2}, MarketReaction{59, -1},
                                MarketReaction{90, 1}, MarketReaction{INT_MAX, 2}};

struct OrderGrade {
  int up_to;  ///< This quality.
  std::string_view picture, demand;
};

constexpr std::array kOrderGrades{OrderGrade{300, "Sucai6/B级", "少量广告、平台推广"},
                                  OrderGrade{400, "Sucai6/A级", "某音广告、主播推广"},
                                  OrderGrade{INT_MAX, "Sucai6/S级", "全球广告、媒体推广"}};

// Bands must ascend by `up_to` and end with INT_MAX: the first match wins, and with no match the
// end iterator would be dereferenced. A limit belongs to its own band, so a score of 30 takes the
// first price band and 31 the second.
template <class Bands>
const auto& band_of(const Bands& bands, int value) {
  return *std::ranges::find_if(bands, [value](const auto& band) { return value <= band.up_to; });
}

template <class Words>
std::string_view any_of(const Words& words) {
  return engine::at(words, range(0, static_cast<int>(words.size())));
}

// With a score of 50, a Zhuyaoleixing of 2, a Cehuashuiping of 3 and an engine of level 1 this
// gives 50 + 20 + 15 + 8 + 100 = 193.
int rival_quality(int score, const PlayerData::AIGongSi& rival, int engine_level) {
  return to_int(score + 10.0 * rival.AIGongSiZhuyaoleixing + 5.0 * rival.AIGongSiCehuashuiping +
                8.0 * engine_level + 100);
}

// Quality 200 and an audience of 50,000 make 0.002 * 100,000 = 200 buyers; with shares of 1 and a
// saturation of 0.1 that is 200 * 1 * 1 * 150 = 30,000 units. The added 0.1 keeps some sales even
// at a saturation of 1.
double units_sold(int quality, int audience, double platform_shares, double saturation) {
  const float buyers = to_float(quality) / 100'000.0F * to_float(engine::add(audience, 50'000));
  return round_to_int(to_float(platform_shares * buyers * (1 - saturation + 0.1) * 5 * 30));
}

}  // namespace

void AIGongSi::AIGngsiChanpin() {
  PlayerData::AIGongSi& rival = PickRival();
  Release game;
  game.score = range(0, 101);
  Zhuyaoleixingsuiji(game);
  game.theme = range(0, data->MyGameZhuTi.size());
  AIzuopinshoumaifenshu(rival, game);
  game.title = any_of(kFirstWords);
  game.title += any_of(kSecondWords);
  // Goes up before AddRankingRecord(), which stores the counter as the number of the new entry.
  increase(data->AI_Zuopin_Num);
  toast("→", rival.AIGongSiName, "集团研发了新游戏", game.title, ",真是令人期待啊！←");

  const double costs = game.revenue * data->AIFaxingshang[game.publisher].AI_Faxingshang_Koufei +
                       data->AIYinQing[game.engine_index].AI_yinqingMoeny + kCostOfARelease;
  // Also stored in the company, because AddRankingRecord() takes the earnings from there. It is
  // negative when the revenue doesn't cover the costs.
  const int income = rival.AIGongSiMeiyueshouyi = to_int(game.revenue - costs);
  AddRankingRecord(rival, game);
  increase(rival.Fenhong, to_int(std::abs(rival.Shougou_Bili * income)));
  // An income of 2,000,000 lowers the market value by 4,000,000 at a score of 39, and raises it by
  // 2,000,000 at 90 or 4,000,000 at 91.
  rival.AIGongSiShizhi += engine::multiply(band_of(kReactions, game.score).incomes, income);
  if (data->Gongsi_YesNo) OfferToFactory(rival, game);
}

PlayerData::AIGongSi& AIGongSi::PickRival() {
  auto& companies = data->AIgongsi;
  PlayerData::AIGongSi& drawn = companies[range(0, companies.size())];
  if (drawn.AIGongSiName != data->Player_Gongsi_Name) return drawn;
  for (PlayerData::AIGongSi& company : companies)
    if (company.AIGongSiName == kStandInRival) return company;
  return drawn;
}

void AIGongSi::Zhuyaoleixingsuiji(Release& game) {
  const Genre& genre = engine::at(kGenres, range(1, kGenreCount + 1) - 1);
  game.genre = genre.name;
  // Read before the counter goes up and the market is recounted, so a game's own pick doesn't
  // reduce its own sales.
  game.saturation = (*data).*genre.saturation;
  increase((*data).*genre.picks);
  RecountMarket();
}

void AIGongSi::AIzuopinshoumaifenshu(const PlayerData::AIGongSi& rival, Release& game) {
  game.publisher = range(0, kPublisherCount);
  // Has to come before the quality, to which the engine adds 8 points per level.
  game.engine_index = data->ZiyanYinqing_YesNo ? roll_licensed_engine(*data) : roll_rented_engine();
  const PriceBand& prices = band_of(kPriceBands, game.score);
  const int price = range(prices.low, prices.high);
  game.quality = rival_quality(game.score, rival, data->AIYinQing[game.engine_index].AI_YinQing_DanJi_LEVEL);

  double platform_shares = 0;
  // The game sells on every platform at once, so their shares add up.
  for (const auto& platform : data->AIPingtai) platform_shares += platform.AI_Pingtai_shichang;
  game.units = units_sold(game.quality, data->AIFaxingshang[game.publisher].AI_Faxingshang_people,
                          platform_shares, game.saturation);
  game.revenue = game.units * price;

  // What follows is only for games built on the player's engine. At a Ticheng of 5, a revenue of
  // 2,000,000 adds 100,000 to the engine's monthly earnings.
  if (game.engine_index != kOwnEngine) return;
  increase(data->ZiyanYinqing_Shiyongliang);
  data->ZiyanYinqing_Meiyueshouyi += to_float(data->ZiyanYinqing_Ticheng) / 100.0F * to_float(game.revenue);
  toast("→引擎售卖成功!←");
}

void AIGongSi::AddRankingRecord(const PlayerData::AIGongSi& rival, const Release& game) {
  data->AI_Zuopin_Main({.savenum = data->AI_Zuopin_Num,
                        .Player_ZuoPin_Num = kNoWorkOfThePlayer,
                        .AIzuopinName = game.title,
                        .AIGongsiname = rival.AIGongSiName,
                        .AIzuopinPingFen = static_cast<double>(game.score),
                        .AIzuopinIpName = game.title,
                        .AIzuopinIPRedu = 0.6,
                        .AIzuopinMainType = game.genre,
                        .AIzuopinSecondType = data->MyGameZhuTi[game.theme].ZhuTiName,
                        .AIzuopinFaxingshang = data->AIFaxingshang[game.publisher].AI_Faxingshang_Name,
                        .AIzuopinYinqing = data->AIYinQing[game.engine_index].AI_YinQingName,
                        .AIzuopinPingTai = "Switch,PS主机,PC",
                        .AIzuopinMaiChuFenShu = game.units,
                        .AIzuopinGetMoney = static_cast<double>(rival.AIGongSiMeiyueshouyi),
                        .AIzuopinZhiliang = static_cast<double>(game.quality),
                        .AIzuopinFabuDay = data->GameBianhao_Day,
                        .AIzuopinGetJiangXiang = "未中奖"});
}

void AIGongSi::OfferToFactory(const PlayerData::AIGongSi& rival, const Release& game) {
  // Quality 300 is still the lowest grade, 301 to 400 the middle one, and 401 starts the top one.
  const OrderGrade& grade = band_of(kOrderGrades, game.quality);
  data->GameGC_DingDan({.GameZhiliang = game.quality,
                        .GameName = game.title,
                        .AIgongsiName = rival.AIGongSiName,
                        .Lirunfencheng = data->Player_Koucai * 0.04,
                        .Xuqiubanben = grade.demand,
                        .image = grade.picture});
}

void AIGongSi::Zhuyaoleixing_Zong() {
  // The total is rebuilt from zero, so repeated calls don't inflate it.
  data->Zhuyaoleixing_Zongxuanze = 0;
  for (const Genre& genre : kGenres) increase(data->Zhuyaoleixing_Zongxuanze, (*data).*genre.picks);
}

// Relies on a fresh total from Zhuyaoleixing_Zong(). A genre with 3 of 12 picks gets a saturation
// of 0.25.
void AIGongSi::ZhuyaoleixingShichangjisuan() {
  if (data->Zhuyaoleixing_Zongxuanze == 0) return;
  for (const Genre& genre : kGenres)
    (*data).*genre.saturation = to_float((*data).*genre.picks) / to_float(data->Zhuyaoleixing_Zongxuanze);
}

void AIGongSi::RecountMarket() {
  Zhuyaoleixing_Zong();
  ZhuyaoleixingShichangjisuan();
}
