/*
 * Runs two kinds of training through one set of functions, each given an Exercise that names the
 * save fields, texts, pictures and floating label to use. A press adds the current gain to the
 * attribute and to the progress both exercises share toward a higher stamina maximum. An upgrade
 * raises level, gain and price together. The panel switches between the two pages and shows the
 * figures of the chosen one.
 */
#include "life_online/gym.h"

#include "core/ads.h"
#include "core/registry.h"
#include "life_online/floating_texts.h"

/// What tells the dumbbell from boxing.
struct Exercise {
  std::string_view attribute_name, pressed_picture, resting_picture;
  void (*float_gain)(int gain);
  int PlayerData::*presses, PlayerData::*attribute, PlayerData::*gain, PlayerData::*level, PlayerData::*price;
  ui::Text *Tiyuguan::*presses_text, *Tiyuguan::*attribute_text, *Tiyuguan::*steps_text,
      *Tiyuguan::*progress_text;
  ui::Text *Tiyuguan::*level_text, *Tiyuguan::*effect_text, *Tiyuguan::*price_text;
};

namespace {

constexpr int kPressesPerStamina = 10;
constexpr int kProgressAddedPerStep = 100;
constexpr int kGainPerLevel = 2;
constexpr int kPricePerLevel = 50'000;

// clang-format off
constexpr Exercise kDumbbell{
    "耐力值", "Ditu/健身动画2", "Ditu/健身动画1", [](int gain) { TiaoText::Instance().UpdateText(gain); },
    &PlayerData::Yaling_Num, &PlayerData::Player_Naili, &PlayerData::Nailizhizengjia,
    &PlayerData::Yaling_Level, &PlayerData::YalingNeedMoney,
    &Tiyuguan::yalingcishu, &Tiyuguan::nailizhi, &Tiyuguan::tili, &Tiyuguan::tilineed,
    &Tiyuguan::YalingLevel, &Tiyuguan::YalingShuoming, &Tiyuguan::YalingLevelMoeny};

constexpr Exercise kBoxing{
    "力量值", "Ditu/拳击1", "Ditu/拳击2", [](int gain) { TiaoTexte::Instance().UpdateTexta(gain); },
    &PlayerData::Quanji_Num, &PlayerData::Player_Liliang, &PlayerData::Liliangzhizengjia,
    &PlayerData::Quanji_Level, &PlayerData::QuanjiNeedMoney,
    &Tiyuguan::Quanjicishu, &Tiyuguan::liliangzhi, &Tiyuguan::Quanji_tili, &Tiyuguan::quanji_tilineed,
    &Tiyuguan::Quanjilevel, &Tiyuguan::Quanjishuoming, &Tiyuguan::QuanjiLevelMoeny};
// clang-format on

void show_figures(const Exercise& exercise) {
  const PlayerData& data = record();
  const Tiyuguan& gym = Tiyuguan::Instance();
  // What the current step still lacks: with 250 needed and 40 gathered, 210.
  const int missing = engine::subtract(data.TiliMaxNeedLevelNum, data.Dangqian_TiliMaxNeedLevelNum);
  (gym.*exercise.presses_text)->set(grouped(data.*exercise.presses));
  (gym.*exercise.attribute_text)->set(grouped(data.*exercise.attribute));
  (gym.*exercise.steps_text)->set(data.TiliMaxLevel);
  (gym.*exercise.progress_text)->set("(还需", missing, "次增加1点体力上限)");
  (gym.*exercise.level_text)->set("LV:", data.*exercise.level);
  (gym.*exercise.price_text)->set("￥", grouped(data.*exercise.price));
}

// The number comes from the level and not from the stored gain: level 3 shows +6.
void show_effect(const Exercise& exercise, std::string_view wording) {
  (Tiyuguan::Instance().*exercise.effect_text)
      ->set(wording, exercise.attribute_name, "+", engine::multiply(kGainPerLevel, record().*exercise.level));
}

// Takes the old price before raising it: a level bought at 100,000 leaves the next at 150,000.
// When money is short it returns false and changes nothing in the save.
bool upgrade(const Exercise& exercise) {
  PlayerData& data = record();
  if (data.Player_Money < data.*exercise.price) {
    toast("→金钱不足,无法升级←");
    return false;
  }
  data.Player_Money -= data.*exercise.price;
  increase(data.*exercise.level);
  increase(data.*exercise.gain, kGainPerLevel);
  increase(data.*exercise.price, kPricePerLevel);
  show_figures(exercise);
  registry().Money_Show_Main();
  return true;
}

// Carries the surplus over, and can climb several steps in one call. With 200 needed and 190
// gathered, a gain of 15 makes 205: the maximum rises by one, 5 are left and the next step needs
// 300.
void work_toward_more_stamina(PlayerData& data, int gain) {
  increase(data.Dangqian_TiliMaxNeedLevelNum, gain);
  while (data.Dangqian_TiliMaxNeedLevelNum >= data.TiliMaxNeedLevelNum) {
    increase(data.Player_TiLiMax);
    increase(data.TiliMaxLevel);
    // Must come before the need is raised, or this step would be charged at the size of the next.
    decrease(data.Dangqian_TiliMaxNeedLevelNum, data.TiliMaxNeedLevelNum);
    increase(data.TiliMaxNeedLevelNum, kProgressAddedPerStep);
  }
}

}  // namespace

