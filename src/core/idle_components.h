#pragma once

// Components that the game's own rules never reach: places kept for features to come, and two test aids.

#include "core/ads.h"
#include "core/save_store.h"

/// For a display of sales bonuses.
class JiaChengSHow : public StaticScript<JiaChengSHow> {
 public:
  ui::Text* FansHuoqu = nullptr;
  ui::Text* haoping = nullptr;
  ui::Text* IPredu = nullptr;
  ui::Text* Xiaoliang = nullptr;
};

/// For tasks.
class Renwu : public StaticScript<Renwu> {
 public:
  std::string taskName;
  int taskTarget = 0;
  int taskNow = 0;
  int taskAward = 0;
  int taskState = 0;
};

/// For an award ceremony.
class Banjiang : public StaticScript<Banjiang> {
 public:
  ui::Widget* Banjiang_Panel = nullptr;
  ui::Text* Jinjiang = nullptr;
  ui::Text* Yinjiang = nullptr;
  ui::Text* Tongjiang = nullptr;
};

/// For experiments.
class CESHIJIAOBEN : public Script {
 public:
  ui::Widget* can = nullptr;
};

/// Counts the adverts watched through its button.
class Test : public Script {
 public:
  void OnStart() override {
    btn->on_click.add([this] { Click(); });
  }
  void OnFrame() override { countTxt->set(count); }
  void Click() {
    Ads::PlayAd([this] { ++count; });
  }

  ui::Button* btn = nullptr;
  ui::Text* countTxt = nullptr;
  int count = 0;
};

/// Saves when the S key goes down.
class Tester : public Script {
 public:
  void OnFrame() override {
    if (engine::key_went_down('s') && !data->DevelopingGames) save_game();
  }
};
