#pragma once

#include "core/script.h"

/// The tabs of the study screen.
class StudyQieHuan : public Script {
 public:
  void OnStart() override { Gameleixing->set_on(true); }
  void xuexiqiehuan();  ///< A tab changed.

  ui::Toggle* Gameleixing = nullptr;   ///< Genres.
  ui::Toggle* zhuanyejishu = nullptr;  ///< Professional skills.
  ui::Toggle* jiesuofenlei = nullptr;  ///< Unlocking themes.
  ui::Widget* Gamelxingpanel = nullptr;
  ui::Widget* huanyejishupanel = nullptr;
  ui::Widget* jiesuofenleipanel = nullptr;
};

/// Lessons in the four professional skills and the eight genres: money and stamina for experience.
class StudyShengji : public StaticScript<StudyShengji> {
 public:
  void OnStart() override;

  // Each opens the lesson dialog of one item, by the number that `studyAnniu` remembers.
  void daimashuipinghanshu() { StudyshengjiHanshu(1); }  ///< Code.
  void cehuashuipinghanshu() { StudyshengjiHanshu(2); }  ///< Planning.
  void meishushuiping() { StudyshengjiHanshu(3); }       ///< Art.
  void Juesebanyanhanshu() { StudyshengjiHanshu(4); }
  void DongzuoHanshu() { StudyshengjiHanshu(5); }
  void ShejiHanshu() { StudyshengjiHanshu(6); }
  void CelueHanshu() { StudyshengjiHanshu(7); }
  void MoniHanshu() { StudyshengjiHanshu(8); }
  void MOBAHanshu() { StudyshengjiHanshu(9); }
  void JingsuHanshu() { StudyshengjiHanshu(10); }
  void XiuxianHanshu() { StudyshengjiHanshu(11); }
  void Koucai() { StudyshengjiHanshu(12); }  ///< Eloquence.

  void shengjianniu_putongshengji();  ///< The normal lesson.
  void Guanggaoshengji();             ///< The lesson after an advert, which teaches more.
  void UpdataBar(float curAmount, int MaxAmount) {
    GameProductionProgressBar->set_fill(curAmount, MaxAmount);
  }

  ui::Widget* Shengjijiemian = nullptr;  ///< The lesson dialog.
  ui::Text* Shengjijiemian_Biaoti = nullptr;
  ui::Text* dengji = nullptr;  ///< The level.
  ui::Image* GameProductionProgressBar = nullptr;
  ui::Text* Jingyantiao = nullptr;  ///< The experience.
  ui::Text* NeedMoney = nullptr;
  ui::Text* Shuoming1 = nullptr;  ///< What the item is good for.
  ui::Text* Shuoming2 = nullptr;
  ui::Text* gain_caption = nullptr;  ///< What a lesson adds, the company's bonus included.
  ui::Text* advert_gain_caption = nullptr;

 private:
  void StudyshengjiHanshu(int number);
  /// Whether a lesson in the open item may go ahead; shows why not.
  bool AdmitToLesson();
  void TakeLesson(int number, int least_gain);
  bool CanAfford(int number);
  void PriceLevel(int number);  ///< Sets the price by the level, and shows both.
  void ShowExperience(int number);
  void ShowGains();
};
