#pragma once

#include "core/script.h"

/// Makes the game: the development run adds bugs, and the bug-fix run removes them between events.
class Yanfajindu : public StaticScript<Yanfajindu> {
 public:
  void OnStart() override { Shijian_Main(1); }

  void OpenYanfajindukuang();    ///< Sets development up at its first tick, and saves.
  void ReopenYanfajindukuang();  ///< Shows development as the save left it, and goes on with its run.
  void KaifaGameGo();            ///< Starts the development run.
  void XiufuBugMain();           ///< Starts the bug-fix run.
  void GuagngaoXiufu();          ///< Fixes every bug for an advert.
  void Xuanxiang_1() { ChooseOption(0); }
  void Xuanxiang_2() { ChooseOption(1); }

  ui::Widget* YanfaPanel = nullptr;
  ui::Image* Jindutiao = nullptr;  ///< The progress bar.
  ui::Text* Bug_Num = nullptr;
  ui::Widget* Kaishikaifa_Button = nullptr;  ///< Holds the start button.
  ui::Button* Kaishikaifa = nullptr;
  ui::Widget* XiufuBug_Button = nullptr;  ///< Holds the two ways to fix bugs.
  ui::Button* XiufuBugButton = nullptr;

  ui::Widget* ShijianPanel = nullptr;  ///< The event, its description and its two options.
  ui::Text* ShijianMiaoshu = nullptr;
  ui::Text* Xuanxiang1 = nullptr;
  ui::Text* Xuanxiang2 = nullptr;

 private:
  void ShowDevelopment();
  /// A run that goes on after a restart first waits for the tick after the one in the save.
  Routine Kaifa(bool resumed = false);
  Routine XiufuBug();
  void FinishFixing();
  void UpdataBar(float curAmount, int MaxAmount) { Jindutiao->set_fill(curAmount, MaxAmount); }
  void AddBugs(int amount);
  /// Shows event 1 to 5; any other number leaves the last one.
  void Shijian_Main(int sjnum);
  void ChooseOption(int option_index);

  int Max = 0;      ///< The length of development, in ticks.
  int Shijian = 0;  ///< Bug-fix ticks since the last event.
  int event_index_ = 0;
};