// TrainingFigure keeps a reference, so the exercise passed in must outlive it, as these namespace
// constants do.
Jianshen::Jianshen() : TrainingFigure(kDumbbell) {}

Quanji::Quanji() : TrainingFigure(kBoxing) {}

void TrainingFigure::OnPress() {
  PlayerData& data = record();
  click();
  // Training needs at least one point of stamina, though only the tenth press of a run takes it.
  // The count lives in the figure and not in the save, so each figure counts its own presses.
  if (data.Player_TiLi <= 0) return toast("→体力不足！←");
  const int gain = data.*exercise_.gain;
  exercise_.float_gain(gain);
  increase(data.*exercise_.presses);
  increase(data.*exercise_.attribute, gain);
  work_toward_more_stamina(data, gain);
  if (++JisuanYalingcishu == kPressesPerStamina) {
    --data.Player_TiLi;
    JisuanYalingcishu = 0;
  }
  registry().Tili_SHow_Main();
  show_figures(exercise_);
  Juese->set_picture(exercise_.pressed_picture);
}

void TrainingFigure::OnRelease() const { Juese->set_picture(exercise_.resting_picture); }

void Tiyuguan::Open_Tiyuguan() {
  click();
  TiyuguanPanel->show();
  Yaling->set_on_quietly(true);
  Toggleqiehuan();
  // Replaces the wording that Toggleqiehuan has just set, so it must come after that call.
  show_effect(kDumbbell, "每次");
}

void Tiyuguan::Toggleqiehuan() {
  const bool boxing = Quanji->is_on();
  Yaling_Panel->set_visible(!boxing);
  Quanji_Panel->set_visible(boxing);
  show_figures(boxing ? kBoxing : kDumbbell);
  show_effect(boxing ? kBoxing : kDumbbell, "升级");
  TiaoText::Instance().lijiqingkong();
  if (boxing) TiaoTexte::Instance().lijiqingkong();
}

void Tiyuguan::Shengjiyaling() { upgrade(kDumbbell); }

void Tiyuguan::ShengjiQuanji() {
  if (upgrade(kBoxing)) show_effect(kBoxing, "每次");
}

void Tiyuguan::Guanggaokuaisuhuifutili() {
  Ads::PlayAd([] {
    // Reads the maximum when the callback runs, not when the button was pressed.
    data->Player_TiLi = data->Player_TiLiMax;
    registry().Tili_SHow_Main();
  });
}

void Tiyuguan::Close_Tiyuguan() {
  click();
  TiyuguanPanel->hide();
  Yaling_Panel->show();
  TiaoText::Instance().lijiqingkong();
}

void Tiyuguan::Close_Ditupanel() {
  Ditupanel->hide();
  click();
}
