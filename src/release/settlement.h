#pragma once

#include "core/script.h"

/// Ends a sale: shows its summary, awards the experience and has the game archived.
class GameJieSuan : public StaticScript<GameJieSuan> {
 public:
  void Gamejiesuana();

  ui::Widget* GamejiesuanPanel = nullptr;
  ui::Text* Pingfen = nullptr;  ///< The score.
  ui::Text* Gamename = nullptr;
  ui::Text* zhuyaoleixing = nullptr;  ///< The genre.
  ui::Text* zhuti = nullptr;          ///< The theme.
  ui::Text* IP = nullptr;
  ui::Text* danjiwangluo = nullptr;  ///< The game kind.
  ui::Text* yinqing = nullptr;       ///< The engine.
  ui::Text* faxingshang = nullptr;   ///< The agent publisher.
  ui::Text* fuwushang = nullptr;     ///< The publisher.
  ui::Text* pingtai = nullptr;       ///< The platforms.
  ui::Text* GetFans = nullptr;
  ui::Text* GetMoney = nullptr;      ///< The copies sold.
  ui::Text* Gamechengben = nullptr;  ///< The cost.
  ui::Text* Shijishouyi = nullptr;   ///< The profit.

 private:
  void ShowSummary();
  void ZengjiaJingyan();              ///< Awards the experience.
  void HandleGameType(bool isFirst);  ///< Doubled for a theme that is new in its genre.
};
