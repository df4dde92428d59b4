#pragma once

#include "core/script.h"

/// Puts a game on sale, and takes it off again.
class GameXiaoLiangZhanShi : public StaticScript<GameXiaoLiangZhanShi> {
 public:
  void FaBu_Open_GamexiaoliangPanel();    ///< The release button.
  void ShaoHouOpen_GamexiaoliangPanel();  ///< Puts the release page away, for later.
  void GameXiaJia();                      ///< Archives the game and clears the project; in archive.cpp.

  // After a restart.
  void ResumeReleasePage();
  void ResumeSale();

 private:
  void FixPrice();
  void ShowSalesCard();
  /// Publisher, platforms and items can be chosen only until the release.
  void OpenChoices(bool open);
  void ResetScreens();
};
