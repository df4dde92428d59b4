#pragma once

#include "core/script.h"

/// The engine panel: rents the single-player and the online engine, and studies their modules.
class AIYinQingJiSuan : public StaticScript<AIYinQingJiSuan> {
 public:
  void OpenYinQing_Panel();
  void Zuyong_Ziyan_Button();  ///< A tab changed.
  void DanjiYinqing_ZuYong_Button() { Rent(kSinglePlayerEngine); }
  void WangluoYinQing_ZuYong_Button();

  // Each opens the study of one module.
  void Tuxingyinxiao_Panel() { OpenStudy(0); }
  void WuliPengzhuang_Panel() { OpenStudy(1); }
  void WangluoYinQing_Tuxingyinxiao_Panel() { OpenStudy(2); }
  void WangluoYinQing_WuliPengzhuang_Panel() { OpenStudy(3); }
  void WangluoYinQing_Wangluo_Panel() { OpenStudy(4); }
  void YinQing_Shengji();  ///< Studies the open module.
  void Level_Tishi();      ///< Says of each module whether there is something new to study.

  // For start-up and the clock.
  void Restore();
  void ShowEvolution();
  void ShowRentalDay(int engine_index);

  ui::Widget* YinQingPanelZong = nullptr;
  ui::Toggle* rented_tab = nullptr;
  ui::Toggle* own_tab = nullptr;
  ui::Widget* rented_page = nullptr;
  ui::Widget* own_page = nullptr;

  ui::Text* Danjiyinqing_Money = nullptr;  ///< The fees.
  ui::Text* Wangluoyinqing_Money = nullptr;
  ui::Button* Danjiyinqingzuyong_Button = nullptr;  ///< The rent buttons and their words.
  ui::Button* Wangluoyinqingzuyong_Button = nullptr;
  ui::Text* DanjiYinqingZuyong_Text = nullptr;
  ui::Text* WangluoYinqingZuyong_Text = nullptr;
  ui::Text* Danjiyinqing_Tuxingyinxiao_Text = nullptr;  ///< The five hints.
  ui::Text* Danjiyinqing_Wulipengzhuang_Text = nullptr;
  ui::Text* WangluoYinqing_Tuxingyinxiao_Text = nullptr;
  ui::Text* WangluoYinqing_Wulipengzhuang_Text = nullptr;
  ui::Text* WangluoYinqing_wangluotongxin_Text = nullptr;

  ui::Widget* YinQingShengji_Level_Panel = nullptr;  ///< The study of a module.
  ui::Text* module_name = nullptr;
  ui::Text* yinqingzuixindengji = nullptr;  ///< Its latest level.
  ui::Text* Yinqingshengji_LevelPanel_jinenglevel1 = nullptr;
  ui::Text* Yinqingshengji_LevelPanel_jinenglevel2 = nullptr;
  ui::Text* XiaohaoMoney = nullptr;

  static constexpr int kStudyTechPoints = 3;

 private:
  void Rent(int engine_index);
  void ShowRental(int engine_index);
  void ShowFees();
  void OpenStudy(int course_index);
  void ShowStudy();

  int open_course_ = 0;
};
