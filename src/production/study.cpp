/*
 * Runs the study screen: its tabs, and lessons that turn money and stamina into experience and
 * levels. A table describes each item through member pointers, so the same code serves skills and
 * genres alike. Opening an item stores its number in `studyAnniu`, sets its price and fills the
 * dialog; both lesson buttons then work on that number. They pass through AdmitToLesson() before
 * TakeLesson() charges the player, adds experience and refreshes the display.
 */
#include "production/study.h"

#include <array>

#include "core/ads.h"
#include "core/genres.h"
#include "core/registry.h"
#include "production/theme_unlock.h"

namespace {

using Registry = GameObject_Zong;

constexpr int kTopLevel = 10;
constexpr int kExperiencePerLevel = 100;
constexpr int kLeastGain = 5;
constexpr int kLeastAdvertGain = 25;
constexpr int kGainSpread = 20;
constexpr int kFirstItemWarningOfNewPrice = 6;
constexpr ui::Color kPriceBrown{61, 36, 17};

constexpr std::string_view kRaisesQuality = "影响制作游戏的质量";
constexpr std::string_view kRaisesQualityAndScore = "影响制作游戏的质量和评分";

// Holds member pointers rather than values, so one constant table can read and write the current
// record and reach the matching label in the registry.
struct StudyItem {
  std::string_view title;
  int PlayerData::*level;
  int PlayerData::*experience;
  int PlayerData::*price;
  ui::Text* Registry::*level_text;
  int PlayerData::*cap = nullptr;  ///< The experience of a level, where the record holds it.
  std::string_view use = kRaisesQuality;
  std::string_view second_use = {};

  // Items without a `cap`, which are the genres, need 100 experience.
  int full_experience() const { return cap ? record().*cap : kExperiencePerLevel; }
};

// Genre index 0 becomes item 4, index 7 item 11. The positions in kItems must agree with the
// numbers that the header's button handlers pass.
constexpr StudyItem genre_item(std::size_t index, ui::Text* Registry::*level_text) {
  const Genre& genre = kGenres.at(index);
  return {genre.name, genre.level, genre.experience, genre.study_price, level_text};
}

/// By item number, from 1.
constexpr std::array kItems{
    StudyItem{"代码水平", &PlayerData::Player_DaiMaShuiPing, &PlayerData::Player_Daimashuiping_CurrentXP,
              &PlayerData::Daimashuiping_Level_Need_Money, &Registry::daimashuipingLevelShow,
              &PlayerData::Player_Daimashuiping_Max, kRaisesQualityAndScore, "影响制作游戏的BUG量"},
    StudyItem{"策划水平", &PlayerData::Player_CeHuaShuiPing, &PlayerData::Player_CeHuaShuiPing_CurrentXP,
              &PlayerData::Cehuashuiping_Level_Need_Money, &Registry::cehuashuipingLevelShow,
              &PlayerData::Player_CeHuaShuiPing_Max, kRaisesQualityAndScore},
    StudyItem{"美术水平", &PlayerData::Player_MeishuShuiPing, &PlayerData::Player_MeiShuShuiPing_CurrentXP,
              &PlayerData::Meishushuiping_Level_Need_Money, &Registry::yinqingshuipLevelShow,
              &PlayerData::Player_MeiShuShuiPing_Max},
    genre_item(0, &Registry::JuesebanyanLevel),
    genre_item(1, &Registry::DongzuoLevel),
    genre_item(2, &Registry::ShejiLevel),
    genre_item(3, &Registry::CelueLevel),
    genre_item(4, &Registry::MoniLevel),
    genre_item(5, &Registry::MOBALevel),
    genre_item(6, &Registry::JingsuLevel),
    genre_item(7, &Registry::XiuxianLevel),
    StudyItem{"口才", &PlayerData::Player_Koucai, &PlayerData::Player_Koucai_CurrentXP,
              &PlayerData::Koucai_Level_Need_Money, &Registry::koucaishuipLevelShow,
              &PlayerData::Player_Koucai_CurrentXP_Max, "影响寻找发行商的谈价"},
};

// Item numbers start at 1 and the table at 0. Callers must pass a number from 1 to the table's
// size.
const StudyItem& item_of(int number) { return engine::at(kItems, number - 1); }

void list_level(const StudyItem& item) { (registry().*item.level_text)->set(record().*item.level); }

}  // namespace

void StudyQieHuan::xuexiqiehuan() {
  click();
  // While no tab is on, the panels stay as they are; without this check all three would be hidden.
  if (!Gameleixing->is_on() && !zhuanyejishu->is_on() && !jiesuofenlei->is_on()) return;
  Gamelxingpanel->set_visible(Gameleixing->is_on());
  huanyejishupanel->set_visible(zhuanyejishu->is_on());
  jiesuofenleipanel->set_visible(jiesuofenlei->is_on());
  if (jiesuofenlei->is_on()) Jiesuofenlei::Instance().FenleiShow();
}

