#pragma once

#include "core/script.h"

struct Exercise;

/// A figure that trains when it is pressed. Both figures work toward a higher stamina maximum.
class TrainingFigure {
 public:
  void OnPress();
  void OnRelease() const;

  ui::Image* Juese = nullptr;

 protected:
  explicit TrainingFigure(const Exercise& exercise) : exercise_(exercise) {}

 private:
  const Exercise& exercise_;
  int JisuanYalingcishu = 0;  ///< Presses since the last one that cost stamina.
};

/// Lifts the dumbbell, for endurance.
class Jianshen : public StaticScript<Jianshen>, public TrainingFigure {
 public:
  Jianshen();
};

/// Boxes, for strength.
class Quanji : public StaticScript<Quanji>, public TrainingFigure {
 public:
  Quanji();
};

/// The gym panel: its two tabs, their upgrades and the advert for stamina.
class Tiyuguan : public StaticScript<Tiyuguan> {
 public:
  void Open_Tiyuguan();
  void Toggleqiehuan();  ///< A tab changed.
  void Shengjiyaling();  ///< Upgrades the dumbbell.
  void ShengjiQuanji();  ///< Upgrades boxing.
  void Guanggaokuaisuhuifutili();
  void Close_Tiyuguan();
  void Close_Ditupanel();

  ui::Widget* TiyuguanPanel = nullptr;
  ui::Widget* Ditupanel = nullptr;  ///< The city map.

  // For each tab: its toggle and page; presses, attribute, steps of the maximum and the way to the next;
  // the upgrade's level, effect and price.
  ui::Toggle* Yaling = nullptr;
  ui::Widget* Yaling_Panel = nullptr;
  ui::Text* yalingcishu = nullptr;
  ui::Text* nailizhi = nullptr;
  ui::Text* tili = nullptr;
  ui::Text* tilineed = nullptr;
  ui::Text* YalingLevel = nullptr;
  ui::Text* YalingShuoming = nullptr;
  ui::Text* YalingLevelMoeny = nullptr;

  ui::Toggle* Quanji = nullptr;
  ui::Widget* Quanji_Panel = nullptr;
  ui::Text* Quanjicishu = nullptr;
  ui::Text* liliangzhi = nullptr;
  ui::Text* Quanji_tili = nullptr;
  ui::Text* quanji_tilineed = nullptr;
  ui::Text* Quanjilevel = nullptr;
  ui::Text* Quanjishuoming = nullptr;
  ui::Text* QuanjiLevelMoeny = nullptr;
};
