#pragma once

#include "core/script.h"

/// The top of health, mood and satiety.
inline constexpr int kFullVital = 100;

/// The status panel: the developer's attributes and vitals, sleep, the help pages and the ways out.
class PlayerXinXi : public StaticScript<PlayerXinXi> {
 public:
  void Playerxinxi_Show();  ///< Fills the panel.

  void UpdataBar_Jiankangzhi(float curAmount, int MaxAmount) { Jiankangzhi->set_fill(curAmount, MaxAmount); }
  void UpdataBar_Xinqingzhi(float curAmount, int MaxAmount) { Xinqingzhi->set_fill(curAmount, MaxAmount); }
  void UpdataBar_Baofu(float curAmount, int MaxAmount) { Baofu->set_fill(curAmount, MaxAmount); }
  // A bar together with its text.
  void ShowHealth();
  void ShowMood();
  void ShowSatiety();

  void TimeChange();  ///< Sets the frame rate.
  void huifu();       ///< Switches the develop button on.
  void EveryDayJiangli() {}

  void CaozuoshuomingButton() { ShowHelp(true); }           ///< The help page on how to play.
  void ShuzhishuomingButton() { ShowHelp(false); }          ///< The help page on the figures.
  void Shuijiao();                                          ///< Goes to sleep.
  void Tuichuyouxi();                                       ///< Saves and quits.
  void Fanhuizhucaidan() { StartRoutine(LeaveForMenu()); }  ///< Saves and goes back to the menu.

  /// Where the game goes once it has saved.
  enum class WayOut { kStay, kQuit, kMenu };
  /// Saves, and returns whether that worked. Where it failed, nothing is lost without the player's choice:
  /// the dialog of the failed save says where and why, and asks whether to try again or to leave without it.
  bool SaveOrAsk(WayOut way);
  // The dialog's buttons, and its cross.
  void RetrySave();
  void LeaveUnsaved();
  void StayInGame();
  WayOut AskedWayOut() const { return way_out_; }
  /// Whether trying again may work, once the player has done what the dialog says.
  bool MayRetrySave() const;

  ui::Widget* SaveFailed_Panel = nullptr;
  ui::Text* SaveFailed_Why = nullptr;
  ui::Text* SaveFailed_Where = nullptr;
  ui::Text* SaveFailed_Hint = nullptr;

  ui::Text* PlayerName_Text = nullptr;
  ui::Text* PlayerLevel_Text = nullptr;
  ui::Text* Liliang_Text = nullptr;  ///< Strength.
  ui::Text* Naili_Text = nullptr;    ///< Endurance.
  ui::Text* Playerdaima_Text = nullptr;
  ui::Text* Playercehua_Text = nullptr;
  ui::Text* Meishushuiping_Text = nullptr;
  ui::Text* Koucai_Text = nullptr;
  ui::Text* Jinjiang_Text = nullptr;  ///< Gold, silver and bronze medals.
  ui::Text* yinjiang_Text = nullptr;
  ui::Text* tongjiang_Text = nullptr;
  ui::Image* Jiankangzhi = nullptr;  ///< The bars of health, mood and satiety.
  ui::Image* Xinqingzhi = nullptr;
  ui::Image* Baofu = nullptr;
  ui::Text* JiankangzhiText = nullptr;
  ui::Text* XinqingzhiText = nullptr;
  ui::Text* BaofuText = nullptr;
  ui::Text* fangzu = nullptr;  ///< The rent.
  ui::Widget* ZhujueSleep = nullptr;
  ui::Widget* Zhujuegongzuo = nullptr;
  ui::Button* Sleep_Button = nullptr;
  ui::Widget* Caozuoshuoming_Panel = nullptr;
  ui::Widget* Shuzhishuoming_Panel = nullptr;

 private:
  void ShowHelp(bool on_playing);
  void SetAsleep(bool asleep);
  Routine Shuijiaoo();
  void shuijiao_Main();  ///< One hour of sleep.
  Routine LeaveForMenu();
  void CloseSaveFailed();
  void TakeWayOut();

  WayOut way_out_ = WayOut::kStay;  ///< Of the failed save that the dialog asks about.
  float time_scale_before_ = 1;     ///< The world's, before the dialog held it still.
};
