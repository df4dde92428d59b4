#pragma once

#include "core/script.h"

/// Starts the game scene and then runs its clock: a game hour in seven steps of a quarter second, with the
/// duties of each day, month and year. It is the last component to start.
class GlobalController : public StaticScript<GlobalController> {
 public:
  // Start-up and the life of the app, in start_up.cpp.
  void OnStart() override;
  void OnPause(bool paused) override;
  bool OnClose() override;
  void OnQuit() override;
  void OnExit() override;
  void Savacundang();             ///< The save button.
  void UpdateLeaderboardAsync();  ///< Starts an upload of the player's statistics.

  void ShowInspiration();

  // The steps of the release road, in release_steps.cpp.
  void BanHao_Jisuan();  ///< One step of a pending licence application, and the locks.
  /// Locks the price options that the licence and the game kind rule out.
  void ShowPriceLocks();
  /// Ends the countdown of a paid application.
  void EndLicenceCountdown();
  /// Grants the licence on a roll of 0 to 100 up to `highest_roll`, else refuses it. Returns which.
  bool RollForLicence(int highest_roll);

  ui::Widget* BanHao_Suo = nullptr;  ///< The locks of buyout price, ad charge and in-game purchases.
  ui::Widget* Guanggao_Suo = nullptr;
  ui::Widget* Neigou_Suo = nullptr;
  ui::Text* Shengyushijian_Num = nullptr;  ///< The steps left of the application.

  ui::Text* hour = nullptr;
  ui::Text* Day = nullptr;
  ui::Text* Yue = nullptr;   ///< The month.
  ui::Text* Nian = nullptr;  ///< The year.
  ui::Text* Money = nullptr;
  ui::Text* Fans = nullptr;
  ui::Text* TiLi = nullptr;                   ///< Stamina.
  ui::Text* Linggan = nullptr;                ///< Inspiration.
  ui::Text* Xuyaochifan = nullptr;            ///< How hungry the developer is.
  ui::Widget* Keyanfa = nullptr;              ///< The mark that an engine has new technology.
  ui::Widget* background_jianbian = nullptr;  ///< The night, black, laid over the room.
  float speed = 0.5F;                         ///< Of dusk and dawn.

  // The bonus panel.
  ui::Text* xinqingzhi = nullptr;
  ui::Text* Yanfasudu = nullptr;
  ui::Text* lingganhuifu = nullptr;
  ui::Text* Jiankanghuifu = nullptr;
  ui::Text* Kejidianzhi = nullptr;

 private:
  void ShowStatusBar();
  void Gamebeijingtianjia();  ///< Furnishes the room.
  void Restore();
  void RestoreSale();
  void chushiyuangongtianjia();  ///< Seeds the candidates.
  void Shop_Chuangjian();
  void GengxinCitiaoMain();  ///< Seeds the update entries.

  Routine Timer();
  void DateTime();        ///< The hour.
  void baofugan();        ///< Hunger.
  void huifutili();       ///< Every third hour's recovery.
  void DateTime_Day();    ///< The day roll-over.
  void DateTime_Yue();    ///< The month roll-over.
  void Yinqing_Jisuan();  ///< Engine evolution and rentals.
  void DateTime_Nian();   ///< The year roll-over, and the date on screen.

  void ShowDate();
  void ShowBonuses();
  void CountBillDay();
  void RunProductionLines();
  void RecoverOvernight();
  void RunFifthDayDuties();
  void CountDayOnSale();
  void EvolveAnEngine();
  void CountRentalDay(int engine_index, int& days_left);

  Routine BeDark();
  Routine BeBright();
  void FadeNight(float toward);

  float darkness_ = 0;
  int PanduanYinQing_Num = 0;  ///< The last coin flip between the two rented engines.
};