void StudyShengji::OnStart() {
  for (const StudyItem& item : kItems) list_level(item);
}

void StudyShengji::StudyshengjiHanshu(int number) {
  click();
  const StudyItem& item = item_of(number);
  Shengjijiemian->show();
  Shengjijiemian_Biaoti->set(item.title);
  // The lesson buttons carry no number of their own and find the item through this field.
  data->studyAnniu = number;
  ShowExperience(number);
  // Must precede the affordability check below, which compares the player's money with the price
  // stored here.
  PriceLevel(number);
  Shuoming1->set(item.use);
  Shuoming2->set(item.second_use);
  NeedMoney->set_colour(CanAfford(number) ? kPriceBrown : ui::kRed);
  ShowGains();
}

void StudyShengji::shengjianniu_putongshengji() {
  click();
  if (AdmitToLesson()) TakeLesson(data->studyAnniu, kLeastGain);
}

void StudyShengji::Guanggaoshengji() {
  click();
  if (AdmitToLesson())
    Ads::PlayAd([this, number = data->studyAnniu] { TakeLesson(number, kLeastAdvertGain); });
}

bool StudyShengji::AdmitToLesson() {
  const int number = data->studyAnniu;
  // Rejects a number that names no item, before it is used as an index.
  if (number < 1 || number > std::ssize(kItems)) return false;
  const StudyItem& item = item_of(number);
  // A level at or beyond 10 is set back to exactly 10 and its experience emptied, so the bar shows
  // nothing left to gain.
  if ((*data).*item.level >= kTopLevel) {
    (*data).*item.level = kTopLevel;
    (*data).*item.experience = 0;
    ShowExperience(number);
    toast("→等级已满←");
    return false;
  }
  if (CanAfford(number)) return true;
  NeedMoney->set_colour(ui::kRed);
  return false;
}

// Doesn't check funds itself, so callers go through AdmitToLesson() first.
void StudyShengji::TakeLesson(int number, int least_gain) {
  const StudyItem& item = item_of(number);
  int& experience = (*data).*item.experience;
  // Charged before a level-up can reprice the item, so the lesson costs what the dialog showed.
  data->Player_Money -= (*data).*item.price;
  decrease(data->Player_TiLi, data->Player_Study_NeedTili);
  // The upper bound is left out: a normal lesson rolls 5 to 24, one after an advert 25 to 44, and
  // the company's bonus comes on top.
  increase(experience,
           engine::add(engine::random::range(least_gain, least_gain + kGainSpread), data->Gongsi_Study));
  if (experience >= item.full_experience()) {
    // The surplus carries over: a genre at 96 that gains 14 reaches 110, rises one level and keeps
    // 10.
    decrease(experience, kExperiencePerLevel);
    increase((*data).*item.level);
    PriceLevel(number);
    list_level(item);
    if (number >= kFirstItemWarningOfNewPrice && data->Player_Money < (*data).*item.price)
      NeedMoney->set_colour(ui::kRed);
  }
  ShowExperience(number);
  registry().Money_Show_Main();
  registry().Tili_SHow_Main();
}

// Both conditions must hold, and having exactly the required amount is enough.
bool StudyShengji::CanAfford(int number) {
  return data->Player_Money >= (*data).*item_of(number).price &&
         data->Player_TiLi >= data->Player_Study_NeedTili;
}

void StudyShengji::PriceLevel(int number) {
  const StudyItem& item = item_of(number);
  const int level = (*data).*item.level;
  // Stored in the record as well as shown, since CanAfford() and TakeLesson() read it there. Level
  // 3 at a base price of 200 costs 600.
  const int price = (*data).*item.price = engine::multiply(level, data->Player_Study_NeedMoney);
  dengji->set(level, "级");
  NeedMoney->set("扣除", price, "金钱、", data->Player_Study_NeedTili, "点体力");
}

void StudyShengji::ShowExperience(int number) {
  const StudyItem& item = item_of(number);
  UpdataBar(to_float((*data).*item.experience), item.full_experience());
  Jingyantiao->set((*data).*item.experience);
}

void StudyShengji::ShowGains() {
  const auto show = [this](ui::Text* caption, int least_gain) {
    const int bonus = data->Gongsi_Study;
    // The spread's last value is one below its bound, hence the 1 taken off. With a bonus of 3 the
    // captions read 8~27 and 28~47.
    caption->set("经验 +", engine::add(least_gain, bonus), "~",
                 engine::add(least_gain + kGainSpread - 1, bonus));
  };
  show(gain_caption, kLeastGain);
  show(advert_gain_caption, kLeastAdvertGain);
}
